/*
 * Runs the emitters of one effect over a clock that moves only in Step. Each emitter has a Stream
 * of particles. A step advances the clock, drops expired particles, lets EmitDue work out how many
 * new ones are owed, and then has Collide remove those that hit something. Particles are kept as a
 * birth time, a seed and a pose, so emission just records them, and both Collide and drawing ask
 * PositionAt where they are. Restart begins a new run without touching particles in the air.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/physics.h"
#include "engine/scene/roster.h"

namespace {

constexpr size_t kMostParticles = 400;  // of one emitter
// A longer move in one frame is a jump, and leaves no wake.
constexpr float kLongestStride = 4;
constexpr float kHitRadius = 0.1f;

struct ParticleSeeds {
    uint32_t next = 0;
};

// With a first rate of 10 set to 20, an emitter at 30 goes to 60. A first value of 0 gives no
// ratio, so the value stays.
float InProportion(float value, float first, float newFirst) { return first > 0 ? value * newFirst / first : value; }

}  // namespace

// Streams point into the effect's emitters, so the effect has to outlive the system unchanged.
ParticleSystem::ParticleSystem(const Effect& played) : effect(played) {
    for (const Emitter& emitter : effect.emitters)
        streams.push_back({.emitter = &emitter, .rate = emitter.rate, .perMetre = emitter.perMetre});
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : object->GetAllInChildren<ParticleSystem>())
        if (!system->isEmitting || !system->effect.loop) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : object->GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : object->GetAllInChildren<ParticleSystem>())
        for (Stream& stream : system->streams) stream.particles.clear();
}

void ParticleSystem::Emit(int count) {
    const EmitterPose pose = CurrentPose();
    for (int i = 0; i < count; ++i) Spawn(streams.front(), clock, pose);
}

int ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (const Stream& stream : streams) count += stream.particles.size();
    return static_cast<int>(count);
}

void ParticleSystem::SetRateOverTime(float perSecond) {
    // Ratios come from the effect, not from the current rates, so repeated calls do not build up
    // and a rate set to 0 can be raised again.
    for (Stream& stream : streams) stream.rate = InProportion(stream.emitter->rate, effect.emitters[0].rate, perSecond);
    // Needed where the first emitter's own rate is 0, which InProportion would leave alone.
    streams.front().rate = perSecond;
}

void ParticleSystem::SetRateOverDistance(float perMetre) {
    for (Stream& stream : streams)
        stream.perMetre = InProportion(stream.emitter->perMetre, effect.emitters[0].perMetre, perMetre);
    streams.front().perMetre = perMetre;
}

// Sizes of 1 to 3 have a middle of 2, so asking for 1 halves the particles of all emitters, from
// the next one born.
void ParticleSystem::SetStartSize(float metres) { sizeScale = metres / effect.emitters[0].size.At(0.5f); }

void ParticleSystem::SetStartLifetime(float seconds) { lifeScale = seconds / effect.emitters[0].life.At(0.5f); }

void ParticleSystem::StepAll() {
    Roster<ParticleSystem>::ForEach(
        [](ParticleSystem& system) { system.Step(Time::Delta() * system.simulationSpeed); });
}

void ParticleSystem::OnEnable() {
    Roster<ParticleSystem>::Add(this);
    lastPosition = object->Position();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    isEmitting = false;
    for (Stream& stream : streams) stream.particles.clear();
}

void ParticleSystem::Restart() {
    isEmitting = true;
    // The clock is not reset with it, since particles still in the air count their age from it.
    playTime = 0;
    lastPosition = object->Position();
    for (Stream& stream : streams) {
        stream.hasBurst = false;
        stream.owed = 0;
    }
}

void ParticleSystem::Step(float delta) {
    if (delta <= 0) return;
    // A start delay counts as emitting, so a delayed one-shot is not destroyed before it begins.
    if (!IsAlive()) {
        if (destroyWhenDone) Destroy(object);
        return;
    }
    clock += delta;
    for (Stream& stream : streams)
        std::erase_if(stream.particles,
                      [this](const Particle& particle) { return clock - particle.birth > particle.life; });

    if (isEmitting) {
        playTime += delta;
        const EmitterPose pose = CurrentPose();
        for (Stream& stream : streams) EmitDue(stream, delta, pose);
        // Moved only after all streams have measured the same stretch of path.
        lastPosition = pose.position;
        if (!effect.loop && playTime - startDelay >= effect.duration) isEmitting = false;
    }
    if (collisionMask != 0) Collide(delta);
}

void ParticleSystem::EmitDue(Stream& stream, float delta, const EmitterPose& pose) {
    const float sinceStart = playTime - startDelay - stream.emitter->delay;
    if (sinceStart <= 0) return;
    if (!std::exchange(stream.hasBurst, true))
        for (int i = 0; i < stream.emitter->burst; ++i) Spawn(stream, clock, pose);

    // A run of 1 second that reaches 1.03 in a frame of 0.05 still emits for 0.02.
    const float pastEnd = effect.loop ? 0 : std::max(playTime - startDelay - effect.duration, 0.0f);
    const float emitting = std::max(std::min(delta, sinceStart) - pastEnd, 0.0f);
    const float moved = glm::distance(lastPosition, pose.position);
    const bool jumped = moved > kLongestStride;
    stream.owed += (stream.rate * emitting + (jumped ? 0 : stream.perMetre * moved)) * rateMultiplier;

    // Spread over the frame and along the way, so that a stream has no clumps. The margin keeps
    // rounding from losing the last particle of a jet, whose count decides its damage.
    const int count = static_cast<int>(stream.owed + 1e-3f);
    stream.owed -= static_cast<float>(count);
    for (int i = count - 1; i >= 0; --i) {
        // A count of 2 gives one birth half a frame ago and one now.
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        EmitterPose onTheWay = pose;
        if (!jumped) onTheWay.position = Lerp(pose.position, lastPosition, earlier);
        Spawn(stream, clock - earlier * delta, onTheWay);
    }
}

void ParticleSystem::Spawn(Stream& stream, double birth, const EmitterPose& pose) {
    // At the limit new particles are dropped; old ones keep their place.
    if (stream.particles.size() >= kMostParticles) return;
    Particle particle{.birth = birth, .sizeScale = sizeScale, .seed = PerRun<ParticleSeeds>().next++, .pose = pose};
    particle.life = stream.emitter->life.At(particle.Roll(ParticleTrait::Life)) * lifeScale;
    if (particle.life > 0) stream.particles.push_back(particle);
}

void ParticleSystem::Collide(float delta) {
    // Reports wait until the sweep is over, as a handler may clear or emit particles, which must
    // not happen while erase_if works on them. The Ref lets the last loop skip an object that an
    // earlier handler destroyed.
    std::vector<std::pair<Ref<GameObject>, std::vector<Vec3>>> reports;
    for (Stream& stream : streams) {
        if (!stream.emitter->collides) continue;
        std::erase_if(stream.particles, [&](const Particle& particle) {
            const auto age = static_cast<float>(clock - particle.birth);
            const EmitterPose pose = stream.emitter->local ? CurrentPose() : particle.pose;
            // A particle born within this frame is swept only from its birth.
            const Vec3 from = particle.PositionAt(*stream.emitter, pose, std::max(age - delta, 0.0f));
            const Vec3 step = particle.PositionAt(*stream.emitter, pose, age) - from;
            const auto hits =
                Physics::SphereCastAll(from, kHitRadius, Normalized(step), glm::length(step), collisionMask);
            if (hits.empty()) return false;

            GameObject* struck = hits.front().collider->object;
            auto report = std::ranges::find_if(reports, [&](const auto& entry) { return entry.first == struck; });
            if (report == reports.end()) report = reports.insert(report, {struck, {}});
            report->second.push_back(hits.front().point);
            return true;
        });
    }
    for (const auto& [struck, points] : reports)
        if (struck) OnCollision(*struck, points);
}

// Scale is read from the x axis alone, without its sign.
EmitterPose ParticleSystem::CurrentPose() const {
    return {object->Position(), object->Rotation(), std::abs(object->WorldScale().x)};
}
