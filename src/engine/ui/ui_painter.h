// Collects what the interface draws as textured triangles, and hands them on in as few runs as it can: a triangle
// joins an earlier run of its texture and clip when nothing drawn since lies under it. What a plain opaque rectangle
// drawn later hides wholly is dropped, since drawing on the processor pays for every pixel, however often covered.
//
//     painter.transform = rect.object->WorldMatrix();
//     painter.Rectangle(rect.LocalRect(), region, {kWhite, kWhite});
#pragma once

#include <optional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

class DrawList;

class UiPainter {
public:
    // Positions are in the space that `transform` takes to the painter's plane (screen pixels, y up, for a canvas).
    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};
        Color color = kWhite;
    };

    // One draw call's worth.
    struct Run {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        Rect bounds;
        std::vector<Vertex> vertices;  // in threes, in the plane
    };

    Mat4 transform{1};
    // Multiplies the alpha of everything added.
    float alpha = 1;
    // In the plane; nothing outside it is drawn.
    std::optional<Rect> clip;

    void Triangle(const Texture* texture, Vertex a, Vertex b, Vertex c);
    // Corners in order round. Plain, opaque and square to the plane, it hides what lies wholly under it.
    void Quad(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // The region stretched over the rectangle, its colour running from the top edge to the bottom one.
    void Rectangle(Rect local, const TextureRegion& region, UiGradient colors);
    // Nine pieces: the border's corners keep their size (in local units) and the middle stretches. Only the part
    // inside `keep` is drawn, if it is given.
    void Sliced(Rect local, const TextureRegion& region, Insets border, Insets uvBorder, UiGradient colors,
                const Rect* keep = nullptr);

    const std::vector<Run>& Runs() const { return runs; }
    bool IsEmpty() const { return runs.empty(); }
    void Clear() { runs.clear(); }

    // Draws the runs over the viewport, whose pixels the plane is.
    void DrawToScreen() const;
    // Adds the runs to a camera's list as effect geometry, through a plane-to-world matrix.
    void AddTo(DrawList& list, const Mat4& planeToWorld, bool onTop) const;

private:
    Run& RunFor(const Texture* texture, const Rect& bounds);
    // In the plane, with the alpha applied. The run that took it, if any.
    Run* Add(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);
    // Drops the triangles before the run's last two that lie wholly inside the rectangle.
    void HideUnder(const Run& cover, const Rect& rect);

    std::vector<Run> runs;
};

// The colour at a height between the top and the bottom of a rectangle, times the base.
Color GradientAt(const UiGradient& gradient, float fromBottom);
