/*
 * Gives a rig its visible body, either from a named model or from a random body and head of a
 * location's enemies. Both ways end in Dress, which hangs the model on the rig. The enemy lists
 * come from a data file that is read and checked on first use, then kept for the run.
 */
#include "content/characters/looks.h"

#include <map>

#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/render/models.h"
#include "engine/render/skinned_renderer.h"

namespace content {
namespace {

// The bodies and heads of one location's enemies. Any body goes with any head.
struct EnemyLooks {
    std::vector<std::string> bodies;
    std::vector<std::string> heads;
};

// Checking here that both lists are filled and every name has a model lets AddEnemyLook pick
// without checks of its own.
void ReadValue(const DataNode& node, EnemyLooks& looks) {
    node.Require("bodies", looks.bodies);
    node.Require("heads", looks.heads);
    node.Check(!looks.bodies.empty() && !looks.heads.empty(), "needs at least one body and one head");
    for (const auto& model : looks.bodies) node.Check(Models::Has(model), "names a body with no model: " + model);
    for (const auto& model : looks.heads) node.Check(Models::Has(model), "names a head with no model: " + model);
}

using LooksByLocation = std::map<std::string, EnemyLooks, std::less<>>;

const LooksByLocation& AllEnemyLooks() {
    struct Loaded {
        std::optional<LooksByLocation> looks;
    };
    auto& loaded = PerRun<Loaded>();
    if (loaded.looks) return *loaded.looks;
    loaded.looks.emplace();
    ReadData("data/enemy_looks.json", [&](const DataNode& root) {
        for (const auto& [location, node] : root.Members()) ReadValue(node, (*loaded.looks)[location]);
    });
    return *loaded.looks;
}

GameObject& Dress(const CharacterRig& rig, const std::string& model) {
    GameObject& look = rig.root->AddChild("Look");
    // Binding to the rig's own skeleton makes the mesh follow the bones that the animator moves.
    look.Add<SkinnedRenderer>(Models::Get(model)).BindSkeleton(*rig.root);
    return look;
}

}  // namespace

GameObject& AddLook(const CharacterRig& rig, std::string_view model) { return Dress(rig, std::string(model)); }

GameObject& AddEnemyLook(const CharacterRig& rig, std::string_view location) {
    const LooksByLocation& all = AllEnemyLooks();
    const auto found = all.find(location);
    if (found == all.end()) throw std::out_of_range(fmt::format("No enemy looks for the location \"{}\"", location));
    const EnemyLooks& looks = found->second;
    // Picks the halves independently, so two bodies and three heads give six mixes. The model's
    // name is the two joined by a plus sign.
    return Dress(rig, Random::Pick(looks.bodies) + "+" + Random::Pick(looks.heads));
}

// Loads the lists just for their checks, so a bad entry throws here and not when an enemy is first
// dressed.
void ValidateCharacters() { AllEnemyLooks(); }

}  // namespace content
