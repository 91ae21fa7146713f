// What lights a scene and closes off its distance: directional lights, shade, fog and sky.
#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

// Shines along its object's forward axis. The toon shader has one light: the enabled ones are averaged into it.
class Light : public Component {
public:
    Color color{1, 1, 1, 1};
    float intensity = 1;

private:
    void OnEnable() override;
};

struct Atmosphere {
    Color shade{0.68f, 0.7f, 0.86f, 1};  // multiplies what faces away from the light
    Color fogColor{0.8f, 0.9f, 1, 1};    // also the sky at the horizon
    float fogStart = 25;                 // metres ahead of the eye
    float fogEnd = 110;
    Color skyColor{0.3f, 0.6f, 1, 1};  // reached 14 degrees above the horizon

    // The running game's.
    static Atmosphere& Current();
};
