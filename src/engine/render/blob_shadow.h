// A soft dark spot on the ground (y = 0) under its object, which shrinks and fades as the object rises.
#pragma once

#include "engine/render/renderer.h"

class BlobShadow : public Renderer {
public:
    Vec2 radii{0.6f};  // along the world's x and z, times the object's scale
    float strength = 0.38f;
    float restHeight = 0;  // of the object when it stands on the ground, such as a pelvis

    explicit BlobShadow(float radius = 0.6f);

    void Draw(DrawList& list) const override;
};
