// A small ally that hovers beside its owner's head and fires volleys while the fight is on.
#pragma once

#include "game/core/messages/fight_messages.h"

class ParticleSystem;

// Times are seconds of game time.
class DefendDrone : public Component {
public:
    float moveTime = 0.5f;
    Vec3 offsetOnOwner{0.5f, 0.3f, -0.1f};  // from the head, along the world's axes
    Ref<GameObject> fireOrigin;
    std::vector<Ref<ParticleSystem>> fireParticles;  // each emits one particle a shot
    Template<> impactEffectPrefab;
    const MultiAudioClip* fireSFX = nullptr;
    float gunFireInterval = 0.1f;
    int bullets = 5;
    float attackInterval = 5;  // from the start of one volley to the start of the next
    float startAttackDelay = 1;
    float damage = 10;
    DamageFlags damageFlags = DamageFlags::None;

    void Activate(PlayerController* newOwner, GameMessages::FightingStateChange currentState);
    void Reload() { bulletsCount = bullets; }
    PlayerController* GetTarget() const;

private:
    void Wake() override;
    void Update() override;
    void OnFightingStateChange(GameMessages::FightingStateChange change);
    void Fire();
    void ShootAt(PlayerController& target);

    Ref<PlayerController> owner;
    GameMessages::FightingStateChange fightingState;
    Vec3 velocity{0};
    double nextAttackTime = 0;
    double nextFireTime = 0;
    int bulletsCount = 0;
    bool isFire = false;
};
