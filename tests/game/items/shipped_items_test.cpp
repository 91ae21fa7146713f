#include <set>

#include "content/items/item_templates.h"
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
        withWeapon += receipt.item1->equipable || receipt.item2->equipable;
        jokes += receipt.badResult;
    }
    EXPECT_GE(withWeapon, 20);
    EXPECT_GE(jokes, 2);

    // What the first two elements make is weaker than what the last two make.
    auto strongest = [&](const ItemObject* element) {
        float best = 0;
        for (const ReceiptObject& receipt : catalog.receipts)
            if (receipt.item1 == element && receipt.item2 == element)
                best = std::max(best, catalog.designs.at(receipt.result->name).weapon->damage);
        return best;
    };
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
        const WeaponDesign* design =
            catalog.designs.at(item.name).weapon ? &*catalog.designs.at(item.name).weapon : nullptr;
        if (!design || design->kind == WeaponDesign::Kind::Shield) continue;
        SCOPED_TRACE(item.name);
        ItemCraft& copy = item.prefab.Instantiate();
        auto& weapon = copy.object->Require<ItemWeapon>();
        EXPECT_TRUE(item.equipable);
        EXPECT_NE(weapon.hitSFX, nullptr);
        EXPECT_EQ(weapon.fatalityPreset != nullptr, !design->fatality.empty());
        if (design->kind != WeaponDesign::Kind::Melee) {
            EXPECT_GT(weapon.baseAmmoCount, 0);
            EXPECT_TRUE(weapon.isGun);
            EXPECT_TRUE(weapon.projectile || weapon.particleDamage);
            EXPECT_NE(weapon.shootSFX, nullptr);
        }
        // Held as the hero holds it, swung across the target from one side to the other.
        weapon.playerWeapon = true;
        copy.object->SetLocalEuler(weapon.equippedRotation);
        copy.object->SetPosition({0, -0.5f, -1.5f});
        RunFrames();
        copy.object->SetPosition({0, -0.5f, 1.5f});
        RunFrames();
        const int before = requests;
        EXPECT_TRUE(weapon.CheckCollision(1, false));
        EXPECT_EQ(requests, before + 1);
        DestroyImmediately(copy.object);
    }
}

TEST_F(ShippedItemsTest, InventoryArchetypesHaveStableDistinctIdsAndCardsForWhatIsShown) {
    std::set<int> ids;
    for (const InventoryItemArchetype* archetype : ItemsDatabase::Get().All()) {
        EXPECT_GT(archetype->archetypeId, 0);
        EXPECT_TRUE(ids.insert(archetype->archetypeId).second) << archetype->name;
    }
    EXPECT_EQ(ItemsDatabase::Get().Named("Money")->archetypeId, 1001);
    EXPECT_EQ(ItemsDatabase::Get().GetArchetypes(ItemsDatabase::Get().Named("ElementProgress"), true, false).size(),
              7u);
}

}  // namespace
