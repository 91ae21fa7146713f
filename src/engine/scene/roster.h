// The running components of one kind, for the engine system that steps or draws them.
//
//     void OnEnable() override { Roster<Animator>::Add(this); }
//     Roster<Animator>::ForEach([](Animator& animator) { animator.Step(); });
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/base/per_run.h"

// A component drops out by itself when it is disabled or destroyed.
template <class T>
class Roster {
public:
    static void Add(T* component) {
        Roster& roster = PerRun<Roster>();
        roster.Prune();
        if (std::ranges::find(roster.members, component, &Ref<T>::Get) == roster.members.end())
            roster.members.emplace_back(component);
    }

    // In the order of enabling. The visitor may enable, disable and destroy; what it throws is logged.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        Roster& roster = PerRun<Roster>();
        roster.Prune();
        ++roster.walks;
        for (size_t i = 0, count = roster.members.size(); i < count; ++i) {
            T* member = roster.members[i];
            if (member && member->IsActiveAndEnabled()) Guarded([&] { visit(*member); });
        }
        --roster.walks;
    }

private:
    void Prune() {
        if (walks == 0) std::erase_if(members, [](T* member) { return !member || !member->IsActiveAndEnabled(); });
    }

    std::vector<Ref<T>> members;
    int walks = 0;
};
