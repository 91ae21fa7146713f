/*
 * Collects raw input between frames and turns it into a picture that holds still during a frame.
 * The Feed functions just queue; BeginFrame clears the last frame's results and replays the queue
 * through Press and MoveOrLift, which keep the touches, the event list and the primary pointer in
 * step. Events that fit no finger that is down are dropped on the way.
 */
#include "engine/platform/input.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/per_run.h"

namespace {

using Kind = PointerEvent::Kind;

struct InputState {
    std::vector<PointerEvent> queued, events;
    std::string queuedKeys, keys;
    float queuedWheel = 0, wheel = 0;
    bool releaseAll = false;

    std::vector<Touch> touches;
    std::optional<int> primary;
    Vec2 position{0};
    bool pressed = false;
    bool released = false;

    bool multiTouch = true;
    std::vector<const void*> captors;

    static bool IsDown(const Touch& touch) { return touch.phase != Touch::Phase::Ended; }

    // A lifted touch stays listed until the next frame, and the same pointer may come down again
    // before that, so ended entries are passed over.
    Touch* FindDown(int pointer) {
        for (Touch& touch : touches)
            if (touch.pointer == pointer && IsDown(touch)) return &touch;
        return nullptr;
    }

    void Press(const PointerEvent& event) {
        const bool isFirst = std::ranges::none_of(touches, IsDown);
        // A refused finger gets no entry, so its later moves and its Up are dropped too.
        if (FindDown(event.pointer) || (!isFirst && !multiTouch)) return;
        touches.push_back({event.pointer, Touch::Phase::Began, event.position});
        events.push_back(event);
        // A finger that lands during a capture is listed but is not made primary later, even if
        // the capture ends while it is still down.
        if (!isFirst || !captors.empty()) return;
        primary = event.pointer;
        position = event.position;
        pressed = true;
    }

    void MoveOrLift(const PointerEvent& event) {
        Touch* touch = FindDown(event.pointer);
        if (!touch) return;
        // Sums all the moves of a frame: from x = 10 to 13 and then 18 gives 8.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        // A touch that began in this frame stays Began when it moves, so that its start is not
        // missed.
        if (event.kind == Kind::Up) touch->phase = Touch::Phase::Ended;
        else if (touch->phase == Touch::Phase::Stationary) touch->phase = Touch::Phase::Moved;
        events.push_back(event);
        if (primary != event.pointer) return;
        position = event.position;
        if (event.kind == Kind::Up) ReleasePrimary();
    }

    void ReleasePrimary() {
        // Keeps an earlier release in the same frame, and does nothing when no pointer is held.
        released |= primary.has_value();
        primary.reset();
    }
};

InputState& State() { return PerRun<InputState>(); }

}  // namespace

namespace Input {

bool PointerPressed() { return State().pressed; }
bool PointerReleased() { return State().released; }
bool PointerHeld() { return State().primary.has_value(); }
Vec2 PointerPosition() { return State().position; }
const std::vector<Touch>& Touches() { return State().touches; }
const std::vector<PointerEvent>& PointerEvents() { return State().events; }
float Wheel() { return State().wheel; }

bool KeyPressed(char key) {
    const std::string& keys = State().keys;
    return !keys.empty() && keys.find(ToLower({&key, 1})) != std::string::npos;
}

bool IsMultiTouchEnabled() { return State().multiTouch; }
void SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

void SetPointerCaptured(const void* by, bool captured) {
    // Each owner is listed at most once, so one release undoes repeated captures.
    std::erase(State().captors, by);
    if (captured) State().captors.push_back(by);
}

void Feed(PointerEvent event) { State().queued.push_back(event); }
void FeedKey(char key) { State().queuedKeys += ToLower({&key, 1}); }
void FeedWheel(float notches) { State().queuedWheel += notches; }
void ReleaseAllPointers() { State().releaseAll = true; }

void BeginFrame() {
    InputState& state = State();
    state.keys = std::exchange(state.queuedKeys, {});
    state.wheel = std::exchange(state.queuedWheel, 0);
    state.pressed = state.released = false;
    state.events.clear();
    std::erase_if(state.touches, [](const Touch& touch) { return !InputState::IsDown(touch); });
    // Keeps just the pointer and position; the delta goes back to zero.
    for (Touch& touch : state.touches) touch = {touch.pointer, Touch::Phase::Stationary, touch.position};

    // Comes before the queue, so a press under way ends where it was last seen.
    if (!state.captors.empty()) state.ReleasePrimary();
    for (const PointerEvent& event : std::exchange(state.queued, {})) {
        if (event.kind == Kind::Down) state.Press(event);
        else state.MoveOrLift(event);
    }
    // Comes after the queue, so a finger that went down in this very frame is lifted as well.
    // MoveOrLift changes touches in place and adds or removes none, which keeps this loop valid.
    if (std::exchange(state.releaseAll, false))
        for (const Touch& touch : state.touches) state.MoveOrLift({Kind::Up, touch.pointer, touch.position});
}

}  // namespace Input
