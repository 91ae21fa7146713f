// The rectangle of an interface object, tied to its parent's by two anchors. The object's own position is the
// pivot, so it can be moved, turned and scaled like any other; in the world it is in screen pixels, y up.
#pragma once

#include "engine/scene/component.h"

// Anchors and the pivot are fractions from (0, 0) at the bottom left; the rest is in layout units.
// Every change takes effect at once, on inactive objects too.
class UiRect final : public Component {
public:
    // The object's rectangle; one that it lacks is added, 100 by 100 in the middle of its parent.
    static UiRect& Of(GameObject& owner);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    // These keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin, max); }
    void SetPivot(Vec2 newPivot);

    // The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return Vec2(object->LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    // How much larger than the span of the anchors it is: with both in one place, its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);

    // The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    // Around the pivot, before the object's own turn and scale.
    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
    // The screen pixels that it spans.
    Rect WorldRect() const;
    bool ContainsScreenPoint(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const { return object->ToLocal(Vec3(point, 0)); }
    UiRect* ParentRect() const;

    // Lays out the groups on and below it now, not at the end of the frame.
    void RebuildLayout();

private:
    void OnReparented(Keep keep) override;
    // Where the anchors put the pivot in the parent's space, before the anchored position.
    Vec2 ParentAnchorPoint() const;
    // Follows the parent's rectangle, and has the children follow this one.
    void Refresh(Vec2 anchored);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 size{100};
    Vec2 anchorPoint{0};  // in the parent's space
};

// Base of the components that live on a rectangle.
class UiComponent : public Component {
public:
    UiRect& Frame() const;

private:
    mutable UiRect* frame = nullptr;
};
