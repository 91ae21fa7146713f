// The game's one bold font, through FreeType: advances for measuring, and letters rasterised on demand into one
// texture for drawing.
#pragma once

#include "engine/render/texture.h"

namespace Font {

// Fractions of the size in which the text is set.
struct Metrics {
    float ascent = 0.8f;
    float descent = 0.2f;  // below the baseline, positive
    float lineHeight = 1.1f;
};
const Metrics& Lines();
// How far a letter moves the pen, and the kerning between two, as fractions of the size.
float Advance(char32_t code);
float Kerning(char32_t left, char32_t right);

// A letter drawn at a size in pixels, or its outline. The region is empty for a letter with no ink.
struct Raster {
    TextureRegion region;
    Vec2 offset{0};  // of its top left from the pen, in pixels, y up
    Vec2 size{0};    // in pixels
    float pixelSize = 0;
};
Raster Rasterise(char32_t code, float pixelSize, bool outline);

// The outline's width as a fraction of the size.
inline constexpr float kOutlineWidth = 0.085f;

}  // namespace Font
