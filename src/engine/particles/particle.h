// One particle. Its whole flight follows from how it was born, so nothing is stepped: a particle
// that is never drawn costs no more than this record.
#pragma once

#include <cstdint>

#include "engine/particles/effect.h"

// Where an emitter stands.
struct EmitterPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
};

// The independent draws of one particle.
enum class ParticleTrait : uint32_t { Life, Speed, Size, Tint, Rotation, Spin, Around, Along, Depth, X, Y, Z };

struct Particle {
    double birth = 0;
    float life = 0;
    float sizeScale = 1;
    uint32_t seed = 0;
    EmitterPose pose;

    // 0 to 1, and the same every time. The game's random generator is never touched.
    float Roll(ParticleTrait trait) const;
    // In the world, for an emitter standing at `from`.
    Vec3 PositionAt(const Emitter& emitter, const EmitterPose& from, float age) const;
};
