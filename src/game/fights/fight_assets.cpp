/*
 * Builds the tactics and deaths once per run and hands out pointers to them by name. The
 * constructor reads both data files and checks the rules that tie the deaths together, so a bad
 * combination is reported on loading rather than in a fight. The ReadValue overloads turn a name
 * in another data file into such a pointer, and pass an unknown name to the node as its failure.
 */
#include "game/fights/fight_assets.h"

#include "engine/base/data.h"
#include "engine/base/per_run.h"

namespace {

// Starts out empty, which is how Get recognises the first call.
struct Loaded {
    std::unique_ptr<FightAssets> assets;
};

std::unique_ptr<PlayerDeathBehaviour> ReadDeath(const DataNode& node) {
    static constexpr std::array kinds{"ragdoll", "animation"};
    // Index 0 in kinds is the ragdoll and the other entry falls through to the animation, so the
    // order of the array matters.
    if (node["kind"].OneOf(kinds) == 0) {
        auto ragdoll = std::make_unique<PlayerRagdollDeath>();
        node.Read("critKillForce", ragdoll->critKillForce);
        node.Read("destroyAfter", ragdoll->destroyAfter);
        return ragdoll;
    }
    auto animation = std::make_unique<PlayerAnimationDeath>();
    node.Require("deathTriggerName", animation->deathTriggerName);
    node.Read("requestFatality", animation->requestFatality);
    return animation;
}

}  // namespace

FightAssets::FightAssets() {
    ReadData("data/fights/tactics.json", [this](const DataNode& root) {
        enemyDefault.SetupConfig(root["enemyDefault"].As<EnemyDefaultBehaviourConfig>());
        enemyTrainee.SetupConfig(root["enemyTrainee"].As<EnemyDefaultBehaviourConfig>());
        bossDefault.SetupConfig(root["bossDefault"].As<EnemyDefaultBehaviourConfig>());
        enemyGuard.SetupConfig(root["enemyGuard"].As<EnemyGuardBehaviourConfig>());
        enemyAssassin.SetupConfig(root["enemyAssassin"].As<EnemyAssassinBehaviourConfig>());
        bossAssassin.SetupConfig(root["bossAssassin"].As<EnemyAssassinBehaviourConfig>());
    });
    ReadData("data/fights/deaths.json", [this](const DataNode& root) {
        // These names are the only keys that Death can find; a new death has to be added here as
        // well as in the file.
        for (const char* name : {"hero", "enemy", "tornado", "fatality"}) deaths[name] = ReadDeath(root[name]);
        // The hero comes back after a revive, so its body must stay and be able to rise.
        const auto* hero = dynamic_cast<const PlayerRagdollDeath*>(deaths["hero"].get());
        // The cast gives null for an animation death, so the check refuses the wrong kind as well
        // as the wrong flag.
        root["hero"].Check(hero && !hero->destroyAfter, "the hero needs a ragdoll death with destroyAfter false");
        // A finishing move ends in the enemy's ordinary death, which must not ask for another.
        const auto* enemy = dynamic_cast<const PlayerAnimationDeath*>(deaths["enemy"].get());
        // Here a null cast passes: a ragdoll death cannot request a fatality.
        root["enemy"].Check(!enemy || !enemy->requestFatality, "the ordinary enemy death must not request a fatality");
        const auto* fatality = dynamic_cast<const PlayerAnimationDeath*>(deaths["fatality"].get());
        root["fatality"].Check(fatality && fatality->requestFatality,
                               "the fatality death must be an animation death that requests the fatality");
    });
}

FightAssets& FightAssets::Get() {
    auto& loaded = PerRun<Loaded>();
    // The pointer is set only after the constructor returns. Nothing read in there may name a
    // tactic or a death through ReadValue, because that would call Get again and start another
    // construction.
    if (!loaded.assets) loaded.assets = std::make_unique<FightAssets>();
    return *loaded.assets;
}

const EnemyBehaviour* FightAssets::Tactic(std::string_view name) const {
    // The result points into this object, so it is valid only as long as the assets are.
    if (name == "enemyDefault") return &enemyDefault;
    if (name == "enemyTrainee") return &enemyTrainee;
    if (name == "bossDefault") return &bossDefault;
    if (name == "enemyGuard") return &enemyGuard;
    if (name == "enemyAssassin") return &enemyAssassin;
    if (name == "bossAssassin") return &bossAssassin;
    throw std::out_of_range(fmt::format("There is no tactic \"{}\"", name));
}

const PlayerDeathBehaviour* FightAssets::Death(std::string_view name) const {
    const auto found = deaths.find(name);
    if (found == deaths.end()) throw std::out_of_range(fmt::format("There is no death \"{}\"", name));
    return found->second.get();
}

void ReadValue(const DataNode& node, const EnemyBehaviour*& tactic) {
    const auto name = node.As<std::string>();
    try {
        // An unknown name throws before the assignment, so the caller's pointer keeps its old
        // value.
        tactic = FightAssets::Get().Tactic(name);
    } catch (const std::out_of_range& error) {
        node.Fail(error.what());
    }
}

void ReadValue(const DataNode& node, const PlayerDeathBehaviour*& death) {
    const auto name = node.As<std::string>();
    try {
        death = FightAssets::Get().Death(name);
    } catch (const std::out_of_range& error) {
        node.Fail(error.what());
    }
}
