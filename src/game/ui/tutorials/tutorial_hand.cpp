#include "game/ui/tutorials/tutorial_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/items/board/merge_field.h"

void TutorialHand::SetState(int newState) {
    if (newState == state) return;
    state = newState;
    clock = 0;
    fraction = 0;
}

void TutorialHand::Update() {
    if (GameObject* target = followTarget) {
        object->SetPosition(target->Position());
        return;
    }
    if (state == 0) {
        fraction = 0;
        return;
    }
    // In real time: the first fight's slow motion must not slow the hint.
    clock += Time::UnscaledDelta();
    const float cycle = std::max(swipeDuration, 0.1f);
    const float moving = std::max(cycle - 2 * restAtEnds * cycle, 0.05f);
    const float t = std::fmod(clock, cycle) - restAtEnds * cycle;
    const float linear = std::clamp(t / moving, 0.0f, 1.0f);
    fraction = linear * linear * (3 - 2 * linear);
}

void TutorialHand::Swipe(Vec3 from, Vec3 to) {
    // The board's own camera: the one through which a finger picks the items up.
    const MergeField* board = MergeField::Instance();
    const Camera* camera = board ? board->mainCamera.Get() : nullptr;
    if (!camera) return;
    const Vec3 start = camera->WorldToScreen(from);
    const Vec3 end = camera->WorldToScreen(to);
    if (start.z < 0 || end.z < 0) return;
    const Vec2 at = Vec2(start) + (Vec2(end) - Vec2(start)) * std::clamp(fraction, 0.0f, 1.0f);
    object->SetPosition(Vec3(at, 0));
}
