/*
 * Presents a finished level and leads back to the menu. Show needs progressData to be set; it
 * clears what the last showing left, builds the reward cards and starts the window clip, whose
 * marks then fill the bar, bring in the cards and arm the continue button. The doubling buttons
 * only publish a request, and the figures change when LevelRewardsMultiplied comes back, before or
 * after the bar was filled. With a lootbox on show, Continue takes two calls: the first plays the
 * lootbox clip, the second gives back the borrowed slots panel and publishes the return to the
 * menu.
 */
#include "game/ui/result/level_complete_screen.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/screens/drop_item_card.h"
#include "game/core/settings/global_settings.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/utilities/text_utilities.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_object.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/levels/data/level_data.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_object.h"
#include "game/rewards/lootboxes/lootbox_popups.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/services/integration.h"
#include "game/ui/cameras/item_camera_renderer.h"

namespace {

void PlayClick() { SoundPlayService::CommonGameSounds().buttonClick->Play(); }

constexpr float kProgressTime = 0.5f;
constexpr float kCardInterval = 0.2f;

}  // namespace

void LevelCompleteScreen::Wake() {
    if (SkipRvButton* skip = skipRvButton) skip->OnRvSkiped.Add(this, &LevelCompleteScreen::SkipMultiplyRewardRv);
    doubleRewardButton->OnClicked.Add(this, &LevelCompleteScreen::SendMultiplyRewardRequest);
    continueButton->OnClicked.Add(this, &LevelCompleteScreen::Continue);
    if (Button* replace = replaceSlotButton) replace->OnClicked.Add(this, &LevelCompleteScreen::OnReplaceClicked);
    if (Button* openNow = openNowRVButton) openNow->OnClicked.Add(this, &LevelCompleteScreen::OnOpenNowRVClicked);
    GameLevel::Subscribe<GameMessages::LootboxOpenEnd>(this, [this] { OnLootboxOpenEnd(); });
    windowAnimation->OnEvent.Add(this, &LevelCompleteScreen::OnClipEvent);
}

void LevelCompleteScreen::Init() {
    // The lootboxes' own screens are built after this one.
    if (!lootboxDataService) lootboxDataService = Scenes::Find<LootboxDataService>(Search::IncludeInactive);
    // A reference that is already set is kept. The search includes inactive objects, as a popup
    // that is switched off would otherwise not be found.
    if (!lootboxReplacePopup) lootboxReplacePopup = Scenes::Find<LootboxReplacePopup>(Search::IncludeInactive);
    if (!camerasBindings) camerasBindings = Scenes::Find<CamerasBindings>(Search::IncludeInactive);
    GameLevel::Subscribe<GameMessages::LevelRewardsMultiplied>(this, [this] { OnRewardsMultiplied(); });
    GameLevel::Subscribe(this, &LevelCompleteScreen::OnLootboxReplaced);
    if (ItemCameraRenderer* renderer = itemCameraRenderer) renderer->SetEnabled(false);
}

// Also false while no level data has been set.
bool LevelCompleteScreen::Succeeded() const { return progressData && progressData->IsCompletedSuccessfully; }

// Does not call ScreenBase::Show: it switches the object on and sets IsShowed itself, and the clip
// does the opening. The delay is ignored. The same window serves one level after another, so
// whatever a showing changes has to be put back here.
void LevelCompleteScreen::Show(float duration, float) {
    if (!progressData)
        throw std::logic_error(
            "You must init level complete screen with level finished event metadata using SetMetadata function to show "
            "it.");
    const LevelData& level = *progressData->levelData;
    const bool isBonus = level.LevelType == LevelData::LevelTypes::BONUS;
    const bool success = progressData->IsCompletedSuccessfully;
    const ElementProgressionInfo* element = level.RewardElement;

    if (ItemCameraRenderer* renderer = itemCameraRenderer) {
        // Without an element the picture is cleared, or the model of an earlier level would stay
        // in it.
        if (element && element->element) renderer->Render(*element->element);
        else renderer->Clear();
        renderer->SetEnabled(true);
    }
    // With the default texts, display level 7 gives "LEVEL 7" and "COMPLETED" or "FAILED" on a
    // second line; a bonus level shows its one text whatever the result. The format is a field and
    // not a constant, hence fmt::runtime.
    resultDisplay->text = isBonus ? levelIndexBonusDisplayText
                                  : fmt::format("{}\n{}",
                                                fmt::format(fmt::runtime(levelIndexDisplayFormat),
                                                            TextUtilities::GetDisplayLevel(level.LevelIndex)),
                                                success ? levelCompletedLabelText : levelFailedLabelText);
    const auto& sounds = SoundPlayService::CommonGameSounds();
    (success ? sounds.winSFX : sounds.loseSFX)->Play();
    elementProgressionRoot->SetActive(success && element && !isBonus);

    // Only what the screen shows is doubled: no offer to double nothing.
    const bool elementShown = success && element && !isBonus && level.ElementRewardAmount() > 0;
    // Money counts after a failed level too, the element and the rewards only after a success: a
    // failure with no money earned offers nothing, even if rewards are listed.
    const bool anythingToDouble =
        progressData->EarnedMoney > 0 || elementShown || (success && !progressData->Rewards.empty());
    doubleRewardButton->SetInteractable(true);
    doubleRewardButton->object->SetActive(anythingToDouble);
    if (SkipRvButton* skip = skipRvButton) skip->object->SetActive(anythingToDouble);
    continueButton->object->SetActive(true);

    const UiClip& clip = isBonus ? bonusLevelFinishedAnimationClip : levelFinishedAnimationClip;
    // A positive duration squeezes or stretches the clip to fit: 2 seconds of clip in a duration
    // of 0.5 play at speed 4. The default of -1 plays it at its own pace.
    windowAnimation->speed = duration > 0 && clip.Length() > 0 ? clip.Length() / duration : 1;
    object->SetActive(true);
    // Until the clip arms it, the continue button can be neither seen nor pressed.
    continueButtonGroup->alpha = 0;
    continueButtonGroup->takesTouches = false;
    windowAnimation->Play(clip);

    itemOpenedVFX->SetActive(false);
    itemOpenedRoot->alpha = 0;
    unlockPlayed = false;
    progressFilled = rewardsDoubled = false;
    // The bar opens where this element stood before the level, not where the last window left it;
    // the clip's mark fills it on from there.
    fillTween.Kill();
    labelTween.Kill();
    elementProgressionImage->fillAmount = progressData->InitialElemenetProgression;
    ShowProgressLabel(progressData->InitialElemenetProgression);
    // A doubling moves the start of the count to the earned sum, so it is set back to 0 for the
    // new level.
    moneyCard->SetCountStart(0);
    moneyCard->SetCount(progressData->EarnedMoney);
    moneyCard->Hide();

    // The cards are destroyed before the lists let go of them. Both lists refer to the same cards,
    // so they are emptied together.
    for (DropItemCardSetup* card : dropItemCards)
        if (card) Destroy(card->object);
    dropItemCards.clear();
    stackableDropCards.clear();
    hasLootbox = false;
    // A lootbox block is this level's or nothing: what the last showing left on is switched off.
    for (GameObject* part : lootboxObjects)
        if (part) part->SetActive(false);
    for (GameObject* part : lootboxReplaceInfo)
        if (part) part->SetActive(false);
    if (Button* openNow = openNowRVButton) openNow->object->SetActive(false);

    if (success) {
        for (const auto& entry : progressData->Rewards) {
            DropItemCardSetup& card = AddCard(*entry);
            // Cleared after the card is built, so that the card can still see the flag as it was.
            entry->archetype->isNew = false;
            // Remembered by archetype, so that a doubling can raise the count on this card instead
            // of adding another.
            if (entry->archetype->stackType == InventoryItemArchetype::StackType::STACKABLE)
                stackableDropCards[entry->archetype] = &card;
        }
        if (progressData->Lootbox) ShowLootbox();
    }

    // Continue may have changed the text to the skip wording in the last showing.
    continueButtonText->text = defaultContinue;
    // Laid out once, after the last card has been added.
    UiRect::Of(*dropItemCardsParent).RebuildLayout();
    isLootboxShowed = false;
    IsShowed = true;
}

// Switches the lootbox block on, with the title and colour of its kind if the service knows the
// id. A lootbox without a replace request ends there. One with a request also gets the replace
// information, the button to open it now if the service allows that, and the menu's slots panel,
// which is moved into this window until Continue returns it.
void LevelCompleteScreen::ShowLootbox() {
    hasLootbox = true;
    for (GameObject* part : lootboxObjects)
        if (part) part->SetActive(true);
    const LootboxData& lootbox = *progressData->Lootbox;
    if (const LootboxDataService* service = lootboxDataService)
        if (const LootboxObject* kind = service->GetLootboxPrefab(lootbox.id)) {
            lootboxTitle->text = kind->lootboxName;
            if (Image* tinted = lootboxColoredImage) tinted->color = kind->lootboxGraphicColor;
        }
    if (!progressData->lootboxRepalceRequest) return;
    for (GameObject* part : lootboxReplaceInfo)
        if (part) part->SetActive(true);
    if (Button* openNow = openNowRVButton)
        openNow->object->SetActive(lootboxDataService && lootboxDataService->CanBeOpenedRV(lootbox));
    // A second showing while the panel is still borrowed keeps where it really came from.
    if (lootboxesPanel && !oldLootboxesParent) {
        // Read before the move: afterwards Parent() would name this window's own root and the way
        // back would be lost.
        oldLootboxesParent = lootboxesPanel->Parent();
        lootboxesPanel->SetParent(lootboxReplaceRoot, Keep::LocalPose);
    }
}

DropItemCardSetup& LevelCompleteScreen::AddCard(const InventoryItem& item) {
    // A card has to be made here to be on the list that AnimateMoneyReward reveals and the next
    // Show destroys.
    DropItemCardSetup& card = dropItemCardPrefab.Instantiate(dropItemCardsParent);
    card.Display(item);
    dropItemCards.emplace_back(&card);
    return card;
}

void LevelCompleteScreen::Hide(float duration, float delay) {
    ScreenBase::Hide(duration, delay);
    if (ItemCameraRenderer* renderer = itemCameraRenderer) renderer->SetEnabled(false);
}

// Asked each frame, because a video can become available or run out while the window is open. The
// editor counts as having one. The skip button is left alone, since gems need no video.
void LevelCompleteScreen::Update() {
    const bool videoReady = Application::IsEditor() || Integration::IsRvAvailable();
    doubleRewardButton->SetInteractable(videoReady);
    if (Button* openNow = openNowRVButton) openNow->SetInteractable(videoReady);
}

void LevelCompleteScreen::OnReplaceClicked() {
    LootboxReplacePopup* popup = lootboxReplacePopup;
    if (!popup || !progressData || !progressData->Lootbox) return;
    popup->Show();
    popup->Display(*progressData->Lootbox);
}

void LevelCompleteScreen::OnOpenNowRVClicked() {
    if (!progressData || !progressData->Lootbox) return;
    // The window does not move on here; that happens when a LootboxOpenEnd or LootboxReplaced
    // message arrives.
    if (LootboxDataService* service = lootboxDataService) service->BoostLootboxRV(progressData->Lootbox);
    if (LootboxReplacePopup* popup = lootboxReplacePopup) popup->Hide();
}

// The names must match the marks in the clips to the letter; an unknown one is ignored without a
// message.
void LevelCompleteScreen::OnClipEvent(const std::string& name) {
    if (name == "AnimateElementProgression") AnimateElementProgression();
    if (name == "AnimateMoneyReward") AnimateMoneyReward();
    if (name == "ShowContinueButton") ShowContinueButton();
}

// Only asks. Nothing on the screen changes until LevelRewardsMultiplied arrives, so a request that
// is not granted leaves the single figures and the offer standing.
void LevelCompleteScreen::SendMultiplyRewardRequest() {
    if (Application::IsDevelopmentBuild()) Log::Info("Money multiply request send.");
    PlayClick();
    GameLevel::Publish(GameMessages::RewardMultiplyRequest{.IsSkiped = false});
}

void LevelCompleteScreen::SkipMultiplyRewardRv() {
    if (Application::IsDevelopmentBuild()) Log::Info("Money multiply RV skiped.");
    PlayClick();
    GameLevel::Publish(GameMessages::RewardMultiplyRequest{.IsSkiped = true});
}

void LevelCompleteScreen::ShowProgressLabel(float progress) {
    // Rounded to whole percent: with the default format 0.456 reads "46%".
    elementProgressionLabel->text =
        fmt::format(fmt::runtime(elementProgressionLabelFormat), fmt::format("{:.0f}", progress * 100));
}

// Moves the bar and its number together. The bar has a tween of its own, while the label's runs x
// from 0 to 1 and works out the figure: from 0.4 to 0.6, x = 0.5 gives 0.5, shown as "50%". The
// label's tween also triggers the unlock effect on its last step.
void LevelCompleteScreen::TweenProgress(float from, float to, bool easeIn) {
    elementProgressionImage->fillAmount = from;
    fillTween = Tweens::Fill(elementProgressionImage, to, kProgressTime);
    labelTween = Tweens::Value(this, 0, 1, kProgressTime, [this, from, to](float x) {
        ShowProgressLabel(from + (to - from) * x);
        // A full bar is not enough: the level must have been won, and the tween must have reached
        // its end.
        const bool unlocked = Succeeded() && x >= 1 && to >= 1;
        if (!unlocked) {
            itemOpenedVFX->SetActive(false);
            itemOpenedRoot->alpha = 0;
        } else if (!unlockPlayed) {
            unlockPlayed = true;
            itemOpenedVFX->SetActive(true);
            itemOpenedRoot->alpha = 0;
            Tweens::Fade(itemOpenedRoot, 1, itemOpenedAnimationsDuration);
            Tweens::Scale(itemOpenedScaleUpRoot, itemOpenedPunchAmount, itemOpenedAnimationsDuration)
                .SetEase(itemOpenedPunchCurve);
        }
    });
    // Both tweens take the same ease, or the number would run ahead of the bar.
    if (easeIn) {
        fillTween.SetEase(Ease::InCubic);
        labelTween.SetEase(Ease::InCubic);
    }
}

// Run by the clip's mark. From 0.3 with a share of 0.25 the bar goes to 0.55, or to 0.8 if the
// doubling came first; 0.7 with a share of 0.5 stops at 1. From here on OnRewardsMultiplied has to
// move the bar itself, which progressFilled tells it.
void LevelCompleteScreen::AnimateElementProgression() {
    progressFilled = true;
    const float initial = progressData->InitialElemenetProgression;
    const float share = progressData->levelData->ElementRewardAmount() * (rewardsDoubled ? 2 : 1);
    const float target = std::clamp(initial + share, 0.0f, 1.0f);
    TweenProgress(initial, target, target >= 1 && Succeeded());
}

void LevelCompleteScreen::AnimateMoneyReward() {
    moneyCard->Show(0);
    // The money card gets 0 and the reward cards 0.2, 0.4, 0.6 and so on, which brings them in one
    // after another.
    for (size_t i = 0; i < dropItemCards.size(); ++i)
        if (DropItemCardSetup* card = dropItemCards[i]) card->dropItemCard->Show((i + 1) * kCardInterval);
}

void LevelCompleteScreen::ShowContinueButton() {
    continueButtonGroup->alpha = 0;
    continueButtonGroup->takesTouches = false;
    // The setting is held between 0 and 10 seconds: -1 arms the button without a wait, and 60
    // cannot keep the player here for a minute.
    const float delay = std::clamp(GlobalSettings::ContinueButtonDelay.Get(), 0.0f, 10.0f);
    Tweens::DelayedCall(this, delay, [this] {
        // Touches are taken from the start of the fade, so a quick player need not wait for the
        // last half second. The fade is unscaled and runs even if play is halted.
        continueButtonGroup->takesTouches = true;
        Tweens::Fade(continueButtonGroup, 1, 0.5f).SetUnscaled();
    });
}

void LevelCompleteScreen::OnRewardsMultiplied() {
    if (Application::IsDevelopmentBuild()) Log::Info("Complete screen received doubled rewards event.");
    // The offer goes as soon as it is granted, so that it cannot be taken twice.
    doubleRewardButton->object->SetActive(false);
    if (SkipRvButton* skip = skipRvButton) skip->object->SetActive(false);
    // Doubled before the clip's mark has filled the bar, the mark fills it to the doubled figure: filled now,
    // the mark would start it again from the element's progress before the level and stop at the single share.
    rewardsDoubled = true;
    if (progressFilled) {
        // Running tweens are brought to their end first, so that the fill read next is the full
        // single share. From 0.3 with a share of 0.25, a bar caught at 0.4 would end at 0.65
        // instead of 0.8.
        fillTween.Complete();
        labelTween.Complete();
        const float fill = elementProgressionImage->fillAmount;
        TweenProgress(fill, std::clamp(fill + progressData->levelData->ElementRewardAmount(), 0.0f, 1.0f), false);
    }

    // EarnedMoney and the reward counts must still hold the single amounts when this message
    // arrives, because the doubling for display is done here: 120 counts on to 240.
    const int earned = progressData->EarnedMoney;
    moneyCard->SetCountStart(earned);
    moneyCard->SetCount(2 * earned);
    moneyCard->Animate(0.5f);
    // After a failed level only the money cards tell of rewards, so there is nothing more to
    // double.
    if (!Succeeded()) return;
    for (const auto& entry : progressData->Rewards) {
        // A single item is shown twice by a second card; a stackable one keeps its card, and the
        // number on it rises.
        if (entry->archetype->stackType == InventoryItemArchetype::StackType::SINGLE) {
            AddCard(*entry).StartAnimation();
        } else if (auto found = stackableDropCards.find(entry->archetype); found != stackableDropCards.end()) {
            if (DropItemCardSetup* card = found->second) {
                DropItemCard& shown = *card->dropItemCard;
                // Starts from the figure the card was heading for, not from what it shows at this
                // moment: a stack of 3 counts from 3 to 6.
                shown.SetCountStart(shown.TargetCount());
                shown.SetCount(2 * entry->count);
                shown.Animate(0.5f);
            }
        }
    }
}

void LevelCompleteScreen::OnLootboxReplaced(const GameMessages::LootboxReplaced& message) {
    for (GameObject* part : lootboxObjects)
        if (part) part->SetActive(false);
    // With OpenAndReplace the window stays, and the LootboxOpenEnd message takes it further. The
    // other results have nothing to wait for.
    if (message.resultType != GameMessages::LootboxReplacingUpdate::ResultTypes::OpenAndReplace) Continue();
}

void LevelCompleteScreen::OnLootboxOpenEnd() {
    // An opening that ends while this window is hidden must not send the player to the menu.
    if (IsShowed) Continue();
}

void LevelCompleteScreen::Continue() {
    PlayClick();
    // The first call with a lootbox on show stops here and sets isLootboxShowed, so the next one
    // passes through. The button turns to the skip wording only if the lootbox still waits for a
    // slot.
    if (!isLootboxShowed && progressData && progressData->Lootbox && hasLootbox) {
        if (progressData->lootboxRepalceRequest) continueButtonText->text = skipContinue;
        isLootboxShowed = true;
        windowAnimation->Play(lootboxContinueClip);
        return;
    }
    // The camera that looked at the fallen hero steps back.
    if (const CamerasBindings* bindings = camerasBindings)
        if (VirtualCamera* failed = bindings->failedVirtualCamera) failed->priority = 0;
    // The panel goes home before the message below, on which UiService shows the menu again.
    if (GameObject* parent = oldLootboxesParent) {
        lootboxesPanel->SetParent(parent, Keep::LocalPose);
        Log::Info("Reparent lootboxes panel to {}", parent->name);
    } else {
        Log::Info("oldLootboxesParent is null");
    }
    // Empty again, so that ShowLootbox can borrow the panel next time.
    oldLootboxesParent = nullptr;
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
}
