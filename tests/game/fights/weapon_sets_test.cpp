// The weapon-type numbers that items data gives and the fighter's graph reads must mean the same clips.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/animation/animator_graph.h"
#include "engine/base/data.h"
#include "engine/base/format.h"
#include "game/fights/character/weapon_sets.h"
#include "game/items/weapons/weapon_design.h"
#include "support/engine_test.h"

namespace {

class WeaponSetsTest : public EngineTest {};

TEST_F(WeaponSetsTest, TheFightersGraphStartsEachSetsAttackOnItsOwnNumber) {
    const AnimatorGraph& shipped = Animations::Graph("fighter");
    EXPECT_NO_THROW(CheckWeaponSets(shipped));

    // Guns that play polearm swings: the pistol and polearm numbers swapped in the graph.
    AnimatorGraph swapped = shipped;
    const int weaponType = swapped.FindParameter(HashName("Weapon Type"));
    // Subtracting from 8 swaps the two numbers in one step: 3 becomes 5 and 5 becomes 3. Only the
    // copy is changed, so the shipped graph stays intact.
    for (Transition& transition : swapped.anyState)
        for (Condition& test : transition.conditions)
            if (test.parameter == weaponType && (test.value == 3 || test.value == 5)) test.value = 8 - test.value;
    EXPECT_THROW(CheckWeaponSets(swapped), std::runtime_error);
}

TEST_F(WeaponSetsTest, AWeaponOnTheWrongSetIsRefusedWhenRead) {
    // Supplies the fields common to all the cases, so that a row lists only what it varies. The
    // doubled braces are how fmt writes a literal brace.
    const auto read = [](const std::string& fields) {
        WeaponDesign design;
        ReadDataText("weapon", fmt::format(R"({{"damage": 10, "hitSound": "hit_blunt", {}}})", fields),
                     [&](const DataNode& root) { ReadValue(root, design); });
        return design;
    };
    // Leaves out both weapon-type fields, which the cases below append.
    const std::string gun =
        R"("kind": "gun", "projectile": "bullet", "ammo": 4, "reloadTime": 1, "shotSound": "shot_pistol")";
    EXPECT_EQ(read(gun + R"(, "weaponType": 3, "noAmmoWeaponType": 8)").weaponType, 3);
    EXPECT_EQ(read(R"("kind": "melee", "weaponType": 5)").weaponType, 5);

    // The numbers 3 and 8 were accepted for the gun just above, so their refusal here depends on
    // the kind and not on the number alone.
    const char* refused[] = {
        R"("kind": "melee", "weaponType": 12)",
        R"("kind": "melee", "weaponType": 3)",
        R"("kind": "melee", "weaponType": 8)",
    };
    for (const char* fields : refused) EXPECT_THROW(read(fields), DataError) << fields;
    // One fault per row: a melee number on a loaded gun, a wrong number for the empty gun, and a
    // wrong number with none given for the empty gun.
    for (const char* fields : {R"("weaponType": 5, "noAmmoWeaponType": 8)", R"("weaponType": 3, "noAmmoWeaponType": 9)",
                               R"("weaponType": 6)"})
        EXPECT_THROW(read(gun + ", " + fields), DataError) << fields;
}

}  // namespace
