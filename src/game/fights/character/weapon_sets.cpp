/*
 * Checks an animator graph against kWeaponSets and throws std::runtime_error, naming the graph, at
 * the first mismatch.
 */
#include "game/fights/character/weapon_sets.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator_graph.h"
#include "engine/base/format.h"

void CheckWeaponSets(const AnimatorGraph& graph) {
    // It always throws, so the code after a failed lookup never uses a negative index.
    const auto fail = [&](const std::string& what) {
        throw std::runtime_error(fmt::format("the graph \"{}\" {}", graph.name, what));
    };
    const int weaponType = graph.FindParameter(HashName("Weapon Type"));
    if (weaponType < 0) fail("has no \"Weapon Type\"");
    for (const WeaponSetInfo& info : kWeaponSets) {
        const std::string attack = fmt::format("{} Attack 1", info.name);
        const int state = graph.FindState(attack);
        if (state < 0) fail(fmt::format("has no state \"{}\"", attack));
        const int number = static_cast<int>(info.set);
        // For Pistol, number 3, some any-state transition must lead to "Pistol Attack 1" and have
        // a condition that "Weapon Type" equals 3. Further conditions on that transition are
        // allowed.
        const bool chosen = std::ranges::any_of(graph.anyState, [&](const Transition& transition) {
            return transition.to == state && std::ranges::any_of(transition.conditions, [&](const Condition& test) {
                       return test.parameter == weaponType && test.test == Condition::Test::Equal &&
                              static_cast<int>(test.value) == number;
                   });
        });
        if (!chosen) fail(fmt::format("must start \"{}\" on \"Weapon Type\" {}", attack, number));
    }
}
