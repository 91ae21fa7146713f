/*
 * A tween moves one number, fraction, from 0 to 1, and LateUpdate turns it into a position, scale
 * and size on each frame. Since fraction stays at 1 after a flight, the same code goes on placing
 * the picture at rest. The added canvas lives only as long as the tween, and its presence is what
 * marks a flight.
 */
#include "game/rewards/lootboxes/lootbox_slot_add_animation.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};

Vec3 PerAxis(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

}  // namespace

void LootboxSlotAddAnimation::Animate() {
    if (!lootbox) return;
    GameObject& picture = *lootbox->object;
    if (!canvas) canvas = &picture.Add<Canvas>(kFlightSortingOrder);
    Tweens::Kill(this);
    fraction = 0;
    Tweens::Value(this, 0, 1, animationDuration, [this](float value) {
        fraction = value;
        if (canvas) canvas->sortingOrder = kFlightSortingOrder;
    }).OnComplete(this, [this] {
        if (canvas) Destroy(canvas.Get());
        canvas = nullptr;
    });
}

void LootboxSlotAddAnimation::LateUpdate() {
    if (!lootbox || !fitStart || !fitEnd) return;
    const float a = heigthCurve.Evaluate(fraction), b = posCurve.Evaluate(fraction);
    const Vec3 from = fitStart->object->Position(), to = fitEnd->object->Position();
    lootbox->object->SetPosition(
        {from.x + (to.x - from.x) * b, from.y + (to.y - from.y) * a, from.z + (to.z - from.z) * b});
    FitTo(*fitStart, *fitEnd, fraction);
}

void LootboxSlotAddAnimation::FitTo(const UiRect& start, const UiRect& end, float t) const {
    if (!lootbox) return;
    t = std::clamp(t, 0.0f, 1.0f);
    GameObject& picture = *lootbox->object;
    const Vec3 scale = LerpUnclamped(start.object->WorldScale(), end.object->WorldScale(), t);
    const GameObject* parent = picture.Parent();
    // Local scale is world scale over the parent's: a target of 2 under a parent of 4 gives 0.5.
    picture.SetLocalScale(parent ? PerAxis(scale, parent->WorldScale()) : scale);
    // New anchors and size can shift the picture, so the place LateUpdate gave it is kept and put
    // back.
    const Vec3 position = picture.Position();
    lootbox->SetAnchors(kCenter, kCenter);
    lootbox->SetSize(LerpUnclamped(start.Size(), end.Size(), t));
    picture.SetPosition(position);
}
