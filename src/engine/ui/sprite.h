// A picture for the interface, by name. Holding and measuring one needs no screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/maths.h"

class DataNode;

// Widths along the four edges of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Insets All(float width) { return {width, width, width, width}; }
};

// "icons/money" is assets/sprites/icons/money.svg; "model:stone_axe" is rendered from that model.
class Sprite {
public:
    Sprite() = default;
    // An empty name gives no sprite. Throws if there is no such file.
    explicit Sprite(std::string_view name);

    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    // In layout units: the width and height of the drawing.
    Vec2 Size() const;
    // What a sliced image does not stretch, from assets/sprites/borders.json.
    Insets Border() const;
    // The model of a "model:" sprite; otherwise empty.
    std::string_view Model() const;

private:
    friend struct SpriteAtlas;
    struct Record;
    const Record* record = nullptr;
};

void ReadValue(const DataNode& node, Sprite& sprite);
