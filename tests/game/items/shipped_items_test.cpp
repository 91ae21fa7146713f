/*
 * Checks the shipped item data itself: recipes, weapon settings, templates and inventory
 * archetypes. The fixture loads the catalogue and then builds the templates, and most tests walk
 * the items, finding each one's design by its name. The catalogue is shared, so the test that
 * spoils designs on purpose works from a copy and puts it back.
 */
#include <functional>
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

#include "content/items/item_templates.h"
#include "engine/base/data.h"
#include "engine/physics/collider.h"
#include "game/core/game_level.h"
#include "game/core/layers.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/inventory/items_database.h"
#include "game/items/weapons/item_weapon.h"
#include "support/engine_test.h"

namespace {

class ShippedItemsTest : public EngineTest {
protected:
    ShippedItemsTest() {
        catalog.Load();
        content::BuildItemTemplates();
        ItemsDatabase::Get().AddFile("data/items/archetypes.json");
    }

    ItemCatalog& catalog = ItemCatalog::Get();
};

TEST_F(ShippedItemsTest, EveryPairOfElementsMakesAWeaponAndLaterElementsMakeStrongerOnes) {
    const auto& elements = ElementsProgression::Instance().elementsInfos;
    ASSERT_EQ(elements.size(), 7u);
    std::set<ItemRarity> rarities;
    int weapons = 0;
    for (const ItemObject& item : catalog.items)
        if (catalog.designs.at(item.name).weapon && item.autoUpgrade) {
            ++weapons;
            rarities.insert(item.rarity);
        }
    EXPECT_GE(weapons, 36);
    EXPECT_EQ(rarities.size(), 4u);

    int withWeapon = 0, jokes = 0;
    for (const ReceiptObject& receipt : catalog.receipts) {
        // A recipe counts once even when both of its ingredients are equipable, because the
        // condition adds 0 or 1.
        withWeapon += receipt.item1->equipable || receipt.item2->equipable;
        jokes += receipt.badResult;
    }
    EXPECT_GE(withWeapon, 20);
    EXPECT_GE(jokes, 2);

    // What the first two elements make is weaker than what the last two make.
    auto strongest = [&](const ItemObject* element) {
        // Only recipes that pair the element with itself are considered, and the best stays 0 if
        // there are none. The result of such a recipe must have a weapon design, since its damage
        // is read from there.
        float best = 0;
        for (const ReceiptObject& receipt : catalog.receipts)
            if (receipt.item1 == element && receipt.item2 == element)
                best = std::max(best, catalog.designs.at(receipt.result->name).weapon->damage);
        return best;
    };
    // The first element is compared with the last and the second with the one before the last.
    // This relies on the list running from weak to strong and on the size of 7 asserted above.
    EXPECT_LT(strongest(elements[0].element), strongest(elements[6].element));
    EXPECT_LT(strongest(elements[1].element), strongest(elements[5].element));
}

TEST_F(ShippedItemsTest, EveryMeleeWeaponLandsASweptHitAndEveryGunIsLoaded) {
    GameObject::Create("GameLevel").Add<GameLevel>();
    GameObject& target = GameObject::Create("Target");
    target.layer = Layers::kEnemy;
    target.SetPosition({0, 0, 0});
    target.Add<BoxCollider>().size = {0.6f, 3, 0.6f};
    int requests = 0;
    Object listener;
    GameLevel::Subscribe<GameMessages::DamageRequest>(&listener, [&] { ++requests; });

    for (const ItemObject& item : catalog.items) {
        // The pointer leads into the catalogue's own design and is null for items that are no
        // weapon; those and shields are skipped.
        const WeaponDesign* design =
            catalog.designs.at(item.name).weapon ? &*catalog.designs.at(item.name).weapon : nullptr;
        if (!design || design->kind == WeaponDesign::Kind::Shield) continue;
        SCOPED_TRACE(item.name);
        ItemCraft& copy = item.prefab.Instantiate();
        auto& weapon = copy.object->Require<ItemWeapon>();
        EXPECT_TRUE(item.equipable);
        EXPECT_NE(weapon.hitSFX, nullptr);
        // The preset must be there exactly when the design names a fatality, so both a missing and
        // an unexpected one fail.
        EXPECT_EQ(weapon.fatalityPreset != nullptr, !design->fatality.empty());
        if (design->kind != WeaponDesign::Kind::Melee) {
            EXPECT_GT(weapon.baseAmmoCount, 0);
            EXPECT_TRUE(weapon.isGun);
            // A ranged weapon needs one way to deal damage at a distance, either a projectile or a
            // damaging particle stream.
            EXPECT_TRUE(weapon.projectile || weapon.particleDamage);
            EXPECT_NE(weapon.shootSFX, nullptr);
        }
        // Held as the hero holds it, swung across the target from one side to the other.
        weapon.playerWeapon = true;
        copy.object->SetLocalEuler(weapon.equippedRotation);
        copy.object->SetPosition({0, -0.5f, -1.5f});
        RunFrames();
        // The copy jumps 3 units along z in one step, across a target 0.6 deep, so the check has
        // to cover the path between the two positions. The frame run before the jump comes at the
        // starting side.
        copy.object->SetPosition({0, -0.5f, 1.5f});
        RunFrames();
        // The counter runs on through all weapons, so the check is measured from its value just
        // before: one call must send exactly one request.
        const int before = requests;
        EXPECT_TRUE(weapon.CheckCollision(1, false));
        EXPECT_EQ(requests, before + 1);
        // The copy goes at once, so it is not in the scene when the next weapon is swung.
        DestroyImmediately(copy.object);
    }
}

// The start only looks the names up; building each item bakes its models too.
TEST_F(ShippedItemsTest, EveryItemTemplateBuilds) {
    content::ValidateItemTemplates();
    for (const ItemObject& item : catalog.items) {
        SCOPED_TRACE(item.name);
        ItemCraft& copy = item.prefab.Instantiate();
        EXPECT_GT(copy.cellScale, 0);
        DestroyImmediately(copy.object);
    }
}

TEST_F(ShippedItemsTest, AnUnknownNameInAnItemIsAnErrorAtStartThatNamesItemAndName) {
    // Returns a reference, so that a fault changes the catalogue's design in place. If no design
    // fits, the logic_error leaves the test uncaught, as the spoiling runs outside the try block,
    // and cannot pass for the expected DataError.
    const auto firstWith = [&](auto has) -> ItemDesign& {
        for (auto& [name, design] : catalog.designs)
            if (has(design)) return design;
        throw std::logic_error("no such item");
    };
    // The weapon is checked for presence first, which lets the faults below go through it without
    // asking again.
    const auto isKind = [](WeaponDesign::Kind kind) {
        return [kind](const ItemDesign& design) { return design.weapon && design.weapon->kind == kind; };
    };
    // Each fault looks its design up only when it runs, because the designs are assigned anew
    // before every round and a reference taken earlier might no longer hold.
    const std::vector<std::pair<std::function<void()>, std::string>> faults = {
        {[&] { firstWith([](auto&) { return true; }).model = "no_such_model"; }, "no_such_model"},
        {[&] { firstWith(isKind(WeaponDesign::Kind::Melee)).weapon->impactEffect = "no_such_puff"; }, "no_such_puff"},
        {[&] { firstWith(isKind(WeaponDesign::Kind::Gun)).weapon->projectile = "no_such_shot"; }, "no_such_shot"},
        {[&] { firstWith(isKind(WeaponDesign::Kind::Stream)).weapon->stream = "no_such_jet"; }, "no_such_jet"},
        {[&] { firstWith(isKind(WeaponDesign::Kind::Melee)).weapon->fatality = "no_such_move"; }, "no_such_move"},
    };
    const auto shipped = catalog.designs;
    for (const auto& [spoil, name] : faults) {
        SCOPED_TRACE(name);
        // Starting from the shipped designs leaves one fault at a time, so the error caught
        // belongs to the name under test.
        catalog.designs = shipped;
        spoil();
        try {
            content::ValidateItemTemplates();
            // This records a failure without ending the test, so the remaining faults are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("board_items.json: item "));
            EXPECT_THAT(error.what(), testing::HasSubstr(name));
        }
    }
    catalog.designs = shipped;
}

TEST_F(ShippedItemsTest, InventoryArchetypesHaveStableDistinctIdsAndCardsForWhatIsShown) {
    std::set<int> ids;
    for (const InventoryItemArchetype* archetype : ItemsDatabase::Get().All()) {
        EXPECT_GT(archetype->archetypeId, 0);
        // Inserting an id that is already in the set returns false, and the message then names the
        // second archetype that uses it.
        EXPECT_TRUE(ids.insert(archetype->archetypeId).second) << archetype->name;
    }
    // The exact number is fixed because inventory saves refer to archetypes by id.
    EXPECT_EQ(ItemsDatabase::Get().Named("Money")->archetypeId, 1001);
    EXPECT_EQ(ItemsDatabase::Get().GetArchetypes(ItemsDatabase::Get().Named("ElementProgress"), true, false).size(),
              7u);
}

}  // namespace
