// The skills tab: a card for each skill with its level and cards, where a tap selects a skill, or
// spends its cards to unlock or upgrade it. While it is open a dummy walks up to the hero in the
// world above the cards and takes the chosen skill, again and again.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/core/screens/screen_base.h"

class Button;
class Image;
class Inventory;
class Label;
class PlayerController;
class PlayerSkillAsset;
class PlayerSkillService;
class VirtualCamera;

namespace GameMessages {
struct SkillCardsAdded;
}

class SkillCard : public Component {
public:
    Ref<Image> cardImage;
    Ref<Image> icon;
    Ref<GameObject> selectedImage;
    Ref<Button> button;
    std::vector<Ref<GameObject>> lockedImages;
    std::vector<Ref<GameObject>> upgradeGraphics;
    Ref<Label> cardsText;
    Ref<Label> levelText;
    Ref<Label> upgradeButtonLabel;
    Ref<Label> titleText;
    std::string levelFormat = "{0} LEVEL";
    std::string cardsTextFormat = "{0} / {1}";
    std::string maxLevelMessage = "MAX LEVEL";
    std::string upgradeButtonText = "UGRDADE";
    std::string unlockButtonText = "UNLOCK";
    std::string lockedMesasge = "LOCKED";

    Event<> OnClicked;
    Event<> OnUpgradeRequested;

    void Display(const PlayerSkillAsset& asset);
    void SetSelected(bool selected);
    void SetCanUpgrade(bool canUpgrade);
    void SetCardsCount(int count);
    bool CanUpgrade() const { return canUpgrade; }

private:
    void Start() override;
    void OnTap();
    void UpdateButton();

    const PlayerSkillAsset* playerSkillAsset = nullptr;
    bool canUpgrade = false;
};

class AbilitiesScreen : public ScreenBase {
public:
    std::vector<Ref<SkillCard>> skillCards;  // in the order of the service's skills
    Ref<Label> descriptionText;
    Template<PlayerController> enemyShowcasePrefab;
    float enemySpawnDistance = 5;    // ahead of the hero, where the dummy appears
    float enemyStopDistance = 2.5f;  // along z, where it stops to take the skill
    float skillRepeatInverval = 1;   // real seconds between the end of a skill and its replay
    Ref<VirtualCamera> screenCam;
    int priority = 100;  // of the camera while the screen shows
    Ref<PlayerSkillService> playerSkillService;
    Ref<Inventory> inventory;

    Event<> OnOpen;
    Event<> OnSkillSelected;
    Event<> OnSkillUpgraded;
    Event<> OnClose;

    void Inject(const Container& container) override;
    void Init() override;
    void Show(float duration = -1, float delay = -1) override;
    void Hide(float duration = -1, float delay = -1) override;

    void UpdateDisplays();
    PlayerController* ShowcaseEnemy() const { return enemy.Get(); }
    bool IsShowcaseEnabled() const { return isShowcaseEnabled; }

private:
    void OnCardClicked(int index);
    void OnUpgradeRequested(int index);
    void OnCardsAdded(const GameMessages::SkillCardsAdded&);
    void ShowDescription();

    // The showcase, in abilities_showcase.cpp.
    void Update() override;
    void OnDestroy() override;
    void EnableShowcase();
    void DisableShowcase();
    void PlaySkill();
    void OnShowcaseSkillEnded();
    void SpawnEnemy();
    void KillEnemy();

    Tween runShowcaseTween;  // the pending replay
    Ref<PlayerController> enemy;
    Vec3 playerPosition{0};
    bool initialised = false;
    bool isShowcaseEnabled = false;
    bool isEnemyStaying = false;
    bool waitEnemyStaying = false;
};
