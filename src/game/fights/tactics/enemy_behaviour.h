// A tactic: decides when an enemy attacks and blocks. The asset holds the timings; each enemy's
// PlayerAI runs a private copy of it. All times are seconds of game time.
#pragma once

#include <memory>

#include "engine/base/event.h"

class PlayerController;

class EnemyBehaviour : public Object {
public:
    Event<> OnAttack;
    Event<bool> OnBlock;

    virtual std::unique_ptr<EnemyBehaviour> Clone() const = 0;

    void Init(PlayerController& controller);
    void DestroyBehaviour() { OnDestroyBehaviour(); }

    // Every frame while the AI runs.
    virtual void Update() = 0;
    virtual void OnEnableAI() = 0;
    virtual void OnDisableAI() {}

protected:
    virtual void OnInit() {}
    virtual void OnDestroyBehaviour() {}

    void Attack() { OnAttack(); }
    void Block(bool blocking) { OnBlock(blocking); }

    Ref<PlayerController> playerController;
};
