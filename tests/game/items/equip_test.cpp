#include "content/items/item_templates.h"
#include "game/fights/fight_test.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/inventory/items_database.h"
#include "game/items/weapons/equipper.h"
#include "game/items/weapons/player_equip_service.h"

namespace {

// The shipped items, handed to a real hero three metres from a real enemy.
class EquipTest : public FightTest {
protected:
    EquipTest() {
        ItemCatalog::Get().Load();
        content::BuildItemTemplates();
        equipService = &GameObject::Create("PlayerEquipService").Add<PlayerEquipService>();
        equipService->playerAnimator = hero->playerAnimator;
        RunFrames();
    }

    ItemCraft& HandToHero(std::string_view name) {
        ItemCraft& copy = ItemCatalog::Get().Named(name)->prefab.Instantiate(Vec3(0, 1, -2));
        GameLevel::Publish(GameMessages::PlayerEquipItemRequest{.item = &copy});
        return copy;
    }
    Equipper& HeroHands() const { return hero->object->Require<Equipper>(); }

    Ref<PlayerEquipService> equipService;
};

TEST_F(EquipTest, EveryEquipableWeaponIsMountedAndLandsAHitFromTheFightsStartingDistance) {
    for (const ItemObject& item : ItemCatalog::Get().items) {
        const ItemDesign& design = ItemCatalog::Get().designs.at(item.name);
        if (!design.weapon || design.weapon->kind == WeaponDesign::Kind::Shield || design.magnet) continue;
        SCOPED_TRACE(item.name);
        // A fresh enemy each time, free of the last weapon's burns and frost.
        GameObject* old = enemy->object->Parent() ? enemy->object->Parent() : enemy->object;
        DestroyImmediately(old);
        enemy = &Spawn("enemy_meadow", 3);
        Calm(*enemy);
        hero->object->SetPosition(Vec3(0));  // a lunge may have carried him on
        ItemCraft& copy = HandToHero(item.name);
        RunFrames(2);
        ASSERT_EQ(HeroHands().equippedItem.Get(), &copy);
        EXPECT_TRUE(copy.object->IsInside(HeroHands().oneHandedPivot));
        StartFight();
        EXPECT_TRUE(PressAttackUntilHit(6));
        EXPECT_LT(enemy->Health, enemy->MaxHealth());
        StartFight(false);
        RunSeconds(0.5);
    }
}

TEST_F(EquipTest, ASecondWeaponSendsTheFirstBackToTheBoardInsteadOfFightingOnUnseen) {
    GameObject& boardObject = GameObject::Create("Board");
    GameObject& fieldRoot = boardObject.AddChild("FieldRoot");
    fieldRoot.AddChild("Tile").Add<FieldTile>();
    MergeField& board = boardObject.Add<MergeField>();
    board.fieldRoot = &fieldRoot;
    RunFrames();

    ItemCraft& sword = HandToHero("Sword");
    RunFrames();
    Ref<ItemCraft> axe = &HandToHero("StoneAxe");
    RunSeconds(1);
    EXPECT_EQ(HeroHands().equippedItem, axe);
    EXPECT_FALSE(sword.object->Require<ItemWeapon>().IsEquipped());
    EXPECT_EQ(board.AllTiles()[0]->PlacedItem(), &sword);

    // With the board full, the weapon that is put back is destroyed rather than left in the hand.
    Ref<ItemCraft> club = &HandToHero("Club");
    RunFrames(2);
    EXPECT_FALSE(axe);
    EXPECT_EQ(HeroHands().equippedItem, club);
}

TEST_F(EquipTest, AMedkitHealsWithoutStartingTheFightAndIsUsedUp) {
    int notices = 0;
    GameLevel::Subscribe<GameMessages::PlayerEquipItemNotification>(&listener, [&] { ++notices; });
    hero->Health = hero->MaxHealth() * 0.7f;
    Ref<ItemCraft> medkit = &HandToHero("Medkit");
    RunFrames(2);
    EXPECT_FLOAT_EQ(hero->Health, hero->MaxHealth());
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(medkit);
}

TEST_F(EquipTest, AMagnetTakesTheEnemysWeaponOnceAndIsAWeaponAgainstBareHands) {
    ItemCraft& sword = ItemCatalog::Get().Named("Sword")->prefab.Instantiate();
    GameLevel::Publish(EnemyEquip{.item = &sword});
    RunFrames();
    ASSERT_EQ(enemy->object->Require<Equipper>().equippedItem.Get(), &sword);

    Ref<ItemCraft> magnet = &HandToHero("Magnet");
    RunFrames(2);
    EXPECT_FALSE(magnet);
    EXPECT_EQ(HeroHands().equippedItem.Get(), &sword);
    EXPECT_EQ(enemy->object->Require<Equipper>().equippedItem.Get(), nullptr);

    // Nothing is left in the enemy's hand, so a second magnet stays and fights.
    ItemCraft& second = HandToHero("Magnet");
    RunFrames(2);
    EXPECT_EQ(HeroHands().equippedItem.Get(), &second);
    EXPECT_TRUE(second.object->Require<ItemWeapon>().IsEquipped());
}

}  // namespace
