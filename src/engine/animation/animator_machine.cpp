/*
 * Decides from the parameter values which state comes next and how much each clip of a motion
 * counts. The animator moves the times on, using Length and Rate, and asks NextTransition once a
 * step; Weigh serves events, posing and Length alike. Changes made to the values between steps are
 * what conditions see next.
 */
#include "engine/animation/animator_machine.h"

#include <fmt/format.h>

#include <stdexcept>

AnimatorMachine::AnimatorMachine(const AnimatorGraph& graph) : graph(graph) {
    // Values stand in the graph's order of parameters, so an index found in the graph serves here
    // too.
    for (const AnimatorParameter& parameter : graph.parameters) values.push_back(parameter.initial);
    velocities.assign(values.size(), 0);
}

int AnimatorMachine::Parameter(uint32_t hash) const {
    const int index = graph.FindParameter(hash);
    if (index < 0) throw std::out_of_range(fmt::format("the animator \"{}\" has no parameter {}", graph.name, hash));
    return index;
}

void AnimatorMachine::Weigh(const Motion& motion, float weight,
                            std::vector<std::pair<const AnimationClip*, float>>& clips) const {
    if (motion.clip) {
        if (weight > 0) clips.emplace_back(motion.clip, weight);
        return;
    }
    // A motion without a clip needs at least one blend point and a valid parameter, as neither is
    // checked here.
    const auto& blend = motion.blend;
    const float value = values[motion.parameter];
    if (value <= blend.front().threshold) return Weigh(blend.front().motion, weight, clips);
    if (value >= blend.back().threshold) return Weigh(blend.back().motion, weight, clips);
    for (size_t i = 1; i < blend.size(); ++i) {
        if (value > blend[i].threshold) continue;
        // The first threshold not below the value closes the span. With thresholds 0 and 2 and a
        // value of 0.5, t is 0.25, so a weight of 1 splits into 0.75 and 0.25. A point may itself
        // be a blend, which splits its share further.
        const float t = InverseLerp(blend[i - 1].threshold, blend[i].threshold, value);
        Weigh(blend[i - 1].motion, weight * (1 - t), clips);
        Weigh(blend[i].motion, weight * t, clips);
        return;
    }
}

float AnimatorMachine::Length(const Motion& motion) const {
    if (motion.clip) return motion.clip->length;
    std::vector<std::pair<const AnimationClip*, float>> clips;
    Weigh(motion, 1, clips);
    float length = 0;
    for (const auto& [clip, weight] : clips) length += clip->length * weight;
    // AdvanceTime divides by this, so a blend never gives 0. Clips of 1 s and 2 s weighted 0.75
    // and 0.25 give 1.25 s.
    return std::max(length, 1e-3f);
}

float AnimatorMachine::Rate(const AnimatorState& state) const {
    return state.speed * (state.speedParameter >= 0 ? values[state.speedParameter] : 1);
}

bool AnimatorMachine::Holds(const Transition& transition, const Playing& from) const {
    // The time is not wrapped, so in a loop an exit time of 0.9 holds from 0.9 onwards, not just
    // near the end of each pass.
    if (transition.exitTime && from.normalizedTime < *transition.exitTime) return false;
    for (const Condition& condition : transition.conditions) {
        const float value = values[condition.parameter];
        switch (condition.test) {
            case Condition::Test::Equal:
                if (value != condition.value) return false;
                break;
            case Condition::Test::NotEqual:
                if (value == condition.value) return false;
                break;
            case Condition::Test::Greater:
                if (!(value > condition.value)) return false;
                break;
            case Condition::Test::Less:
                if (!(value < condition.value)) return false;
                break;
        }
    }
    return true;
}

std::optional<Transition> AnimatorMachine::NextTransition() {
    // A request skips the conditions and `exceptFrom`, and leaves set triggers untouched.
    if (requested) return std::exchange(requested, std::nullopt);
    const Transition* chosen = nullptr;
    for (const Transition& transition : graph.anyState) {
        // Without this, a condition that stays true would restart the state at every step.
        if (transition.to == current.state && !transition.toSelf) continue;
        if (std::ranges::find(transition.exceptFrom, current.state) != transition.exceptFrom.end()) continue;
        if (Holds(transition, current)) {
            chosen = &transition;
            break;
        }
    }
    if (!chosen) {
        for (const Transition& transition : graph.states[current.state].transitions) {
            if (Holds(transition, current)) {
                chosen = &transition;
                break;
            }
        }
    }
    if (!chosen) return std::nullopt;
    // Only the chosen transition's triggers are reset; others stay set for a later step.
    for (const Condition& condition : chosen->conditions)
        if (graph.parameters[condition.parameter].type == ParameterType::Trigger) values[condition.parameter] = 0;
    return *chosen;
}
