/*
 * Keeps the menu's bonus offer in step with flags in Profile and turns a click into a level start.
 * Each return to the menu hides the button, then shows it again if an offer is open or falls due
 * at the current level index. A click starts the level at once when the offer is free, otherwise
 * after the video succeeds, and starting it clears both flags. Update rechecks about once a second
 * whether the button can be pressed.
 */
#include "game/levels/bonus/bonus_level_service.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/services/integration.h"

void BonusLevelButton::Wake() {
    if (Button* face = button) face->OnClicked.Add(this, &BonusLevelButton::OnClicked);
}

void BonusLevelButton::Show() {
    object->SetActive(true);
    object->SetLocalScale(0.6f);
    Tweens::Scale(object, 1.0f, 0.35f).SetEase(Ease::OutBack);
    isShowed = true;
}

void BonusLevelButton::Hide() {
    object->SetActive(false);
    isShowed = false;
}

void BonusLevelButton::SetFree(bool isFree) {
    if (Image* mark = advertisementIcon) mark->SetEnabled(!isFree);
}

void BonusLevelButton::OnClicked() {
    if (isShowed) OnClickedEvent();
}

bool BonusLevelService::IsBonusLevelAvailable() { return Profile::IsBonusLevelAvailable.Get(); }
bool BonusLevelService::IsFreeBonusLevelAvailable() { return Profile::IsFreeBonusLevelAvailable.Get(); }
int BonusLevelService::LastOfferedBonusLevelIndex() { return Profile::LastOfferedBonusLevelIndex.Get(); }

void BonusLevelService::Start() {
    if (BonusLevelButton* face = bonusLevelButton)
        face->OnClickedEvent.Add(this, &BonusLevelService::BonusLevelButton_OnClickedEvent);
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, &BonusLevelService::ShowBonusLevelButtonIfNeeded);
    ShowBonusLevelButtonIfNeeded();
}

// With the defaults 10, 12 and 6, offers fall due at 10, 12, 18 and 24: index 18 gives 18 - 12 =
// 6, a multiple of 6, while 11 is below 12 and returns false.
bool BonusLevelService::IsOfferDue(int i) const {
    if (i == freeBonusLevelIndex) return true;
    if (i < offerPaidBonusFromIndex) return false;
    return IsMultipleOf(i - offerPaidBonusFromIndex, offerPaidBonusEvery);
}

void BonusLevelService::ShowButton() {
    const bool free = IsFreeBonusLevelAvailable();
    bonusLevelButton->SetFree(free);
    bonusLevelButton->Show();
    if (!free) return;
    // An exception from a listener is logged here, so the button stays shown and the caller
    // carries on.
    try {
        OnFreeBonusAvailable();
    } catch (const std::exception& error) {
        Log::Exception(error, "OnFreeBonusAvailable");
    }
}

void BonusLevelService::ShowBonusLevelButtonIfNeeded() {
    if (!bonusLevelButton) return;
    bonusLevelButton->Hide();
    // An open offer is shown whatever the level index, so playing on does not lose it.
    if (IsBonusLevelAvailable()) {
        ShowButton();
        return;
    }
    const int i = GameplayControlService::CurrentLevelIndex();
    // An index at or below the last offered one gives nothing, so an offer once used does not
    // reopen at the same index.
    if (LastOfferedBonusLevelIndex() >= i || !IsOfferDue(i)) return;
    Profile::IsBonusLevelAvailable.Set(true);
    Profile::LastOfferedBonusLevelIndex.Set(i);
    ShowButton();
}

void BonusLevelService::BonusLevelButton_OnClickedEvent() {
    if (IsFreeBonusLevelAvailable()) {
        BonusLevelRun();
    } else {
        Ref<BonusLevelService> self = this;
        GameLevel::Publish(GameMessages::RequestRv{
            .SuccessCallback =
                [self] {
                    // The video ends later: by then the service may be gone or the offer already
                    // used.
                    if (self && IsBonusLevelAvailable()) self->BonusLevelRun();
                },
            .ClosedCallback = {},
            .Placement = "BONUS_LEVEL",
        });
    }
    OnBonusButtonClicked();
}

void BonusLevelService::BonusLevelRun() {
    GameLevel::Publish(GameMessages::StartLevelRequest{.isBonusLevelRequested = true});
    Profile::IsBonusLevelAvailable.Set(false);
    Profile::IsFreeBonusLevelAvailable.Set(false);
}

void BonusLevelService::Update() {
    if (Time::Now() < nextRVCheckTime || !bonusLevelButton || !bonusLevelButton->button) return;
    bonusLevelButton->button->SetInteractable(Application::IsEditor() || Integration::IsRvAvailable() ||
                                              IsFreeBonusLevelAvailable());
    nextRVCheckTime = Time::Now() + 1;
}
