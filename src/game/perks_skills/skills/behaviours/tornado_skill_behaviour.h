// The tornado: a whirlwind rises under the enemy it was cast on, takes it up as a limp body and grinds
// it for a few seconds, then sets it down where it stood. The camera keeps the body in view meanwhile.
#pragma once

#include "engine/scene/component.h"
#include "game/perks_skills/skills/player_skill_behaviour.h"

class AudioSource;
class MultiAudioClip;
class ParticleSystem;
class PlayerController;
class PlayerDeathBehaviour;
class RigidBody;

struct TornadoSettings {
    float damagePerSecond = 20;
    float speed = 1;       // of the whirling particles
    float pointSpeed = 1;  // of the point that pulls the body round
    float attractionForce = 18000;
};

class TornadoAnimation : public Component {
public:
    float effectDuration = 5;
    float linearDrag = 5;  // on the held body: with the pull, it keeps the body within the wind
    const MultiAudioClip* loopClip = nullptr;

    Event<> OnEnd;

    void Begin(PlayerController& dealer, PlayerController& target, const TornadoSettings& settings);
    // Lets the target go at once: a living one stands again where it was lifted. Safe twice.
    void Release();
    // Ends now, as it would when its time is up.
    void Finish();
    bool IsActive() const { return isActive; }
    RigidBody* TargetBody() const { return targetBody.Get(); }
    GameObject* AttractPoint() const { return attractPoint.Get(); }

private:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // How hard the pull is, over the seconds since the start.
    static float AttractionCurve(float time);
    static float LoopVolume(float share);

    Ref<PlayerController> dealer;
    Ref<PlayerController> target;
    Ref<RigidBody> targetBody;
    Ref<GameObject> attractPoint;
    Ref<ParticleSystem> particles;
    Ref<AudioSource> loopSource;
    const PlayerDeathBehaviour* oldPlayerDeathBehaviour = nullptr;
    TornadoSettings settings;
    Vec3 position{0};
    double effectEndTime = 0;
    float elapsedTime = 0;
    float strength = 0;
    float oldDrag = 0;
    bool isActive = false;
    bool held = false;
};

class TornadoSkillBehaviour : public LeveledSkill<TornadoSettings> {
public:
    const MultiAudioClip* loopSFX = nullptr;

    void AddSkillBehaviour(PlayerController& hero) override;
    void RemoveSkillBehaviour() override;
    void UseSkill() override;
    void ResetSkill() override;
    TornadoAnimation* Tornado() const { return tornadoAnimationInstance.Get(); }

private:
    void OnDestroy() override;

    Ref<PlayerController> player;
    Ref<TornadoAnimation> tornadoAnimationInstance;
    bool isActive = false;
};
