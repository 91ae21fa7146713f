// Colours in the forms that shaders and vertex buffers take.
#pragma once

#include <array>

#include "engine/base/maths.h"

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 Rgba(Color color) { return {color.r, color.g, color.b, color.a}; }

inline std::array<uint8_t, 4> PackColor(Vec4 color) {
    const glm::u8vec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}
