// Text and sprites in the world, centred on their object. Sizes are in metres, before the object's scale.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class UiPainter;

class WorldGraphic : public Renderer {
public:
    Color color = kWhite;
    // Off, it lies in its object's x-y plane and reads from -z.
    bool faceCamera = true;
    // Not hidden by solid things in front of it.
    bool onTop = false;

protected:
    // Draws in a plane whose unit is `metres` long.
    void DrawFlat(DrawList& list, float metres, const std::function<void(UiPainter&)>& paint) const;
};

// Takes the same tags as Label.
class WorldLabel : public WorldGraphic {
public:
    WorldLabel();
    ~WorldLabel() override;

    std::string text;
    float fontSize = 0.3f;
    TextAlign align = TextAlign::Center;
    Color outline = kTextOutline;

    std::string PlainText() const;
    // The block of text, in metres after the object's scale.
    Vec2 Size() const;
    void Draw(DrawList& list) const override;

private:
    const TextLayout& Layout() const;

    mutable std::unique_ptr<TextLayout> layout;
    mutable std::string laidOutText;
    mutable TextAlign laidOutAlign = TextAlign::Center;
};

// A sprite with a border is sliced, its corners scaled as its height is.
class WorldSprite : public WorldGraphic {
public:
    Sprite sprite;
    Vec2 size{1};

    void Draw(DrawList& list) const override;
};
