// Turns a particle system up and down between two settings.
#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

class ParticleIntensityControl : public Component {
public:
    struct Settings {
        float emission = 0;            // particles a second
        float emissionByDistance = 0;  // particles a metre
        float size = 0;
    };

    // Clamped to 0..1.
    void SetIntensity(float intensity);

    Settings settingsMin;
    Settings settingsMax;
    Ref<ParticleSystem> pSystem;
};
