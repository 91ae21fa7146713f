// Code that rides on one state of one animator.
#pragma once

#include "engine/base/object.h"

class Animator;

struct AnimatorStateInfo {
    int pathHash = 0;          // names the state; 0 is no state
    float normalizedTime = 0;  // the whole part counts loops
};

// Every enter gets exactly one exit. In a transition the new state is entered at once and the old one
// left when the blend ends; in each step the new state's update comes last.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};
