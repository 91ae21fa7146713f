// Where a sprite's pixels are on the GPU. The sprites share a few large pages, packed when the first one is drawn.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

enum class SpriteLook {
    Normal,
    Grey,  // for what is locked
    Hole,  // clear where the sprite is and white around it, for cutting its shape out of a sheet
};

// The whole sprite; none is plain white.
TextureRegion SpriteRegion(const Sprite& sprite, SpriteLook look = SpriteLook::Normal);
