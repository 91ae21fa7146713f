// How a particle looks at its age: colour, size and turn over its life, and the way it faces.
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/ui/sprite_atlas.h"

namespace {

// The life's share of the way along values spread evenly over it.
template <class T>
T OverLife(const std::vector<T>& values, float share) {
    if (values.empty()) return T{1};
    // With three values and a share of 0.75, place is 1.5, so the result is halfway from the
    // second to the third. At the end of life both indices are the last.
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), values.size() - 1);
    const size_t next = std::min(index + 1, values.size() - 1);
    const float between = place - static_cast<float>(index);
    if constexpr (std::is_same_v<T, Color>) {
        const Color& a = values[index];
        const Color& b = values[next];
        return {Lerp(a.r, b.r, between), Lerp(a.g, b.g, between), Lerp(a.b, b.b, between), Lerp(a.a, b.a, between)};
    } else {
        return Lerp(values[index], values[next], between);
    }
}

// A fixed look back, so the measured direction of flight does not depend on the frame rate.
constexpr float kVelocitySample = 1.0f / 60;

}  // namespace

void ParticleSystem::Draw(DrawList& list) const {
    for (const Stream& stream : streams)
        if (!stream.particles.empty()) DrawStream(list, stream);
}

void ParticleSystem::DrawStream(DrawList& list, const Stream& stream) const {
    const Emitter& emitter = *stream.emitter;
    const TextureRegion region = SpriteRegion(Sprite(emitter.sprite));
    list.BeginEffect({.texture = region.texture, .additive = emitter.glow}, object->Position());
    const EmitterPose now = CurrentPose();
    const View& view = list.view;
    for (const Particle& particle : stream.particles) {
        // Subtracted as doubles first, so that ages stay precise however long the clock has run.
        const auto age = static_cast<float>(clock - particle.birth);
        if (age < 0 || age > particle.life) continue;
        const float share = age / particle.life;
        // A local emitter's particles ride with the object as it stands now; others keep the pose
        // of their birth. Collide makes the same choice, and the two have to agree or hits would
        // not match what is seen.
        const EmitterPose& pose = emitter.local ? now : particle.pose;
        const Vec3 centre = particle.PositionAt(emitter, pose, age);

        const auto pick = [&](const std::vector<Color>& options) {
            // Four tints and a draw of 0.6 give index 2, the same in every frame.
            const size_t index =
                static_cast<size_t>(particle.Roll(ParticleTrait::Tint) * static_cast<float>(options.size()));
            return options.empty() ? kWhite : options[std::min(index, options.size() - 1)];
        };
        const Color color = OverLife(emitter.colors, share) * pick(emitter.tints) * tint;
        const float width = emitter.size.At(particle.Roll(ParticleTrait::Size)) * particle.sizeScale * pose.scale *
                            OverLife(emitter.sizes, share);
        if (width <= 0 || color.a <= 0) continue;
        const float turn = glm::radians(emitter.rotation.At(particle.Roll(ParticleTrait::Rotation)) +
                                        emitter.spin.At(particle.Roll(ParticleTrait::Spin)) * age);
        // The height swings between 1 and -1 times its size, so the sprite narrows to an edge and
        // comes back mirrored.
        const float flip = emitter.flutter > 0 ? std::cos(age * emitter.flutter) : 1;

        Vec3 right = view.right, up = view.up;
        float height = width * emitter.aspect;
        switch (emitter.facing) {
            case ParticleFacing::Camera: break;
            case ParticleFacing::Upright:
                up = kUp;
                right = Normalized(glm::cross(kUp, view.forward));
                break;
            case ParticleFacing::Ground:
                right = kRight;
                up = kForward;
                break;
            case ParticleFacing::Velocity: {
                // Both points use one pose, so a moving object adds nothing to the speed of its
                // particles.
                const Vec3 step = centre - particle.PositionAt(emitter, pose, std::max(age - kVelocitySample, 0.0f));
                const Vec3 across = glm::cross(step, view.forward);
                // There is no usable direction at birth, at rest or when flying straight along the
                // view; the camera's axes then stay.
                if (glm::length(across) > 1e-6f) {
                    up = Normalized(step);
                    right = Normalized(across);
                    // At 6 metres a second, a stretch of 0.05 adds 0.3 metres.
                    height += glm::length(step) / kVelocitySample * emitter.stretch;
                }
                break;
            }
        }
        // Velocity sprites ignore rotation and spin, which would turn them off their line of
        // flight.
        if (emitter.facing != ParticleFacing::Velocity) {
            const Vec3 turnedRight = right * std::cos(turn) + up * std::sin(turn);
            up = up * std::cos(turn) - right * std::sin(turn);
            right = turnedRight;
        }
        list.AddSprite(centre, right * (width / 2), up * (height / 2 * flip), color, region);
    }
}
