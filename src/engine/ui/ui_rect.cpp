#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <limits>

#include "engine/ui/layout.h"

UiRect& UiRect::Of(GameObject& owner) {
    if (UiRect* rect = owner.Get<UiRect>()) return *rect;
    UiRect& rect = owner.Add<UiRect>();
    rect.Refresh(Vec2(owner.LocalPosition()));
    return rect;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 anchored = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Refresh(anchored);
}

void UiRect::SetPivot(Vec2 newPivot) {
    const Vec2 anchored = AnchoredPosition();
    pivot = newPivot;
    Refresh(anchored);
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    object->SetLocalPosition(Vec3(anchorPoint + position, object->LocalPosition().z));
}

void UiRect::SetSizeDelta(Vec2 delta) {
    const Vec2 anchored = AnchoredPosition();
    sizeDelta = delta;
    Refresh(anchored);
}

void UiRect::SetSize(Vec2 newSize) { SetSizeDelta(sizeDelta + newSize - size); }

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    Refresh(min + sizeDelta * pivot);
}

Rect UiRect::WorldRect() const {
    const Rect local = LocalRect();
    const Mat4& toWorld = object->WorldMatrix();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point(toWorld * Vec4(corner, 0, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

bool UiRect::ContainsScreenPoint(Vec2 point) const {
    const Vec2 local = ScreenToLocal(point);
    const Rect rect = LocalRect();
    // Edges count as inside, so that a rectangle that fills the screen takes a touch on its last pixel.
    return local.x >= rect.min.x && local.x <= rect.max.x && local.y >= rect.min.y && local.y <= rect.max.y;
}

UiRect* UiRect::ParentRect() const { return object->Parent() ? object->Parent()->Get<UiRect>() : nullptr; }

void UiRect::RebuildLayout() {
    // Screens are often built and measured while they are hidden, so this reaches inactive groups too.
    std::vector<LayoutGroup*> groups = object->GetAllInChildren<LayoutGroup>(Search::IncludeInactive);
    // Inner groups first, so that one that fits its content is measured before its parent places it.
    auto depth = [](const LayoutGroup* group) {
        int levels = 0;
        for (const GameObject* node = group->object; node; node = node->Parent()) ++levels;
        return levels;
    };
    std::ranges::stable_sort(groups, std::greater{}, depth);
    for (LayoutGroup* group : groups) group->Rebuild();
}

void UiRect::OnReparented(Keep keep) {
    // With the world pose kept, the engine has already moved the object where it was on the screen.
    Refresh(keep == Keep::LocalPose ? AnchoredPosition() : Vec2(object->LocalPosition()) - ParentAnchorPoint());
}

Vec2 UiRect::ParentAnchorPoint() const {
    const UiRect* parent = ParentRect();
    if (!parent) return Vec2(0);
    const Rect room = parent->LocalRect();
    return room.min + room.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::Refresh(Vec2 anchored) {
    const UiRect* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->size : Vec2(0);
    size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    anchorPoint = ParentAnchorPoint();
    object->SetLocalPosition(Vec3(anchorPoint + anchored, object->LocalPosition().z));
    for (GameObject* child : object->Children())
        if (UiRect* rect = child->Get<UiRect>()) rect->Refresh(rect->AnchoredPosition());
}

UiRect& UiComponent::Frame() const {
    if (!frame) frame = &UiRect::Of(*object);
    return *frame;
}
