// The skills that strike the enemy they are cast on: the ice prison, which freezes it and wears it
// down, and the asteroid, which falls on it. Each effect runs on an object of its own in the world,
// which ends by itself and lets its target go, whatever happens to the skill or the target.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/perks_skills/skills/player_skill_behaviour.h"

class AudioSource;
class DamageProcessorMultiplier;
class MeshRenderer;
class MultiAudioClip;
class ParticleSystem;
class PlayerController;

struct IcePrisonSettings {
    float prisonTime = 3;
    float damagePerSecond = 10;
    float damageMultiplier = 2;  // on the hero's blows while it is frozen
};

class IcePrisonAnimation : public Component {
public:
    float impactDelay = 0.33f;
    std::string prisonModel = "skill_ice_prison";
    const MultiAudioClip* destroySFX = nullptr;

    Event<> OnEnd;

    void Begin(PlayerController& dealer, PlayerController& target, const IcePrisonSettings& settings);
    // Thaws the target; safe before the freeze took hold, and twice.
    void Release();
    bool Frozen() const { return frozen; }

private:
    void Update() override;
    void OnDestroy() override;
    void Freeze();
    void ShatterOnDeath(PlayerController& corpse);

    Ref<PlayerController> dealer;
    Ref<PlayerController> target;
    Ref<DamageProcessorMultiplier> damageProcessor;
    Ref<GameObject> crystals;
    std::vector<std::pair<Ref<MeshRenderer>, Color>> tinted;  // and the flash each had before
    IcePrisonSettings settings;
    double effectEndTime = 0;
    float strength = 0;
    bool frozen = false;
    bool released = false;
    bool inert = false;  // its foe died frozen
};

class IcePrisonSkillBehaviour : public LeveledSkill<IcePrisonSettings> {
public:
    const MultiAudioClip* destroySFX = nullptr;

    void AddSkillBehaviour(PlayerController& hero) override;
    void RemoveSkillBehaviour() override;
    void UseSkill() override;
    void ResetSkill() override { SkillEnded(); }
    IcePrisonAnimation* Prison() const { return icePrisonInstance.Get(); }

private:
    void OnDestroy() override;

    Ref<PlayerController> player;
    Ref<IcePrisonAnimation> icePrisonInstance;
};

struct AsteroidSettings {
    float duration = 1.2f;  // of the fall
    float baseDamage = 60;
    float effectsScale = 1;
};

class AsteroidAnimation : public Component {
public:
    const MultiAudioClip* explosionSFX = nullptr;
    const MultiAudioClip* flySFX = nullptr;  // the roar of the flight, looped until it lands
    // From the target: high up beyond it, so that the rock crosses the sky into view.
    Vec3 startOffset{-1.5f, 5.5f, 3.2f};
    float flightScale = 2.5f;
    std::string rockModel = "skill_asteroid";
    float rotationSpeed = 540;  // degrees a second

    Event<> OnEnd;

    void Begin(PlayerController& dealer, PlayerController& target, const AsteroidSettings& settings);
    // How loud the flight is at a share of its way down.
    static float FlightVolume(float share);

private:
    void Update() override;

    Ref<PlayerController> dealer;
    Ref<PlayerController> target;  // only the one it was cast on
    AsteroidSettings settings;
    Ref<GameObject> rock;
    Ref<AudioSource> flySource;
    Vec3 start{0}, end{0};
    Vec3 rotationAxis{1, 0, 0};
    float elapsedTime = 0;
    float damage = 0;
    bool isAnimating = false;
};

class AsteroidSkillBehaviour : public LeveledSkill<AsteroidSettings> {
public:
    const MultiAudioClip* explosionSFX = nullptr;
    const MultiAudioClip* loopSFX = nullptr;

    void AddSkillBehaviour(PlayerController& hero) override;
    void RemoveSkillBehaviour() override;
    void UseSkill() override;
    void ResetSkill() override;

private:
    Ref<PlayerController> player;
    Ref<AsteroidAnimation> asteroidInstance;
    bool isActive = false;
};
