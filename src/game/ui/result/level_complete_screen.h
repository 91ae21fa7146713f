// The end of a level: the result, the element that the level brings closer with its bar, the money
// counting up, one card per reward, the offer to double them, the lootbox, and the way back to the menu.
// Its window animation decides when the bar fills, the cards appear and the continue button arms:
// its clips raise the marks "AnimateElementProgression", "AnimateMoneyReward" and "ShowContinueButton".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/clip_player.h"
#include "game/core/screens/screen_base.h"
#include "game/rewards/drop_item_card_setup.h"

class AlphaGroup;
class Button;
class CamerasBindings;
class DropItemCard;
class Image;
class InventoryItem;
class InventoryItemArchetype;
class ItemCameraRenderer;
class Label;
class SkipRvButton;
class LootboxDataService;
class LootboxReplacePopup;
struct LevelProcessingData;

namespace GameMessages {
struct LootboxReplaced;
}

class LevelCompleteScreen : public ScreenBase {
public:
    Ref<Label> resultDisplay;
    Ref<Button> continueButton;
    Ref<AlphaGroup> continueButtonGroup;
    Ref<Label> continueButtonText;
    Ref<ClipPlayer> windowAnimation;
    UiClip levelFinishedAnimationClip, bonusLevelFinishedAnimationClip, lootboxContinueClip;

    // The element that the level brings closer.
    Ref<GameObject> elementProgressionRoot;
    Ref<ItemCameraRenderer> itemCameraRenderer;  // draws the element's model while the window shows
    Ref<Image> elementProgressionImage;
    Ref<Label> elementProgressionLabel;
    std::string elementProgressionLabelFormat = "{0}%";
    Ref<AlphaGroup> itemOpenedRoot;
    float itemOpenedPunchAmount = 0.2f;
    float itemOpenedAnimationsDuration = 0.3f;
    Curve itemOpenedPunchCurve;  // ends at 0: the punch comes back to rest
    Ref<GameObject> itemOpenedScaleUpRoot;
    Ref<GameObject> itemOpenedVFX;

    Ref<Button> doubleRewardButton;
    Ref<SkipRvButton> skipRvButton;  // pays gems instead of the video
    std::string levelCompletedLabelText = "COMPLETED";
    std::string levelFailedLabelText = "FAILED";
    std::string levelIndexDisplayFormat = "LEVEL {0}";
    std::string levelIndexBonusDisplayText = "LEVEL BONUS";
    std::string defaultContinue = "CONTINUE";
    std::string skipContinue = "SKIP";

    Ref<Label> lootboxTitle;
    Ref<Image> lootboxColoredImage;  // takes the colour of the lootbox's kind
    std::vector<Ref<GameObject>> lootboxObjects;
    Ref<GameObject> lootboxReplaceRoot;
    std::vector<Ref<GameObject>> lootboxReplaceInfo;
    // The menu's slots, borrowed while a new lootbox waits for room.
    Ref<GameObject> lootboxesPanel;
    Ref<Button> replaceSlotButton, openNowRVButton;
    Ref<LootboxReplacePopup> lootboxReplacePopup;
    Ref<LootboxDataService> lootboxDataService;
    Ref<CamerasBindings> camerasBindings;

    Ref<DropItemCard> moneyCard;
    Template<DropItemCardSetup> dropItemCardPrefab;
    Ref<GameObject> dropItemCardsParent;

    std::shared_ptr<LevelProcessingData> progressData;

    void Init() override;
    void SetMetadata(std::shared_ptr<LevelProcessingData> data) { progressData = std::move(data); }
    void Show(float duration = -1, float delay = -1) override;
    void Hide(float duration = -1, float delay = -1) override;

    void SendMultiplyRewardRequest();
    void SkipMultiplyRewardRv();
    void Continue();
    void OnReplaceClicked();
    void OnOpenNowRVClicked();

    void AnimateElementProgression();
    void AnimateMoneyReward();
    void ShowContinueButton();

    const std::vector<Ref<DropItemCardSetup>>& DropItemCards() const { return dropItemCards; }
    GameObject* OldLootboxesParent() const { return oldLootboxesParent; }

private:
    void Wake() override;
    void Update() override;

    void OnClipEvent(const std::string& name);
    void OnRewardsMultiplied();
    void OnLootboxReplaced(const GameMessages::LootboxReplaced& message);
    void OnLootboxOpenEnd();
    void ShowLootbox();
    void ShowProgressLabel(float progress);
    void TweenProgress(float from, float to, bool easeIn);
    DropItemCardSetup& AddCard(const InventoryItem& item);
    bool Succeeded() const;

    std::vector<Ref<DropItemCardSetup>> dropItemCards;
    std::map<const InventoryItemArchetype*, Ref<DropItemCardSetup>> stackableDropCards;
    bool isLootboxShowed = false;
    bool hasLootbox = false;
    bool unlockPlayed = false;
    bool progressFilled = false;  // the clip's mark has come in this showing
    bool rewardsDoubled = false;
    Ref<GameObject> oldLootboxesParent;
    Tween fillTween, labelTween;
};
