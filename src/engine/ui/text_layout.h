// Rich text, measured and placed in layout units. Measuring needs the font file but no screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class UiPainter;

struct TextLayout {
    struct Glyph {
        char32_t code = 0;
        Vec2 origin{0};  // on the baseline, from the block's top left, y up
        Color color = kWhite;
    };
    struct InlineSprite {
        Sprite sprite;
        Rect rect;
    };

    float fontSize = 0;
    Vec2 size{0};  // of the block: the widest line, and every line's height
    std::vector<Glyph> glyphs;
    std::vector<InlineSprite> sprites;
    int lineCount = 0;
};

// `wrapWidth` 0 keeps each line whole. Lines are aligned within the block, which is at least wrapWidth wide.
TextLayout LayOutText(std::string_view text, float fontSize, float wrapWidth, TextAlign align);
// The text as the player reads it: tags gone, sprites as nothing.
std::string StripTags(std::string_view text);

// Draws a laid-out block with its top left at `topLeft`: outlines under every letter, then the letters.
// `tint` multiplies every colour; the gradient runs from `top` to `bottom` in local units.
void PaintText(UiPainter& painter, const TextLayout& layout, Vec2 topLeft, Color tint, Color outline,
               const UiGradient& gradient, float top, float bottom, float pixelsPerUnit);
