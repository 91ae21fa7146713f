// Pictures on a canvas.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

class Texture;

// With no sprite it is a plain rectangle. A sprite that has a border is sliced: its corners keep their size.
class Image : public Graphic {
public:
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    Sprite sprite;
    // The size of a sliced sprite's corners, relative to the drawing.
    float borderScale = 1;
    bool preserveAspect = false;
    Fill fill = Fill::None;
    float fillAmount = 1;

    // Gives the rectangle the sprite's own size.
    void SetNativeSize();
    void Paint(UiPainter& painter) override;
};

// Shows what a camera draws into a texture.
class TextureImage : public Graphic {
public:
    const Texture* texture = nullptr;

    // Zero with no texture.
    Vec2 TextureSize() const;
    void Paint(UiPainter& painter) override;
};

// A sheet of its colour with holes in it, through which touches pass.
class CutoutOverlay : public Graphic {
public:
    // Follows its target every frame, and is closed while that is missing or inactive.
    struct Hole {
        Ref<UiRect> target;
        bool enabled = true;
        Sprite sprite;  // its shape; none is a rectangle
        float borderScale = 1;
        bool preserveAspect = false;

        void TakeShapeOf(const Image& image);
    };

    CutoutOverlay() { takesTouches = true; }

    Hole first, second;

    void Paint(UiPainter& painter) override;
    bool Covers(Vec2 screenPoint) const override;
};
