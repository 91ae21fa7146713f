// The running state of one animator's graph: parameter values, the state it is in, and the one it
// is blending away from. It decides; the animator calls the behaviours and poses the bones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_graph.h"

class AnimatorMachine {
public:
    struct Playing {
        int state = -1;  // -1 is none
        float normalizedTime = 0;
        float previousTime = 0;  // at the step before, for events
    };

    explicit AnimatorMachine(const AnimatorGraph& graph);

    // The index of the parameter; throws if the graph lacks it.
    int Parameter(uint32_t hash) const;
    // The seconds that one pass of the motion takes with the values now set.
    float Length(const Motion& motion) const;
    // Each clip of the motion that counts now, with its weight.
    void Weigh(const Motion& motion, float weight, std::vector<std::pair<const AnimationClip*, float>>& clips) const;
    // How fast the state's time runs, as a factor.
    float Rate(const AnimatorState& state) const;

    // The transition to take now, if any: one asked for by CrossFade, then any state's, then the
    // current state's own. Uses up its triggers.
    std::optional<Transition> NextTransition();

    const AnimatorGraph& graph;
    std::vector<float> values;
    std::vector<float> velocities;  // of damped floats
    Playing current, leaving;
    float blendTime = 0, blendDuration = 0;  // seconds; leaving is empty when not blending
    std::optional<Transition> requested;

private:
    bool Holds(const Transition& transition, const Playing& from) const;
};
