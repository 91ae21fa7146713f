// The skills tab: a card for each skill with its level and cards, where a tap selects a skill, or
// spends its cards to unlock or upgrade it.
#pragma once

#include <string>
#include <vector>

#include "game/core/screens/screen_base.h"

class Button;
class Image;
class Inventory;
class Label;
class PlayerSkillAsset;
class PlayerSkillService;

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

private:
    void OnCardClicked(int index);
    void OnUpgradeRequested(int index);
    void OnCardsAdded(const GameMessages::SkillCardsAdded&);
    void ShowDescription();

    bool initialised = false;
};
