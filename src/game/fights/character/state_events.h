// Tells whoever listens when the animator enters and leaves one state. The controller hangs its attack,
// critical-attack and cast bookkeeping on these, chosen by tag.
#pragma once

#include <string>

#include "engine/animation/animator.h"

class StateEvents : public StateBehaviour {
public:
    Event<const AnimatorStateInfo&> OnStateEnterEvent;
    Event<const AnimatorStateInfo&> OnStateExitEvent;
    std::string stateTag;

    bool InState() const { return inState; }

    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
        inState = true;
        OnStateEnterEvent(state);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override {
        inState = false;
        OnStateExitEvent(state);
    }

private:
    bool inState = false;
};

// Opens the weapon's damage window and the combo gate at set points of an attack. Times are the
// state's normalized time, and both ends of each window are excluded.
class AttackState : public StateBehaviour {
public:
    static constexpr const char* kCanDealDamage = "CanDealDamage";
    static constexpr const char* kCanNextAttack = "CanNextAttack";

    Vec2 CanTransitionAttackRange{0.5f, 1};
    Vec2 CanAttackRange{0.3f, 0.8f};

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override { Gate(animator, state); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override { Gate(animator, state); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetBool(kCanDealDamage, true);
        animator.SetBool(kCanNextAttack, true);
    }

private:
    static bool Inside(Vec2 range, float t) { return t > range.x && t < range.y; }

    void Gate(Animator& animator, const AnimatorStateInfo& state) const {
        animator.SetBool(kCanDealDamage, Inside(CanAttackRange, state.normalizedTime));
        animator.SetBool(kCanNextAttack, Inside(CanTransitionAttackRange, state.normalizedTime));
    }
};
