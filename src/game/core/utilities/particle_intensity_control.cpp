/*
 * Blends both emission rates and the start size between the two settings, so rates of 10 and 50
 * give 20 at intensity 0.25; pSystem must be set first.
 */
#include "game/core/utilities/particle_intensity_control.h"

#include "engine/particles/particle_system.h"

void ParticleIntensityControl::SetIntensity(float intensity) {
    pSystem->SetRateOverTime(Lerp(settingsMin.emission, settingsMax.emission, intensity));
    pSystem->SetRateOverDistance(Lerp(settingsMin.emissionByDistance, settingsMax.emissionByDistance, intensity));
    pSystem->SetStartSize(Lerp(settingsMin.size, settingsMax.size, intensity));
}
