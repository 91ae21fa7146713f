/*
 * Turns a press held in place into a drag and drives the ring that shows how far the hold has
 * come. OnPointerDown starts a hold, and Update adds unscaled time to it until dragHoldDelay is
 * reached, then raises OnBeginDragEvent and OnDragEvent. OnPointerUp, which Update calls on a
 * release, and OnDestroy close an open drag with OnEndDragEvent. The ring is reached through the
 * static LongPressIndicator::Instance, which Wake sets.
 */
#include "game/core/screens/ui_drag_event.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"

namespace {

// The ring waits this long before it shows, so that a tap never flashes it.
constexpr float kRingDelay = 0.1f;
// Game seconds that the ring stays up after the last progress.
constexpr float kRingLinger = 0.25f;

// The ring is a nicety: the gesture works without one.
template <class Action>
void WithIndicator(Action action) {
    Guarded([&] {
        LongPressIndicator* indicator = LongPressIndicator::Instance;
        if (!indicator) throw std::logic_error("The scene has no long-press indicator");
        action(*indicator);
    });
}

void HideIndicator() {
    WithIndicator([](LongPressIndicator& indicator) { indicator.Hide(); });
}

}  // namespace

void UIDragEvent::OnPointerDown(const UiPointer& eventData) {
    holdTime = 0;
    isHolding = true;
    mousePosition = Input::PointerPosition();
    beginDragData = eventData;
}

void UIDragEvent::OnPointerUp() {
    if (isDragging) OnEndDragEvent(nullptr);
    holdTime = 0;
    isHolding = false;
    isDragging = false;
    HideIndicator();
}

void UIDragEvent::Update() {
    // A release is handled before the time is counted, so the frame of the release can't start a
    // drag.
    if ((isHolding || isDragging) && Input::PointerReleased()) OnPointerUp();
    if (!isHolding) return;

    holdTime += Time::UnscaledDelta();
    if (holdTime > kRingDelay && !isDragging) {
        // With a delay of 0.666, a hold of 0.383 s gives 0.283 / 0.566, half a ring. The clamp
        // matters in the frame that overshoots the delay.
        const float progress = std::clamp((holdTime - kRingDelay) / (dragHoldDelay - kRingDelay), 0.0f, 1.0f);
        WithIndicator([progress](LongPressIndicator& indicator) { indicator.SetProgress(progress); });
    }
    if (holdTime >= dragHoldDelay) {
        // The early return keeps a running drag to one OnDragEvent a frame; the frame that begins
        // it falls through to the call below.
        if (isDragging) return OnDragEvent(&beginDragData);
        isDragging = true;
        OnBeginDragEvent(&beginDragData);
        HideIndicator();
    }
    if (isDragging) {
        OnDragEvent(&beginDragData);
    } else if (glm::distance(mousePosition, Input::PointerPosition()) > distanceThreshold) {
        // Movement counts only before the drag begins. Once the hold is dropped, it takes a new
        // press to start another.
        isHolding = false;
        HideIndicator();
    }
}

void UIDragEvent::OnDestroy() {
    if (!isDragging) return;
    isDragging = false;
    OnEndDragEvent(nullptr);
}

void LongPressIndicator::Wake() {
    Instance = this;
    Hide();
}

void LongPressIndicator::Show() { indicator->SetEnabled(true); }

void LongPressIndicator::Hide() { indicator->SetEnabled(false); }

void LongPressIndicator::SetProgress(float progress) {
    if (!indicator->IsEnabled()) Show();
    // Each call moves the deadline on, so Update hides the ring only when the calls stop.
    autoDisableTime = Time::Now() + kRingLinger;
    indicator->fillAmount = progress;
}

void LongPressIndicator::Update() {
    if (!indicator->IsEnabled()) return;
    object->SetPosition(Vec3(Input::PointerPosition(), object->Position().z));  // the interface's world is the screen
    if (Time::Now() > autoDisableTime) Hide();
}
