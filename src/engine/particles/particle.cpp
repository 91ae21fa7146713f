/*
 * Works out where a particle is at a given age straight from its seed and its emitter, with no
 * stored motion. Roll hashes the seed into fixed draws, the two helpers turn those into a launch
 * direction and a start point, and PositionAt adds drift, drag, orbit and gravity.
 */
#include "engine/particles/particle.h"

namespace {

constexpr float kRestingHeight = 0.05f;

Vec3 LaunchDirection(const Particle& particle, const Emitter& emitter) {
    const float along = particle.Roll(ParticleTrait::Along);
    float height = 0;
    switch (emitter.shape) {
        case EmitterShape::Sphere: height = 2 * along - 1; break;
        case EmitterShape::Dome: height = Lerp(0.25f, 1, along); break;
        case EmitterShape::Ring: break;
        case EmitterShape::Cone: height = Lerp(1, std::cos(glm::radians(emitter.angle)), along); break;
    }
    const float around = 2 * kPi * particle.Roll(ParticleTrait::Around);
    const float reach = std::sqrt(std::max(1 - height * height, 0.0f));
    const Vec3 direction(reach * std::cos(around), height, reach * std::sin(around));
    return emitter.shape == EmitterShape::Cone ? FromToRotation(kUp, emitter.direction) * direction : direction;
}

Vec3 StartPoint(const Particle& particle, const Emitter& emitter, Vec3 direction) {
    const Vec3 inBox(particle.Roll(ParticleTrait::X), particle.Roll(ParticleTrait::Y), particle.Roll(ParticleTrait::Z));
    const float depth = emitter.shape == EmitterShape::Ring ? 1 : std::sqrt(particle.Roll(ParticleTrait::Depth));
    return emitter.offset + direction * emitter.radius * depth + (inBox - 0.5f) * emitter.box;
}

}  // namespace

float Particle::Roll(ParticleTrait trait) const {
    // Sixteen slots a seed keep the traits apart; a seventeenth trait would share its draw with
    // the next seed's first.
    uint32_t bits = seed * 16 + static_cast<uint32_t>(trait) + 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // The top 24 bits fit a float exactly, so the result can reach 0 but never 1.
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

Vec3 Particle::PositionAt(const Emitter& emitter, const EmitterPose& from, float age) const {
    // How far a unit launch speed, and a unit pull, have carried it against the drag.
    const bool dragged = emitter.drag > 0;
    // With drag 2 at age 1, coasted is about 0.43 instead of 1, and fallen about 0.28 instead of
    // 0.5.
    const float coasted = dragged ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    const float fallen = dragged ? (age - coasted) / emitter.drag : age * age / 2;

    const Vec3 direction = LaunchDirection(*this, emitter);
    Vec3 local = StartPoint(*this, emitter, direction) + emitter.drift * age +
                 direction * emitter.speed.At(Roll(ParticleTrait::Speed)) * coasted;
    if (emitter.orbit != 0) local = AngleAxis(emitter.orbit * age, kUp) * local;

    Vec3 world = from.position + (from.rotation * local - kUp * emitter.gravity * fallen) * from.scale;
    // The floor is world height 0, or the emitter's own height if that is lower: from y = -3,
    // particles rest at -2.95.
    if (emitter.floor) world.y = std::max(world.y, std::min(kRestingHeight, from.position.y + kRestingHeight));
    return world;
}
