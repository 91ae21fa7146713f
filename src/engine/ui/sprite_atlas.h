// Where a sprite's pixels are on the GPU. The sprites share a few large pages, packed when the first one is drawn;
// each picture is decoded and sent when it is itself first drawn.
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

// How many times the sprite's picture has been read for its page: not before it is drawn, then once, and again only
// when the page goes up anew (at another scale, or on a new GL context).
int DecodedTimes(const Sprite& sprite);
