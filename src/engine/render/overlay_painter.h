// Draws ready-made triangles over everything else, for the debug console. Positions are in viewport
// pixels from the top left.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gpu/shader.h"

class Texture;

class OverlayPainter {
public:
    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};
        uint32_t color = 0;  // red in the lowest byte; straight alpha
    };

    void Draw(const std::vector<Vertex>& triangles, const Texture& texture, Rect clip);

private:
    Shader shader{"overlay"};
    GpuObject vertexArray;
    GpuObject buffer;
};
