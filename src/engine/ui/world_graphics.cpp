/*
 * Draws text and sprites in the world with the interface's painter. Each Draw lays its content out
 * in a flat plane around the origin, and DrawFlat maps that plane onto the object's or the
 * camera's axes and adds it to the draw list.
 */
#include "engine/ui/world_graphics.h"

#include "engine/render/draw_list.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_painter.h"

namespace {

// Text in the world is set at this size in the plane, and its letters rasterised at this many pixels.
constexpr float kPlaneFontSize = 100;
constexpr float kRasterSize = 64;

}  // namespace

void WorldGraphic::DrawFlat(DrawList& list, float metres, const std::function<void(UiPainter&)>& paint) const {
    // Shared by all world graphics, so everything an earlier one may have left in it is reset
    // first.
    static UiPainter painter;
    painter.Clear();
    painter.transform = Mat4(1);
    painter.alpha = 1;
    painter.clip.reset();
    paint(painter);
    if (painter.IsEmpty()) return;

    const Vec3 scale = object->WorldScale() * metres;
    const Vec3 right = faceCamera ? list.view.right : object->Right();
    const Vec3 up = faceCamera ? list.view.up : object->Up();
    const Vec3 forward = faceCamera ? list.view.forward : object->Forward();
    Mat4 planeToWorld(1);
    planeToWorld[0] = Vec4(right * scale.x, 0);
    planeToWorld[1] = Vec4(up * scale.y, 0);
    // The plane is flat, so its normal needs no scale.
    planeToWorld[2] = Vec4(forward, 0);
    planeToWorld[3] = Vec4(object->Position(), 1);
    list.sortingOrder = sortingOrder;
    painter.AddTo(list, planeToWorld, onTop);
}

WorldLabel::WorldLabel() = default;

WorldLabel::~WorldLabel() = default;

std::string WorldLabel::PlainText() const { return StripTags(text); }

const TextLayout& WorldLabel::Layout() const {
    // The font size is left out of the check because it only scales the finished layout.
    if (!layout || laidOutText != text || laidOutAlign != align) {
        layout = std::make_unique<TextLayout>(LayOutText(text, kPlaneFontSize, 0, align));
        laidOutText = text;
        laidOutAlign = align;
    }
    return *layout;
}

// At font size 0.3 a unit is 0.003 metres, so a layout 200 units wide measures 0.6 metres before
// the object's scale.
Vec2 WorldLabel::Size() const { return Layout().size * (fontSize / kPlaneFontSize) * Vec2(object->WorldScale()); }

void WorldLabel::Draw(DrawList& list) const {
    const TextLayout& laidOut = Layout();
    DrawFlat(list, fontSize / kPlaneFontSize, [&](UiPainter& painter) {
        const Vec2 topLeft(-laidOut.size.x / 2, laidOut.size.y / 2);
        PaintText(painter, laidOut, topLeft, color, outline, {}, 0, 0, kRasterSize / kPlaneFontSize);
    });
}

void WorldSprite::Draw(DrawList& list) const {
    if (!sprite) return;
    // Layout units of the sprite to metres, by its height.
    const Vec2 units = sprite.Size();
    // A sprite 50 units high shown 2 metres high gives 0.04 metres a unit. The floor of 1 avoids
    // dividing by zero.
    const float metres = size.y / std::max(units.y, 1.0f);
    DrawFlat(list, metres, [&](UiPainter& painter) {
        // The width is converted by the height's scale, so 3 metres become 75 units here, and
        // stretching the sprite sideways leaves its corners in proportion.
        const Vec2 half = Vec2(size.x / metres, units.y) / 2.0f;
        const Insets border = sprite.Border();
        // Borders as fractions of the sprite: 10 units of 50 are 0.2.
        const Insets uvBorder{border.left / units.x, border.bottom / units.y, border.right / units.x,
                              border.top / units.y};
        painter.Sliced({-half, half}, SpriteRegion(sprite), border, uvBorder, {color, color});
    });
}
