// Plays one Effect at its object, in game time. Sizes and speeds follow the object's scale.
// See effects.h for the usual ways to make one.
#pragma once

#include <span>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/render/renderer.h"

// It draws its own particles, each emitter's as one run of sprites.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(const Effect& played);

    // These three also reach the systems on active objects below this one.
    // Play starts from the beginning, unless the effect loops and is already playing.
    void Play();
    // Stops emitting; what is in the air lives on.
    void Stop();
    void Clear();
    // Extra particles from the first emitter, playing or not.
    void Emit(int count = 1);

    bool IsEmitting() const { return isEmitting; }
    // Emitting, or with particles left.
    bool IsAlive() const { return isEmitting || ParticleCount() > 0; }
    int ParticleCount() const;
    float Duration() const { return effect.duration; }

    // Each of these is the first emitter's value; the others keep their proportion to it.
    float RateOverTime() const { return streams.front().rate; }
    void SetRateOverTime(float perSecond);
    void SetRateOverDistance(float perMetre);
    void SetStartSize(float metres);
    void SetStartLifetime(float seconds);

    bool playOnEnable = true;
    bool destroyWhenDone = false;
    float startDelay = 0;  // read while playing, so it may be set just after the start
    float simulationSpeed = 1;
    float rateMultiplier = 1;
    Color tint;

    // What the particles of a colliding emitter die on. One report for each object in a frame, with
    // the points where it was hit.
    LayerMask collisionMask = 0;
    Event<GameObject&, std::span<const Vec3>> OnCollision;

    // For the frame loop.
    static void StepAll();
    void Draw(DrawList& list) const override;

private:
    // One emitter's running state.
    struct Stream {
        const Emitter* emitter = nullptr;
        float rate = 0;
        float perMetre = 0;
        float owed = 0;  // the fraction of a particle carried to the next frame
        bool hasBurst = false;
        std::vector<Particle> particles{};
    };

    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Step(float delta);
    void EmitDue(Stream& stream, float delta, const EmitterPose& pose);
    void Spawn(Stream& stream, double birth, const EmitterPose& pose);
    void Collide(float delta);
    EmitterPose CurrentPose() const;
    void DrawStream(DrawList& list, const Stream& stream) const;

    const Effect& effect;
    std::vector<Stream> streams;
    bool isEmitting = false;
    double clock = 0;
    float playTime = 0;
    float sizeScale = 1;
    float lifeScale = 1;
    Vec3 lastPosition{0};
};
