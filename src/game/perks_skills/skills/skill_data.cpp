/*
 * Loads the skills of data/skills.json into PlayerSkillAsset records. Skills::Load walks the
 * entries, reads what every kind shares, then lets the kind pick the behaviour and settings types
 * for SkillTemplate. That makes a template whose callback adds the behaviour to an object and
 * hands it the settings of each level, the sounds and the cast number; each ReadValue reads and
 * checks one level. Owned keeps the records alive and Listed points at them in file order, so All
 * is empty until Load has run.
 */
#include <memory>

#include "engine/base/data.h"
#include "game/core/sound/sounds.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/skills/behaviours/eye_laser_skill_behaviour.h"
#include "game/perks_skills/skills/behaviours/rage_skill_behaviour.h"
#include "game/perks_skills/skills/behaviours/strike_skills.h"
#include "game/perks_skills/skills/behaviours/super_speed_skill_behaviour.h"
#include "game/perks_skills/skills/behaviours/tornado_skill_behaviour.h"
#include "game/perks_skills/skills/player_skill_asset.h"

// Found by the readers of lists, beside their records.
void ReadValue(const DataNode& node, IcePrisonSettings& settings) {
    node.Require("prisonTime", settings.prisonTime);
    node.Require("damagePerSecond", settings.damagePerSecond);
    node.Require("damageMultiplier", settings.damageMultiplier);
    // A prisonTime of 0 fails while a damagePerSecond of 0 passes, so a prison may hold its foe
    // without hurting it.
    node.Check(settings.prisonTime > 0 && settings.damagePerSecond >= 0, "a prison lasts a while and never heals");
}

void ReadValue(const DataNode& node, EyeLaserSettings& settings) {
    node.Require("duration", settings.duration);
    node.Require("laserEnableDelay", settings.laserEnableDelay);
    node.Require("damage", settings.damage);
    node.Require("scale", settings.scale);
    node.Require("forceMultiplier", settings.forceMultiplier);
    node.Read("isCrit", settings.isCrit);
    node.Read("playerMoveDistance", settings.playerMoveDistance);
    // The delay counts from the start of the skill: a duration of 2 with a delay of 0.5 passes,
    // while a delay of 2 would leave no time for the beam and fails.
    node.Check(settings.laserEnableDelay > 0 && settings.duration > settings.laserEnableDelay,
               "the beam opens after a moment and before the end");
    node.Check(settings.scale > 0 && settings.damage > 0, "a beam can be seen and burns");
}

void ReadValue(const DataNode& node, AsteroidSettings& settings) {
    node.Require("duration", settings.duration);
    node.Require("baseDamage", settings.baseDamage);
    node.Require("effectsScale", settings.effectsScale);
    node.Check(settings.duration > 0 && settings.baseDamage > 0 && settings.effectsScale > 0,
               "a fall takes time, hurts and can be seen");
}

void ReadValue(const DataNode& node, TornadoSettings& settings) {
    node.Require("damagePerSecond", settings.damagePerSecond);
    node.Read("speed", settings.speed);
    node.Read("pointSpeed", settings.pointSpeed);
    node.Read("attractionForce", settings.attractionForce);
    // Speed and attractionForce may be left out of the file, yet the check runs on whatever the
    // settings hold by then, so their defaults must pass it too.
    node.Check(settings.damagePerSecond >= 0 && settings.attractionForce > 0 && settings.speed > 0,
               "a tornado lifts its foe, whirls and never heals");
}

void ReadValue(const DataNode& node, RageSettings& settings) {
    node.Require("duration", settings.duration);
    node.Require("damageMultiplier", settings.damageMultiplier);
    node.Require("playerScale", settings.playerScale);
    node.Check(settings.duration > 0, "a rage lasts a while");
}

void ReadValue(const DataNode& node, SuperSpeedSettings& settings) {
    node.Require("duration", settings.duration);
    node.Require("playerSpeed", settings.playerSpeed);
    node.Require("enemySpeed", settings.enemySpeed);
    node.Read("particlesSpeed", settings.particlesSpeed);
    node.Read("particlesCount", settings.particlesCount);
    node.Check(settings.duration > 0, "a burst of speed lasts a while");
    node.Check(settings.enemySpeed < 1, "the enemy would stand still or run backwards");
}

namespace {

constexpr int kLastCast = 5;  // the fighter's graph has "Cast 0" to this

enum class SkillKind { rage, superSpeed, eyeLaser, icePrison, asteroid, tornado };
// The names stand in the same order as the values of SkillKind. A new kind needs its name at the
// same place here, and a case in the switch of Load.
constexpr auto EnumNames(SkillKind) {
    return std::array{"rage", "superSpeed", "eyeLaser", "icePrison", "asteroid", "tornado"};
}

// Reads the parts of an entry that depend on its kind, all of them up front, so a faulty entry
// shows while loading and not when the skill is first built. Settings needs a ReadValue of its own
// above.
template <class Behaviour, class Settings>
Template<PlayerSkillBehaviour> SkillTemplate(const DataNode& node, const std::string& name, size_t levels) {
    const MultiAudioClip* ending = nullptr;
    // Settled at compile time: only a behaviour with a destroySFX or an explosionSFX must name an
    // endSound. One key serves both fields, and the callback below fills whichever exists.
    if constexpr (
        requires(Behaviour & b) { b.destroySFX; } || requires(Behaviour & b) { b.explosionSFX; })
        node.Require("endSound", ending);
    std::vector<Settings> settings;
    node.Require("levels", settings);
    // With four upgrade costs there must be four settings, so that no level the player can reach
    // is left without its own.
    node["levels"].Check(settings.size() == levels, "one entry for each level of the upgrades");
    const bool resetOnDeath = node.Get("resetOnEnemyDeath", true);
    int castID = -1;  // the behaviour's own unless given
    if (node.Read("castID", castID)) node["castID"].Check(castID >= 0 && castID <= kLastCast, "names no cast clip");
    const MultiAudioClip* cast = nullptr;
    node.Require("castSound", cast);
    const MultiAudioClip* loop = nullptr;
    if constexpr (requires(Behaviour & b) { b.loopSFX; }) node.Require("loopSound", loop);
    // The callback captures by value because it runs long after this function has returned: each
    // template carries its own copy of the settings. The clips are captured as bare pointers and
    // must outlive it.
    return {name, [=](GameObject& root) {
                auto& skill = root.Add<Behaviour>();
                skill.leveledSettings = settings;
                skill.resetOnEnemyDeath = resetOnDeath;
                skill.castSFX = cast;
                // Still -1 when the file names no cast, and then the number the behaviour was
                // built with stays. 0 is a valid cast, hence the test for 0 and up.
                if (castID >= 0) skill.castID = castID;
                if constexpr (requires { skill.destroySFX; }) skill.destroySFX = ending;
                if constexpr (requires { skill.explosionSFX; }) skill.explosionSFX = ending;
                if constexpr (requires { skill.loopSFX; }) skill.loopSFX = loop;
            }};
}

// Holds the records by unique_ptr, so their addresses stay put while the vector grows and the
// pointers in Listed remain good.
std::vector<std::unique_ptr<PlayerSkillAsset>>& Owned() {
    static std::vector<std::unique_ptr<PlayerSkillAsset>> owned;
    return owned;
}

std::vector<const PlayerSkillAsset*>& Listed() {
    static std::vector<const PlayerSkillAsset*> listed;
    return listed;
}

}  // namespace

namespace Skills {

const std::vector<const PlayerSkillAsset*>& All() { return Listed(); }

// Can run again, but that destroys the earlier records: a pointer taken from All before then must
// not be used afterwards. The vector that All refers to stays the same one.
void Load() {
    Owned().clear();
    Listed().clear();
    ReadData("data/skills.json", [](const DataNode& root) {
        // Negative until the first skill has set it. If the first needs 100, a later one with 120
        // is refused; the comparison is exact.
        float charge = -1;
        for (const DataNode& node : root["skills"].Items()) {
            auto skill = std::make_unique<PlayerSkillAsset>();
            SkillKind kind{};
            std::vector<int> cards;
            node.Require("name", skill->skillName);
            node.Require("kind", kind);
            node.Require("card", skill->itemArchetype);
            node.Require("icon", skill->icon);
            node.Require("minCharge", skill->minCharge);
            node.Require("upgrades", cards);
            node.Require("description", skill->description);
            // Costs of 5, 10, 20 and 40 pass and give four levels. A cost of 0 is refused, as it
            // would make a step free to a player without cards.
            node["upgrades"].Check(cards.size() >= 4 && std::ranges::all_of(cards, [](int n) { return n > 0; }),
                                   "four or more steps, each costing a card or more");
            // The value must also be above 0 because PlayerSkillUI divides the current charge by
            // it.
            node["minCharge"].Check(skill->minCharge > 0 && (charge < 0 || skill->minCharge == charge),
                                    "every skill needs the same charge, above 0");
            charge = skill->minCharge;
            for (const int count : cards) skill->upgrades.push_back({count});
            const size_t levels = cards.size();
            // The kind is known only at run time but the template needs its types at compile time,
            // so each case spells out one pair of behaviour and settings.
            switch (kind) {
                case SkillKind::rage:
                    skill->playerSkillBehaviour =
                        SkillTemplate<RageSkillBehaviour, RageSettings>(node, skill->skillName, levels);
                    break;
                case SkillKind::superSpeed:
                    skill->playerSkillBehaviour =
                        SkillTemplate<SuperSpeedSkillBehaviour, SuperSpeedSettings>(node, skill->skillName, levels);
                    break;
                case SkillKind::eyeLaser:
                    skill->playerSkillBehaviour =
                        SkillTemplate<EyeLaserSkillBehaviour, EyeLaserSettings>(node, skill->skillName, levels);
                    break;
                case SkillKind::icePrison:
                    skill->playerSkillBehaviour =
                        SkillTemplate<IcePrisonSkillBehaviour, IcePrisonSettings>(node, skill->skillName, levels);
                    break;
                case SkillKind::asteroid:
                    skill->playerSkillBehaviour =
                        SkillTemplate<AsteroidSkillBehaviour, AsteroidSettings>(node, skill->skillName, levels);
                    break;
                case SkillKind::tornado:
                    skill->playerSkillBehaviour =
                        SkillTemplate<TornadoSkillBehaviour, TornadoSettings>(node, skill->skillName, levels);
                    break;
            }
            // The bare pointer has to be taken first, since the move on the next line leaves skill
            // empty.
            Listed().push_back(skill.get());
            Owned().push_back(std::move(skill));
        }
    });
}

}  // namespace Skills
