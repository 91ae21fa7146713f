/*
 * Turns the service's offer slots into sliding displays and sends taps back to it. An added slot
 * makes the screen instantiate the template named by its behaviour and slide it in; a removed one
 * cuts the display off from its slot and slides it out. The leaving display stays in
 * hiddenDisplays to hold its place until the next offer takes it over. A separate component
 * applies the saved layout and moves the column's anchors when the fighting state changes.
 */
#include "game/rewards/offers/rv_rewards_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/settings/global_settings.h"
#include "game/core/utilities/text_utilities.h"
#include "game/services/integration.h"

// --- a display ----------------------------------------------------------------------------------

void RVRewardDisplay::Wake() {
    if (button) button->OnClicked.Add(this, [this] { OnClicked(this); });
}

void RVRewardDisplay::DisplayReward(RVRewardsOfferService::RVSlot& slot) {
    CurrentItem = &slot;
    Display(slot);
}

// Not inverted, a width of 200 gives offsets from 0 to 210, so t 0.5 puts the rect at 105.
// Inverted, they run from -10 to -220, and 0.5 gives -115. The slide is stored even without a
// drivenRect, so that hiding still reaches its end.
void RVRewardDisplay::ApplySlide(float t) {
    slide = std::clamp(t, 0.f, 1.f);
    if (!drivenRect) return;
    const float width = selfRect ? selfRect->Size().x : 0;
    const float start = InvertAnimation ? -10 : 0;
    const float end = InvertAnimation ? -(width + 20) : width + 10;
    const float x = start + (end - start) * slide;
    drivenRect->SetOffsets({x, 0}, {x, 0});
}

// It comes in from the screen's edge, as it goes out there.
void RVRewardDisplay::Show() {
    target = 0;
    hideEndPending = false;
    // Snapping to the slid-out end before activation keeps the display from appearing at its
    // resting place first. InvertAnimation must be set by now, since it picks the side.
    ApplySlide(1);
    object->SetActive(true);
}

// Sets the goal only: Update does the moving and raises OnHideEnd once. A Show before the end
// cancels that event.
void RVRewardDisplay::Hide() {
    target = 1;
    hideEndPending = true;
}

void RVRewardDisplay::Update() {
    if (slide != target) {
        const float step = Time::UnscaledDelta() / kSlideDuration;
        // Capping at the target makes the slide land on it exactly, which the comparison above
        // relies on to stop. The step uses unscaled time, so a paused or slowed game doesn't hold
        // the slide.
        ApplySlide(target > slide ? std::min(target, slide + step) : std::max(target, slide - step));
    }
    if (hideEndPending && slide >= 1) {
        // Cleared before the event, so that a listener calling Hide again isn't undone.
        hideEndPending = false;
        OnHideEnd(this);
    }
}

void RVRewardSimpleDisplay::Display(RVRewardsOfferService::RVSlot& slot) {
    expirationTime = slot.ExpirationTime;
    // The time left now becomes the full length of the timer. An offer shown with 30 seconds left
    // has a fill of 18 / 30 = 0.6 after 12 seconds.
    duration = expirationTime - RVRewardsOfferService::RVTime();
    const std::string name = slot.RVArchetype ? slot.RVArchetype->name : "none";
    Log::Info("Display(RVRewardItem {}), expirationTime:{}, duration:{}", name, expirationTime, duration);
    if (icon && slot.RVArchetype) icon->sprite = slot.RVArchetype->uiIcon;
    const int count = slot.RewardItem ? slot.RewardItem->count : 0;
    if (countLabel) {
        countLabel->text = TextUtilities::GetMoneyShort(count, 100000, 10000);
        countLabel->object->SetActive(count > 1);
    }
    // Inversion mirrors the bottom part; for an item placed under bottomRoot, the second -1
    // cancels the first, so its picture or text isn't reversed.
    const float s = InvertAnimation ? -1.f : 1.f;
    if (bottomRoot) bottomRoot->SetLocalScale(Vec3(s, 1, 1));
    for (const Ref<GameObject>& item : bottomItems)
        if (item) item->SetLocalScale(Vec3(s, 1, 1));
}

void RVRewardSimpleDisplay::Update() {
    // The base update drives the slide and OnHideEnd, so an override has to call it.
    RVRewardDisplay::Update();
    interactable = Integration::IsRvAvailable();
    if (button) button->SetInteractable(interactable);
    if (group) {
        group->interactable = interactable;
        group->alpha = interactable ? 1.f : 0.8f;
    }
    // Guards the division against an offer shown with practically no time left.
    if (timerFillImage && std::abs(duration) > 1e-4)
        timerFillImage->fillAmount =
            std::clamp(float((expirationTime - RVRewardsOfferService::RVTime()) / duration), 0.f, 1.f);
}

// --- the column ---------------------------------------------------------------------------------

void RVRewardsScreen::Inject(const Container& container) {
    // A service assigned beforehand wins over the container's.
    if (!rvRewardsOfferService) rvRewardsOfferService = container.Find<RVRewardsOfferService>();
}

void RVRewardsScreen::Wake() {
    if (!rvRewardsOfferService) return;
    rvRewardsOfferService->OnItemAdded.Add(this, &RVRewardsScreen::OnAdded);
    rvRewardsOfferService->OnItemRemoved.Add(this, &RVRewardsScreen::OnRemoved);
}

void RVRewardsScreen::SoftHide() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->takesTouches = false;
}

void RVRewardsScreen::SoftShow() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    canvasGroup->takesTouches = true;
}

void RVRewardsScreen::OnAdded(RVRewardsOfferService::RVSlot& slot) {
    const RVRewardItemBehaviour* behaviour = slot.Behavior();
    // A slot without a behaviour and a name without a template end alike: no display is made, and
    // a later OnRemoved for that slot finds nothing to do.
    const auto found = behaviour ? displayTemplates.find(behaviour->UIDisplay) : displayTemplates.end();
    if (found == displayTemplates.end()) {
        Log::Error("No display for the offer of {}", slot.RVArchetype ? slot.RVArchetype->name : "none");
        return;
    }
    RVRewardDisplay& display = found->second.Instantiate(displaysRoot.Get());
    // Must precede the next two calls: Display mirrors the bottom by it, and Show picks the side
    // to slide from.
    display.InvertAnimation = InvertAnimation;
    display.DisplayReward(slot);
    display.Show();
    display.OnClicked.Add(this, &RVRewardsScreen::OnDisplayClicked);
    // Displays destroyed meanwhile leave empty refs, which must go before the front one is
    // dereferenced.
    std::erase_if(hiddenDisplays, [](const Ref<RVRewardDisplay>& hidden) { return !hidden; });
    // The new display takes the sibling index of the one that left longest ago, so the other
    // displays keep their places. Each new offer uses up one placeholder.
    if (!hiddenDisplays.empty()) {
        RVRewardDisplay* placeholder = hiddenDisplays.front().Get();
        display.object->SetSiblingIndex(placeholder->object->SiblingIndex());
        hiddenDisplays.erase(hiddenDisplays.begin());
        DestroyImmediately(placeholder->object);
    }
    createdDisplays.emplace_back(&display);
}

void RVRewardsScreen::OnRemoved(RVRewardsOfferService::RVSlot& slot) {
    // Displays are matched by the slot's address, so a slot must not move in memory between its
    // added and removed events.
    const auto found = std::find_if(createdDisplays.begin(), createdDisplays.end(),
                                    [&](const Ref<RVRewardDisplay>& d) { return d && d->CurrentItem == &slot; });
    if (found == createdDisplays.end()) return;
    // Copied because the erase invalidates the iterator.
    Ref<RVRewardDisplay> display = *found;
    createdDisplays.erase(found);
    // From here a tap during the slide out does nothing, and the display no longer points at a
    // slot that is going away.
    display->OnClicked.RemoveAll(this);
    display->CurrentItem = nullptr;
    display->Hide();
    hiddenDisplays.push_back(display);
}

void RVRewardsScreen::OnDisplayClicked(RVRewardDisplay* display) {
    if (display && display->CurrentItem && rvRewardsOfferService)
        rvRewardsOfferService->UseReward(*display->CurrentItem);
}

// --- the layout ---------------------------------------------------------------------------------

void RWRewardsOfferPositionTest::Wake() {
    const int index = GlobalSettings::RVPosition.Get();
    // On a bad setup currentPosition stays null and nothing is subscribed, so the column keeps its
    // anchors as they are.
    if (index < 0 || index >= int(positions.size()) || !screen || !screenRectTransform) {
        Log::Error("Invalid RWRewardsOfferPositionTest setup. Try select {} position of {}", index, positions.size());
        return;
    }
    const Position& position = positions[size_t(index)];
    // Points into positions, so the vector must not be resized after this.
    currentPosition = &position;
    // Displays copy this flag when they are created, so it reaches only those added later.
    screen->InvertAnimation = position.invertDisplayAnimation;
    screenRectTransform->SetAnchors(position.anchorMin, position.anchorMax);
    // The column hugs the side its anchors name, on the left as on the right.
    screenRectTransform->SetPivot({position.anchorMin.x, screenRectTransform->Pivot().y});
    screenRectTransform->SetAnchoredPosition({0, screenRectTransform->AnchoredPosition().y});
    if (cameraMerge) {
        cameraMerge->followOffset = position.camMergeFollowOffset;
        cameraMerge->trackedObjectOffset = position.camMergeLookOffset;
    }
    if (cameraFight) {
        cameraFight->followOffset = position.camFightFollowOffset;
        cameraFight->trackedObjectOffset = position.camFightLookOffset;
        cameraFight->groupFramingSize = position.camFightGroupFramingSize;
    }
    GameLevel::Subscribe<GameMessages::FightingStateChange>(this, &RWRewardsOfferPositionTest::OnFightingState);
}

void RWRewardsOfferPositionTest::OnFightingState(const GameMessages::FightingStateChange& message) {
    if (!currentPosition || !screenRectTransform) return;
    // Starting from the present anchors lets a change of state in mid-move turn round without a
    // jump.
    fromMin = screenRectTransform->AnchorMin();
    fromMax = screenRectTransform->AnchorMax();
    toMin = message.IsFighting ? currentPosition->anchorMinFight : currentPosition->anchorMin;
    toMax = message.IsFighting ? currentPosition->anchorMaxFight : currentPosition->anchorMax;
    moveTime = 0;
}

void RWRewardsOfferPositionTest::Update() {
    if (moveTime < 0 || !screenRectTransform) return;
    moveTime += Time::UnscaledDelta();
    // The cap at 1 makes the last step land on the goal: 0.15 seconds in gives 0.5, and 0.31 gives
    // 1.
    const float t = std::min(1.f, moveTime / RVRewardDisplay::kSlideDuration);
    screenRectTransform->SetAnchors(fromMin + (toMin - fromMin) * t, fromMax + (toMax - fromMax) * t);
    if (t >= 1) moveTime = -1;
}
