/*
 * Fits root canvases to the screen and keeps world anchors over their targets. Both register in a
 * roster when enabled and place themselves at once, so that they are right before the next regular
 * pass.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/ui_system.h"

bool Canvas::IsRoot() const { return !object->Parent() || !object->Parent()->GetInParents<Canvas>(); }

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const Vec2 pixels(Screen::Size());
    // The smaller ratio wins: 1440 by 1920 pixels gives min(1.33, 1) = 1, so the canvas is 1440 by
    // 1920 units, wider than the design and exactly as high.
    const float scale = fixedScale > 0 ? fixedScale : std::min(pixels.x / kDesignWidth, pixels.y / kDesignHeight);
    UiRect& rect = Frame();
    // The floor avoids dividing by 0 when the screen has no size.
    const Vec2 size = pixels / std::max(scale, 1e-6f);
    if (rect.AnchorMin() != Vec2(0.5f) || rect.AnchorMax() != Vec2(0.5f)) rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    if (rect.Pivot() != Vec2(0.5f)) rect.SetPivot(Vec2(0.5f));
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    if (object->LocalScale() != Vec3(scale, scale, 1)) object->SetLocalScale(Vec3(scale, scale, 1));
    // Screen pixels are the world's units here, whatever the parent is.
    const Vec3 centre(pixels / 2.0f, 0);
    if (object->Position() != centre) object->SetPosition(centre);
}

void Canvas::OnEnable() {
    static uint64_t enablings = 0;
    enabledAt = ++enablings;
    Roster<Canvas>::Add(this);
    FitToScreen();
}

AlphaGroup& AlphaGroup::Of(GameObject& owner) {
    if (AlphaGroup* group = owner.Get<AlphaGroup>()) return *group;
    return owner.Add<AlphaGroup>();
}

void WorldAnchor::Follow() {
    const GameObject* followed = target;
    const Camera* camera = Ui::MainCamera();
    // With no target or camera the object stays where it was last put.
    if (!followed || !camera) return;
    const Vec3 screen = camera->WorldToScreen(followed->Position() + worldOffset);
    UiRect& rect = Frame();
    const UiRect* parent = rect.ParentRect();
    if (!parent) return;
    // Into the parent's units, then from its pivot to where the anchors put this one.
    const Vec2 local(parent->object->ToLocal(Vec3(Vec2(screen), 0)));
    // Only the difference is added: anchored at 20 with a local position of 120, a goal of 150
    // moves it to 50.
    const Vec2 anchored = rect.AnchoredPosition() + (local - Vec2(rect.object->LocalPosition())) + offset;
    rect.SetAnchoredPosition(anchored);
    if (screen.z < 0) rect.SetAnchoredPosition(anchored + Vec2(0, -1e5f));  // behind the camera: off the screen
}

void WorldAnchor::OnEnable() {
    Roster<WorldAnchor>::Add(this);
    Follow();
}
