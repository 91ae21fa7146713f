// The skills' data is checked as the game starts: a skill that could not be bought, could not end or
// would read past its own table is refused, with the member that is wrong.
#include <fstream>

#include "engine/base/data.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "support/game_test.h"

namespace {

using SkillDataTest = GameTest;

TEST_F(SkillDataTest, ASkillThatCouldNotBeBoughtEndedOrLevelledIsRefused) {
    Boot();
    const TemporaryDirectory folder;
    const std::string path = folder.path + "/skills.json";
    // One ice prison, with the given members in place of the sound ones.
    const auto problem = [&](const std::string& upgrades, const std::string& extra) -> std::string {
        std::ofstream(path) << R"({"skills": [{"name": "Ice Prison", "kind": "icePrison", "castSound": "skill_freeze",
            "endSound": "skill_shatter", "card": "IcePrisonCards", "icon": "icons/skills/ice_prison",
            "minCharge": 1, "description": "Cold.", "upgrades": )"
                            << upgrades << ", " << extra << R"("levels": [
            {"prisonTime": 2, "damagePerSecond": 8, "damageMultiplier": 1.5},
            {"prisonTime": 2, "damagePerSecond": 8, "damageMultiplier": 1.5},
            {"prisonTime": 2, "damagePerSecond": 8, "damageMultiplier": 1.5},
            {"prisonTime": 2, "damagePerSecond": 8, "damageMultiplier": 1.5}]}]})";
        try {
            const auto skills = Skills::Read(path);
            EXPECT_EQ(skills.size(), 1u);
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(problem("[2, 3, 5, 8]", ""), "");
    struct Case {
        const char *upgrades, *extra, *member, *complaint;
    };
    const Case cases[] = {
        {"[9, 3, 5, 8]", "", "upgrades", "more than the reward gives"},
        {"[2, 3, 5]", "", "upgrades", "four or more"},
        {"[2, 3, 5, 8, 12]", "", "levels", "one entry for each level"},
        {"[2, 3, 5, 8]", R"("resetOnEnemyDeath": false, )", "", "end with its enemy's death"},
        {"[2, 3, 5, 8]", R"("castID": 9, )", "castID", "no cast clip"},
    };
    for (const Case& each : cases) {
        const std::string said = problem(each.upgrades, each.extra);
        EXPECT_NE(said.find(each.complaint), std::string::npos) << each.upgrades << each.extra << ": " << said;
        EXPECT_NE(said.find(each.member), std::string::npos) << said;
    }
}

}  // namespace
