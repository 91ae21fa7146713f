/*
 * Turns pictures, camera textures and a sheet with holes into calls on the painter. Each Paint
 * multiplies colour, tint and gradient into a top and a bottom colour, then works in the local
 * rectangle of its frame. Image passes the whole rectangle together with the part to keep, except
 * for a partial clockwise fill, which is built from triangles. CutoutOverlay finds its holes
 * through one helper, draws the sheet around them in cells, then fills in what surrounds each
 * hole's shape. Its Covers applies the same conditions for an open hole, so that touches and
 * drawing agree on which holes are open.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_painter.h"

namespace {

// The weights add up to 1, so white stays white, while pure red becomes 0.3 on each channel. Alpha
// is kept.
Color Greyed(Color color) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {grey, grey, grey, color.a};
}

// The largest rectangle of that shape in the middle of the room.
Rect Fitted(Rect room, Vec2 shape) {
    // A shape without width or height has no proportions and would divide by zero below, so it
    // takes the whole room.
    if (shape.x <= 0 || shape.y <= 0) return room;
    const Vec2 size = room.Size();
    // The tighter axis decides: a 50 by 50 shape in a 200 by 100 room gets min(4, 2) = 2 and
    // becomes 100 by 100.
    const float scale = std::min(size.x / shape.x, size.y / shape.y);
    const Vec2 half = shape * scale / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

// Triangles from the middle out to the edge, clockwise from the top, over that share of the turn.
void PaintClockwise(UiPainter& painter, Rect rect, const TextureRegion& region, UiGradient colors, float amount) {
    // The caller handles amounts of 0 and 1, so the amount here lies strictly between them. The
    // picture is stretched over the whole rectangle, without slicing its border.
    constexpr int kSteps = 48;
    const Vec2 centre = rect.Center(), half = rect.Size() / 2.0f;
    // Sine goes to x and cosine to y, so turn 0 points up and 0.25 points right. The ray is then
    // lengthened until it meets the nearer pair of sides; the small floor avoids dividing by zero
    // when it runs parallel to an axis.
    auto edgePoint = [&](float turn) {
        const float angle = turn * 2 * kPi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const float reach =
            std::min(half.x / std::max(std::abs(direction.x), 1e-6f), half.y / std::max(std::abs(direction.y), 1e-6f));
        return centre + direction * reach;
    };
    // Texture position and colour come from where the point lies in the full rectangle, so the
    // picture stays in place as the amount grows.
    auto vertex = [&](Vec2 point) {
        const Vec2 fraction = (point - rect.min) / glm::max(rect.Size(), Vec2(1e-6f));
        return UiPainter::Vertex{point, region.Uv(fraction), GradientAt(colors, fraction.y)};
    };
    // Through every corner, so that the edge stays straight.
    std::vector<float> turns{0, amount};
    // These values only choose the quadrant. The true turn depends on the proportions: with half
    // sizes of 200 and 100, the top right corner lies at about 0.176, not 0.125.
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        const Vec2 toCorner = glm::normalize(
            Vec2((corner < 0.5f ? 1 : -1) * half.x, (corner < 0.25f || corner > 0.75f ? 1 : -1) * half.y));
        float turn = std::atan2(toCorner.x, toCorner.y) / (2 * kPi);
        // Corners on the left have a negative angle, so -0.125 becomes 0.875.
        if (turn < 0) turn += 1;
        if (turn < amount) turns.push_back(turn);
    }
    for (int step = 1; step < kSteps; ++step)
        if (float turn = static_cast<float>(step) / kSteps; turn < amount) turns.push_back(turn);
    // The corners and the even steps are mixed, and neighbours must be in order to form a fan.
    // Since the other turns are below the amount, the fan ends exactly there.
    std::ranges::sort(turns);
    for (size_t i = 0; i + 1 < turns.size(); ++i)
        painter.Triangle(region.texture, vertex(centre), vertex(edgePoint(turns[i])), vertex(edgePoint(turns[i + 1])));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Frame().SetSize(sprite.Size());
}

void Image::Paint(UiPainter& painter) {
    // Greyed, the picture loses its own colours and those that tint it.
    const Color base = color * tint;
    UiGradient colors{gradient.top * base, gradient.bottom * base};
    // Greying follows the multiplication, so that tint and gradient lose their hue too but still
    // affect the brightness.
    if (grey) colors = {Greyed(colors.top), Greyed(colors.bottom)};
    Rect rect = Frame().LocalRect();
    if (preserveAspect && sprite) rect = Fitted(rect, sprite.Size());
    const TextureRegion region = SpriteRegion(sprite, grey ? SpriteLook::Grey : SpriteLook::Normal);
    const float amount = Clamp01(fillAmount);
    // Without a fill mode the amount is ignored, so an Image with Fill::None is drawn even at 0.
    if (fill != Fill::None && amount <= 0) return;
    if (fill == Fill::Clockwise && amount < 1) return PaintClockwise(painter, rect, region, colors, amount);

    // Only this copy shrinks: at 0.25 from the left, a rectangle 200 wide keeps its first 50. The
    // full one still sets the layout of the slices.
    Rect kept = rect;
    const Vec2 size = rect.Size();
    switch (fill) {
        case Fill::FromLeft: kept.max.x = rect.min.x + size.x * amount; break;
        case Fill::FromRight: kept.min.x = rect.max.x - size.x * amount; break;
        case Fill::FromBottom: kept.max.y = rect.min.y + size.y * amount; break;
        case Fill::FromTop: kept.min.y = rect.max.y - size.y * amount; break;
        default: break;
    }
    const Insets border = sprite.Border();
    // At least 1 on each axis, because the border is divided by it.
    const Vec2 spriteSize = glm::max(sprite.Size(), Vec2(1));
    // The border is needed twice: as drawn, where borderScale counts, and as a fraction of the
    // sprite, where it doesn't. A border of 20 on a sprite 100 wide, at scale 0.5, is 10 on the
    // canvas and 0.2 in the texture.
    const Insets scaled{border.left * borderScale, border.bottom * borderScale, border.right * borderScale,
                        border.top * borderScale};
    const Insets uvBorder{border.left / spriteSize.x, border.bottom / spriteSize.y, border.right / spriteSize.x,
                          border.top / spriteSize.y};
    painter.Sliced(rect, region, scaled, uvBorder, colors, &kept);
}

Vec2 TextureImage::TextureSize() const { return texture ? Vec2(texture->Size()) : Vec2(0); }

void TextureImage::Paint(UiPainter& painter) {
    if (!texture) return;
    const Color base = color * tint;
    painter.Rectangle(Frame().LocalRect(), {texture}, {gradient.top * base, gradient.bottom * base});
}

// Copies the settings that decide the outline and leaves target and enabled alone. A later change
// to the image's settings needs another call.
void CutoutOverlay::Hole::TakeShapeOf(const Image& image) {
    sprite = image.sprite;
    borderScale = image.borderScale;
    preserveAspect = image.preserveAspect;
}

namespace {

// Where a hole's target lies, in the overlay's own space; false while it is closed.
bool HoleRect(const CutoutOverlay::Hole& hole, const GameObject& overlay, Rect& rect) {
    const UiRect* target = hole.target;
    if (!hole.enabled || !target || !target->object->IsActiveInHierarchy()) return false;
    const Rect local = target->LocalRect();
    const Mat4& toWorld = target->object->WorldMatrix();
    // Starts inside out, so that the first corner sets both ends.
    rect = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are needed, since under rotation any of them can be the outermost. The
    // result is the upright box around the target.
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point(overlay.ToLocal(Vec3(toWorld * Vec4(corner, 0, 1))));
        rect.min = glm::min(rect.min, point);
        rect.max = glm::max(rect.max, point);
    }
    if (hole.preserveAspect && hole.sprite) rect = Fitted(rect, hole.sprite.Size());
    return true;
}

}  // namespace

void CutoutOverlay::Paint(UiPainter& painter) {
    const Color sheet = color * tint;
    const UiGradient colors{gradient.top * sheet, gradient.bottom * sheet};
    const Rect whole = Frame().LocalRect();
    std::vector<Rect> holes;
    std::vector<const Hole*> shapes;
    for (const Hole* hole : {&first, &second}) {
        Rect rect;
        if (HoleRect(*hole, *object, rect)) {
            holes.push_back(rect.Intersection(whole));
            shapes.push_back(hole);
        }
    }
    // The sheet is cut into cells along the holes' edges, and the cells outside every hole are drawn.
    std::vector<float> xs{whole.min.x, whole.max.x}, ys{whole.min.y, whole.max.y};
    for (const Rect& hole : holes) {
        // Clamping keeps the cuts on the sheet. A hole from 20 to 50 on a sheet from 0 to 100
        // gives the columns 0-20, 20-50 and 50-100.
        xs.insert(xs.end(),
                  {std::clamp(hole.min.x, whole.min.x, whole.max.x), std::clamp(hole.max.x, whole.min.x, whole.max.x)});
        ys.insert(ys.end(),
                  {std::clamp(hole.min.y, whole.min.y, whole.max.y), std::clamp(hole.max.y, whole.min.y, whole.max.y)});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const TextureRegion plain{};
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const Rect cell{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            // Edges that coincide, such as a hole's edge on the sheet's, leave cells of no size.
            if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
            // Every hole edge is also a cut, so no cell straddles one: it lies wholly inside a
            // hole or wholly outside it.
            const bool open = std::ranges::any_of(holes, [&](const Rect& hole) {
                return cell.min.x >= hole.min.x && cell.max.x <= hole.max.x && cell.min.y >= hole.min.y &&
                       cell.max.y <= hole.max.y;
            });
            if (!open) painter.Sliced(whole, plain, {}, {}, colors, &cell);
        }
    }
    // Inside each hole, the sheet is what lies around the shape.
    for (size_t k = 0; k < holes.size(); ++k) {
        const Hole& hole = *shapes[k];
        if (!hole.sprite) continue;
        const Insets border = hole.sprite.Border();
        const Vec2 spriteSize = glm::max(hole.sprite.Size(), Vec2(1));
        const Insets scaled{border.left * hole.borderScale, border.bottom * hole.borderScale,
                            border.right * hole.borderScale, border.top * hole.borderScale};
        const Insets uvBorder{border.left / spriteSize.x, border.bottom / spriteSize.y, border.right / spriteSize.x,
                              border.top / spriteSize.y};
        Rect shape;
        // Asked again for the unclipped rectangle, because holes[k] was cut to the sheet and would
        // squeeze the shape of a hole that sticks out.
        HoleRect(hole, *object, shape);
        // The sheet's gradient is sampled at the shape's own edges, so the colours continue across
        // the seam. A shape from 50 to 150 on a sheet 200 high takes them at 0.25 and 0.75.
        const Color top = GradientAt(colors, (shape.max.y - whole.min.y) / std::max(whole.Size().y, 1.0f));
        const Color bottom = GradientAt(colors, (shape.min.y - whole.min.y) / std::max(whole.Size().y, 1.0f));
        painter.Sliced(shape, SpriteRegion(hole.sprite, SpriteLook::Hole), scaled, uvBorder, {top, bottom}, &holes[k]);
    }
}

bool CutoutOverlay::Covers(Vec2 screenPoint) const {
    // An open hole lets touches through over its target's whole rectangle, whatever the sprite's
    // shape. A closed hole leaves the sheet solid there.
    if (!Frame().ContainsScreenPoint(screenPoint)) return false;
    for (const Hole* hole : {&first, &second}) {
        const UiRect* target = hole->target;
        if (hole->enabled && target && target->object->IsActiveInHierarchy() &&
            target->ContainsScreenPoint(screenPoint))
            return false;
    }
    return true;
}
