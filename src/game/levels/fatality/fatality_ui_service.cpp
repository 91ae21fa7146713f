/*
 * Answers a request for a finishing move with exactly one of FatalityRun or FatalityFail, at once
 * or after the player's choice. A request that passes the weapon and chance checks opens an offer
 * through Enable, in one of four types: a moving pointer to stop, or buttons. Update runs the
 * pointer or rechecks the video, and the player's answer ends in RunFatality or FailFatality. Both
 * go through Decide, which closes the offer to further input and hides the panel after a delay.
 * The flags isEnabled, isDecided and isWaitingVideo guard these steps.
 */
#include "game/levels/fatality/fatality_ui_service.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/screen_base.h"
#include "game/core/settings/global_settings.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/services/integration.h"

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->object->SetActive(shown);
}

bool IsVideoReady() { return Application::IsEditor() || Integration::IsRvAvailable(); }

}  // namespace

float FatalityUIService::FatalityChance() { return GlobalSettings::FatalityChance.Get(); }
bool FatalityUIService::IsFatalityFirst() { return Profile::IsFatalityFirst.Get(); }
void FatalityUIService::SetFatalityFirst(bool first) { Profile::IsFatalityFirst.Set(first); }

// The type pinned by Enable holds until DisableUI resets it; outside an offer the current setting
// is used.
FatalityTypes FatalityUIService::FatalityType() const {
    return offerType ? *offerType : GlobalSettings::GetFatalityType();
}

// The zone is centred on 0 and its edges are outside: width 100 accepts 49.9 but not 50, and width
// 0 accepts nothing.
bool FatalityUIService::IsInZone(float zoneWidth, float position) {
    return -zoneWidth / 2 < position && position < zoneWidth / 2;
}

void FatalityUIService::Wake() { Show(uiRoot, false); }

void FatalityUIService::Start() {
    GameLevel::Subscribe<GameMessages::RequestFatality>(this, &FatalityUIService::OnFatalityRequested);
    if (fatalityAcceptButton) fatalityAcceptButton->OnClicked.Add(this, &FatalityUIService::OnFatalityAccept);
    if (fatalityAcceptButtonFree) fatalityAcceptButtonFree->OnClicked.Add(this, &FatalityUIService::OnFatalityAccept);
    if (fatalitySkipButton) fatalitySkipButton->OnClicked.Add(this, &FatalityUIService::OnFatalitySkip);
}

void FatalityUIService::OnFatalityRequested() {
    const auto fail = [] {
        GameLevel::Publish(
            GameMessages::FatalityFail{.fatalityFailReason = GameMessages::FatalityFailReason::NoFatalityOnWeapon});
    };
    const GameplayControlService* control = gameplayControlService;
    const LevelData* level = control ? control->CurrentLevelData().get() : nullptr;
    const ItemCraft* item = enemyStageProcessor ? enemyStageProcessor->EquippedItem() : nullptr;
    // An unarmed hero (a skill, or the kill key) has no finishing move, and no draw is made.
    if (!level || !level->RandomGenerator || !item) {
        fail();
        return;
    }
    const auto* weapon = item->object->Get<ItemWeapon>();
    const bool zeroChance = std::abs(FatalityChance()) < 1e-6f;
    // Drawn before the weapon and chance are tested, so each armed request takes one number from
    // the level's generator whatever the outcome, and later draws do not shift.
    const double roll = level->RandomGenerator->NextDouble();
    // With a chance of 0.3, a roll of 0.25 opens the offer and 0.4 does so only while
    // IsFatalityFirst is set. A zero chance blocks both, even a roll of exactly 0.
    if (weapon && weapon->fatalityPreset && !zeroChance && (roll <= FatalityChance() || IsFatalityFirst())) Enable();
    else fail();
}

void FatalityUIService::Enable() {
    // The type is fixed for the whole offer: a remote change meanwhile would leave no way to answer.
    offerType = GlobalSettings::GetFatalityType();
    isDecided = false;
    isWaitingVideo = false;
    Show(uiRoot, true);
    Show(sliderRoot, false);
    Show(successRoot, false);
    Show(failRoot, false);
    ShowButton(fatalityAcceptButton, false);
    ShowButton(fatalityAcceptButtonFree, false);
    ShowButton(fatalitySkipButton, false);
    // Decide switches the skip button off and DisableUI does not switch it on again, so each offer
    // has to.
    if (fatalitySkipButton) fatalitySkipButton->SetInteractable(true);
    const bool adReady = IsVideoReady();
    switch (*offerType) {
        case FatalityTypes::Slider: Show(sliderRoot, true); break;
        case FatalityTypes::Button:
            ShowButton(fatalityAcceptButtonFree, true);
            ShowButton(fatalitySkipButton, true);
            break;
        case FatalityTypes::ButtonAD:
        case FatalityTypes::ButtonAdAfterwards:
            if (fatalityAcceptButton) fatalityAcceptButton->SetInteractable(adReady);
            ShowButton(fatalitySkipButton, true);
            // Exactly one accept button is shown: the free one while IsFatalityFirst is set,
            // otherwise the one that depends on a video.
            ShowButton(fatalityAcceptButton, !IsFatalityFirst());
            ShowButton(fatalityAcceptButtonFree, IsFatalityFirst());
            break;
    }
    PlayPop();
    pointerRelativePosition = 0;
    // Presses within inputDelay of opening are ignored, so a tap left over from the fight does not
    // stop the pointer.
    enableInputTime = Time::Now() + inputDelay;
    if (ScreenBase* money = moneyDisplayScreen) money->Hide(0.5f, -1);
    isEnabled = true;
}

void FatalityUIService::PlayPop() {
    if (GameObject* pop = fatalityAnimation) {
        pop->SetLocalScale(0.7f);
        Tweens::Scale(pop, 1.0f, 0.3f).SetEase(Ease::OutBack);
    }
}

void FatalityUIService::Update() {
    if (!isEnabled || isDecided) return;
    switch (FatalityType()) {
        case FatalityTypes::Slider:
            // The pointer moves before the press is tested, so the hit is judged at this frame's
            // position.
            UpdatePointer();
            if (Input::PointerPressed() && Time::Now() > enableInputTime) FinishSelection();
            break;
        case FatalityTypes::ButtonAD:
        case FatalityTypes::ButtonAdAfterwards:
            if (Time::Now() >= nextCheckAD) {
                if (fatalityAcceptButton) fatalityAcceptButton->SetInteractable(IsVideoReady());
                nextCheckAD = Time::Now() + 0.5;
            }
            break;
        case FatalityTypes::Button: break;
    }
}

void FatalityUIService::UpdatePointer() {
    // Unscaled time keeps the pointer's speed the same when the game's time scale changes.
    pointerRelativePosition += Time::UnscaledDelta() * pointerSpeed;
    // Folds the growing position into a sweep there and back: 1.75 gives p = 0.25, and with a
    // white zone 400 wide the pointer stands at -200 + 100 = -100.
    const float cycle = std::fmod(pointerRelativePosition, 2.0f);
    const float p = cycle <= 1 ? cycle : 2 - cycle;
    if (!pointer || !whiteZone) return;
    const float w = whiteZone->Size().x;
    pointer->SetAnchoredPosition({-w / 2 + p * w, pointer->AnchoredPosition().y});
}

void FatalityUIService::FinishSelection() {
    // Only the green zone's width is read, not its place, so it must be centred where the
    // pointer's x is 0. A missing pointer or zone counts as a miss.
    const bool inside = pointer && greenZone && IsInZone(greenZone->Size().x, pointer->AnchoredPosition().x);
    PlayPop();
    Show(successRoot, inside);
    Show(failRoot, !inside);
    if (inside) RunFatality(2);
    else FailFatality();
}

void FatalityUIService::OnFatalityAccept() {
    if (!isEnabled || isDecided || isWaitingVideo) return;
    // Only ButtonAD waits for a video here, and not while IsFatalityFirst is set.
    // ButtonAdAfterwards runs at once and passes its type on in the message.
    if (FatalityType() == FatalityTypes::ButtonAD && !IsFatalityFirst()) {
        isWaitingVideo = true;
        Ref<FatalityUIService> self = this;
        GameLevel::Publish(GameMessages::RequestRv{
            .SuccessCallback =
                [self] {
                    // Skipping stays possible while the video is pending, so a success that comes
                    // after a skip must not produce a second outcome.
                    if (self && self->isWaitingVideo && !self->isDecided) self->RunFatality(2);
                },
            .ClosedCallback =
                [self] {
                    // Closing the video without success lets the player press accept again or
                    // skip.
                    if (self) self->isWaitingVideo = false;
                },
            .Placement = "Fatality ButtonAD",
        });
        return;
    }
    RunFatality(2);
}

void FatalityUIService::OnFatalitySkip() {
    if (!isEnabled || isDecided) return;
    FailFatality();
}

// Must run before the outcome is published, so that no further input can decide the same offer
// twice. The panel stays up for disableDelay, which leaves the success or fail mark visible.
void FatalityUIService::Decide() {
    isDecided = true;
    isWaitingVideo = false;
    isEnabled = false;
    if (fatalitySkipButton) fatalitySkipButton->SetInteractable(false);
    if (fatalityAcceptButton) fatalityAcceptButton->SetInteractable(false);
    if (fatalityAcceptButtonFree) fatalityAcceptButtonFree->SetInteractable(false);
    Tweens::DelayedCall(this, disableDelay, [this] { DisableUI(); });
}

void FatalityUIService::RunFatality(float moneyFactor) {
    const FatalityTypes type = FatalityType();
    Decide();
    // The message carries IsFatalityFirst, so it has to be built before the flag is cleared below.
    GameLevel::Publish(GameMessages::FatalityRun{
        .moneyFactor = moneyFactor, .fatalityType = type, .isFatalityFirst = IsFatalityFirst()});
    SetFatalityFirst(false);
}

// Leaves IsFatalityFirst as it was, so a miss or a skip does not use up the free first move.
void FatalityUIService::FailFatality() {
    Decide();
    GameLevel::Publish(GameMessages::FatalityFail{.fatalityFailReason = GameMessages::FatalityFailReason::UserMiss});
}

void FatalityUIService::DisableUI() {
    // A new offer may have opened within the delay.
    if (!isDecided) return;
    offerType.reset();
    Show(uiRoot, false);
    Show(sliderRoot, false);
    ShowButton(fatalityAcceptButton, false);
    ShowButton(fatalityAcceptButtonFree, false);
    ShowButton(fatalitySkipButton, false);
    if (fatalityAcceptButtonFree) fatalityAcceptButtonFree->SetInteractable(true);
    if (ScreenBase* money = moneyDisplayScreen) money->Show(0.5f, -1);
}

// High only while an offer awaits its answer; it drops as soon as Decide runs, although the panel
// is still visible.
float FatalityUIService::AutoPlayPriority() const {
    return uiRoot && uiRoot->IsActiveInHierarchy() && isEnabled && !isDecided ? 100.0f : -999.0f;
}

// Accepts directly, so in the Slider type it succeeds without testing the pointer against the
// green zone.
void FatalityUIService::Click() {
    if (uiRoot && uiRoot->IsActiveInHierarchy()) OnFatalityAccept();
}
