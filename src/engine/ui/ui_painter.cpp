/*
 * Turns shapes into triangles in the painter's plane and gathers them into runs that later become
 * draw calls. Triangle and Quad apply the transform and alpha, Add rejects what can't show, and
 * RunFor picks the run; Rectangle and Sliced go through Quad, which may then call HideUnder. The
 * order of `runs` is the drawing order, so a triangle joins an older run only where that leaves
 * the overlaps unchanged. Transform, alpha and clip are read as each shape is added, so changing
 * them later doesn't affect what is already collected.
 */
#include "engine/ui/ui_painter.h"

#include <array>

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/render_stats.h"

namespace {

// How far back a triangle may look for a run to join.
constexpr size_t kRunsSearched = 12;

Rect BoundsOf(Vec2 a, Vec2 b, Vec2 c) { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Shared edges count as touching, so rectangles that merely abut also keep their drawing order in
// RunFor.
bool Touches(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 1e-3f;  // layout's rounding, far below a pixel's centre
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// Half the cross product of two sides, made positive so that the winding doesn't matter.
float Area(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2; }

// Red lands in the lowest byte and alpha in the highest, so opaque red packs to 0xFF0000FF.
// Channels are clamped first, since a value above 1 would spill into its neighbour's bits.
uint32_t Pack(Color color) {
    auto channel = [](float value, int shift) {
        return static_cast<uint32_t>(std::lround(Clamp01(value) * 255)) << shift;
    };
    return channel(color.r, 0) | channel(color.g, 8) | channel(color.b, 16) | channel(color.a, 24);
}

}  // namespace

Color GradientAt(const UiGradient& gradient, float fromBottom) {
    return LerpUnclamped(gradient.bottom, gradient.top, Clamp01(fromBottom));
}

// Searches from the newest run backwards. With runs A then B, a triangle that matches A joins it
// if B's bounds are clear of the triangle; if they touch, joining would draw it under B, so a
// third run starts. The reference holds only until the next run is pushed.
UiPainter::Run& UiPainter::RunFor(const Texture* texture, const Rect& bounds) {
    const size_t searched = std::min(runs.size(), kRunsSearched);
    for (size_t back = 0; back < searched; ++back) {
        Run& run = runs[runs.size() - 1 - back];
        // Matching comes before the overlap test: touching its own run is harmless, because
        // vertices within a run stay in the order they were added.
        if (run.texture == texture && run.clip == clip) {
            run.bounds = Union(run.bounds, bounds);
            return run;
        }
        if (Touches(run.bounds, bounds)) break;
    }
    runs.push_back({texture, clip, bounds, {}});
    return runs.back();
}

void UiPainter::Triangle(const Texture* texture, Vertex a, Vertex b, Vertex c) {
    for (Vertex* vertex : {&a, &b, &c}) {
        vertex->position = Vec2(transform * Vec4(vertex->position, 0, 1));
        vertex->color.a *= alpha;
    }
    Add(texture, a, b, c);
}

UiPainter::Run* UiPainter::Add(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    // One visible corner is enough to keep the triangle, since its colour fades across towards the
    // others.
    if (a.color.a <= 0 && b.color.a <= 0 && c.color.a <= 0) return nullptr;
    Rect bounds = BoundsOf(a.position, b.position, c.position);
    // Only bounds are compared, so a triangle that straddles the clip is stored whole, and its run
    // carries the clip along.
    if (clip && !Touches(*clip, bounds)) return nullptr;
    Run& run = RunFor(texture ? texture : &Texture::White(), bounds);
    run.vertices.insert(run.vertices.end(), {a, b, c});
    return &run;
}

void UiPainter::Quad(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    std::array<Vertex, 4> corners{a, b, c, d};
    for (Vertex& vertex : corners) {
        vertex.position = Vec2(transform * Vec4(vertex.position, 0, 1));
        vertex.color.a *= alpha;
    }
    Run* const first = Add(texture, corners[0], corners[1], corners[2]);
    Run* const run = Add(texture, corners[0], corners[2], corners[3]);
    // HideUnder spares the last six vertices of the cover, so both halves must have gone into the
    // same run. They can part when the second half touches a later run that the first half missed.
    if (!run || run != first || run->texture != &Texture::White()) return;
    if (std::ranges::any_of(corners, [](const Vertex& vertex) { return vertex.color.a < 1; })) return;
    // Square to the plane exactly when it fills its bounds.
    Rect rect = BoundsOf(corners[0].position, corners[1].position, corners[2].position);
    rect = Union(rect, BoundsOf(corners[2].position, corners[3].position, corners[0].position));
    const Vec2 size = rect.Size();
    const float area = Area(corners[0].position, corners[1].position, corners[2].position) +
                       Area(corners[0].position, corners[2].position, corners[3].position);
    // A 100 by 100 square turned by 45 degrees covers 10000 but its bounds cover about 20000, so
    // it hides nothing.
    if (std::abs(area - size.x * size.y) > 1e-3f * std::max(1.0f, size.x * size.y)) return;
    // Outside the clip the rectangle isn't painted, so what lies there must stay.
    HideUnder(*run, clip ? rect.Intersection(*clip) : rect);
}

// Packs the surviving triangles of each run towards its front, in order. A run may end up with no
// vertices but stays in the list, so the drawing methods skip empty ones. Bounds aren't shrunk;
// that can cost a later triangle an extra run but never its place in the order.
void UiPainter::HideUnder(const Run& cover, const Rect& rect) {
    // A run after the cover's touches nothing under it, or the cover would have started a run of its own.
    for (Run& run : runs) {
        // The cover's own two triangles lie inside the rectangle as well and would otherwise
        // remove themselves.
        const size_t end = &run == &cover ? run.vertices.size() - 6 : run.vertices.size();
        size_t kept = 0;
        for (size_t i = 0; i + 2 < end; i += 3) {
            Rect bounds =
                BoundsOf(run.vertices[i].position, run.vertices[i + 1].position, run.vertices[i + 2].position);
            // Only the part that the clip lets through has to be covered.
            if (run.clip) bounds = bounds.Intersection(*run.clip);
            if (Inside(bounds, rect)) continue;
            std::copy_n(run.vertices.begin() + static_cast<ptrdiff_t>(i), 3,
                        run.vertices.begin() + static_cast<ptrdiff_t>(kept));
            kept += 3;
        }
        run.vertices.erase(run.vertices.begin() + static_cast<ptrdiff_t>(kept),
                           run.vertices.begin() + static_cast<ptrdiff_t>(end));
        if (&run == &cover) return;
    }
}

void UiPainter::Rectangle(Rect local, const TextureRegion& region, UiGradient colors) {
    auto corner = [&](Vec2 fraction) {
        return Vertex{glm::mix(local.min, local.max, fraction), region.Uv(fraction), GradientAt(colors, fraction.y)};
    };
    Quad(region.texture, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void UiPainter::Sliced(Rect local, const TextureRegion& region, Insets border, Insets uvBorder, UiGradient colors,
                       const Rect* keep) {
    // The corners give way evenly when the rectangle is smaller than both of them together.
    const Vec2 size = local.Size();
    // Borders of 30 and 30 in a width of 40 give 2/3, so each shrinks to 20 and the middle column
    // has no width. The texture borders aren't squeezed, so whole corners are shown smaller.
    const float squeezeX = border.left + border.right > size.x ? size.x / (border.left + border.right) : 1;
    const float squeezeY = border.bottom + border.top > size.y ? size.y / (border.bottom + border.top) : 1;
    const float xs[] = {local.min.x, local.min.x + border.left * squeezeX, local.max.x - border.right * squeezeX,
                        local.max.x};
    const float ys[] = {local.min.y, local.min.y + border.bottom * squeezeY, local.max.y - border.top * squeezeY,
                        local.max.y};
    const float us[] = {0, uvBorder.left, 1 - uvBorder.right, 1};
    const float vs[] = {0, uvBorder.bottom, 1 - uvBorder.top, 1};
    auto vertex = [&](Vec2 position, Vec2 uv) {
        // Height is taken over the whole rectangle, not the piece, so the gradient runs on across
        // the seams and `keep` doesn't shift it.
        const float height = size.y > 0 ? (position.y - local.min.y) / size.y : 0;
        return Vertex{position, region.Uv(uv), GradientAt(colors, height)};
    };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Rect piece{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            Rect uv{{us[i], vs[j]}, {us[i + 1], vs[j + 1]}};
            if (keep) {
                const Rect kept = piece.Intersection(*keep);
                auto uvOf = [&](Vec2 point) {
                    // The floor avoids dividing by zero for a piece without width or height. A
                    // piece from 20 to 80 with u from 0.2 to 0.8, cut at 50, ends at u 0.5.
                    const Vec2 span = glm::max(piece.Size(), Vec2(1e-6f));
                    return glm::mix(uv.min, uv.max, (point - piece.min) / span);
                };
                uv = {uvOf(kept.min), uvOf(kept.max)};
                piece = kept;
            }
            // Drops the pieces that were squeezed flat or that lie outside `keep`.
            if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) continue;
            Quad(region.texture, vertex(piece.min, uv.min), vertex({piece.max.x, piece.min.y}, {uv.max.x, uv.min.y}),
                 vertex(piece.max, uv.max), vertex({piece.min.x, piece.max.y}, {uv.min.x, uv.max.y}));
        }
    }
}

// The overlay and the vertex buffer are shared by all painters, so two threads must not draw at
// once.
void UiPainter::DrawToScreen() const {
    static OverlayPainter overlay;
    static std::vector<OverlayPainter::Vertex> converted;
    const float height = static_cast<float>(Screen::Size().y);
    const Rect whole{{0, 0}, Vec2(Screen::Size())};
    for (const Run& run : runs) {
        if (run.vertices.empty()) continue;
        converted.clear();
        for (const Vertex& vertex : run.vertices)
            converted.push_back({{vertex.position.x, height - vertex.position.y}, vertex.uv, Pack(vertex.color)});
        const Rect clip = run.clip ? run.clip->Intersection(whole) : whole;
        // Flipping y swaps the ends: on a screen 1080 high, a clip from 100 to 300 becomes 780 to
        // 980.
        const Rect flipped{{clip.min.x, height - clip.max.y}, {clip.max.x, height - clip.min.y}};
        overlay.Draw(converted, *run.texture, flipped);
        RenderStats::Current().CountDraw(static_cast<int>(run.vertices.size() / 3));
    }
}

void UiPainter::AddTo(DrawList& list, const Mat4& planeToWorld, bool onTop) const {
    for (const Run& run : runs) {
        if (run.vertices.empty()) continue;
        // One centre stands for the whole run, however far apart its triangles lie.
        const Vec3 centre = planeToWorld * Vec4(run.bounds.Center(), 0, 1);
        list.BeginEffect({run.texture, false, onTop}, centre);
        for (size_t i = 0; i + 2 < run.vertices.size(); i += 3) {
            EffectVertex corners[3];
            for (int k = 0; k < 3; ++k) {
                const Vertex& vertex = run.vertices[i + k];
                corners[k] = {Vec3(planeToWorld * Vec4(vertex.position, 0, 1)), vertex.uv, vertex.color};
            }
            list.AddTriangle(corners[0], corners[1], corners[2]);
        }
    }
}
