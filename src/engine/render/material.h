// How one renderer shades its mesh. Every renderer has its own, so changing it touches no other copy.
#pragma once

#include "engine/base/maths.h"
#include "engine/render/texture.h"

enum class Shading {
    Toon,      // lit and fogged; see-through when its alpha is below 1
    Unlit,     // the mesh's own colours and alphas times the base map; batched with effects, so keep the mesh small
    Additive,  // like Unlit, but adds its light to what is behind
};

struct Material {
    Shading shading = Shading::Toon;
    Color tint{1, 1, 1, 1};
    float alpha = 1;
    // Stretched over the mesh's x-y bounds, upright as seen from -z. Toon shading ignores it.
    TextureRegion baseMap;

    // The rest is for Toon shading. The flash is laid over the result by its alpha.
    Color flash{1, 1, 1, 0};
    // Added, times its alpha, where the surface turns from the eye: from none at rimMin to all at rimMax, on a scale
    // where 0 faces the eye and 1 is edge-on.
    Color rimColor{1, 0.97f, 0.88f, 0.16f};
    float rimMin = 0.62f;
    float rimMax = 0.7f;
    float fog = 1;  // how much of the scene's fog it takes
    // Lit by a fixed lamp that moves with the camera, whatever the hour: for the board, menus and icons.
    bool studioLight = false;
};
