// How a character dies. These are assets; each controller runs a private copy of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"

class PlayerController;

class PlayerDeathBehaviour : public Object {
public:
    virtual std::shared_ptr<PlayerDeathBehaviour> Clone() const = 0;

    void Init(PlayerController& controller);
    // Every frame, dead or alive.
    virtual void Update() {}
    virtual void RunDeath() = 0;
    virtual void Revive() = 0;

protected:
    Ref<PlayerController> playerController;
};

// Plays an animation and may ask for the finishing move. There is no coming back: Revive throws.
class PlayerAnimationDeath : public PlayerDeathBehaviour {
public:
    std::string deathTriggerName;
    bool requestFatality = false;

    std::shared_ptr<PlayerDeathBehaviour> Clone() const override;
    void RunDeath() override;
    void Revive() override;
};

// Goes limp and is thrown the way the killing blow went.
class PlayerRagdollDeath : public PlayerDeathBehaviour {
public:
    float critKillForce = 0;   // newtons, for one physics step
    bool destroyAfter = true;  // the whole character goes a few seconds later

    std::shared_ptr<PlayerDeathBehaviour> Clone() const override;
    void Update() override;
    void RunDeath() override;
    void Revive() override;

private:
    bool waitActiveBody = false;
};
