// An enemy's fatal weakness: the first hit of one type starts a death animation, at the end of which
// the enemy vanishes and dies.
#pragma once

#include <string>

#include "game/core/messages/fight_messages.h"

class Animator;
class Collider;
class ParticleSystem;

class DamageEffectDeathTrigger : public Component {
public:
    DamageType damageType = DamageType::Fire;
    Ref<PlayerController> playerController;
    std::string trigger = "Custom 1 Pyromant Death";
    Ref<Animator> animator;
    float deathDelay = 2;  // real seconds
    std::vector<Ref<GameObject>> deactivatingObjects;
    Ref<ParticleSystem> deathParticles;
    Ref<Collider> deactivatingCollider;
    const MultiAudioClip* deathSFX = nullptr;
    const MultiAudioClip* deathStartSFX = nullptr;

private:
    void Start() override;
    void OnDamageResult(const GameMessages::DamageResult& result);
    void Death();

    bool isRun = false;
};
