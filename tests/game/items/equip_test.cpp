#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "content/items/item_templates.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/clock.h"
#include "game/fights/fight_test.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_auto_upgrade.h"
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

    // Handed to a fallen hero, it brings him back no more than a perk would.
    hero->Kill();
    HandToHero("Medkit");
    RunFrames(2);
    EXPECT_FALSE(hero->IsAlive());
    EXPECT_FLOAT_EQ(hero->Health, 0);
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

TEST_F(EquipTest, AShieldCountsEachBlowOnceHoweverOftenItIsMountedAndACorpseTakesNothing) {
    ItemCraft& shield = ItemCatalog::Get().Named("WoodenShield")->prefab.Instantiate();
    GameLevel::Publish(EnemyEquip{.shield = true, .item = &shield});
    GameLevel::Publish(EnemyEquip{.shield = true, .item = &shield});
    RunFrames();
    EXPECT_TRUE(shield.object->IsInside(enemy->object->Require<Equipper>().shieldPivot));
    EXPECT_EQ(enemy->object->Require<Equipper>().equippedItem.Get(), nullptr);
    // It holds half the owner's health: 60 of 120 here, in blows of a fifth of that.
    const float blow = enemy->MaxHealth() * 0.5f / 5;
    auto land = [&] { GameLevel::Publish(GameMessages::DamageResult{.Receiver = enemy, .Amount = blow}); };
    for (int i = 0; i < 4; ++i) land();
    RunFrames();
    EXPECT_EQ(shield.object->Get<RigidBody>(), nullptr);
    land();
    RunFrames();
    EXPECT_NE(shield.object->Get<RigidBody>(), nullptr);

    // The next enemy is dressed while the last one still lies there: the corpse takes nothing.
    enemy->Kill();
    RunFrames();
    PlayerController& next = Spawn("enemy_meadow", 6);
    RunFrames();
    ItemCraft& sword = ItemCatalog::Get().Named("Sword")->prefab.Instantiate();
    GameLevel::Publish(EnemyEquip{.item = &sword});
    RunFrames();
    EXPECT_EQ(enemy->object->Require<Equipper>().equippedItem.Get(), nullptr);
    EXPECT_EQ(next.object->Require<Equipper>().equippedItem.Get(), &sword);
}

TEST_F(EquipTest, AnEnemyTakesTheWeaponSentInTheCallThatBuildsIt) {
    enemy->Kill();
    RunFrames();
    // The enemy stage builds the enemy and sends its weapon before a frame has passed.
    PlayerController& next = Spawn("enemy_meadow", 6);
    ItemCraft& sword = ItemCatalog::Get().Named("Sword")->prefab.Instantiate();
    GameLevel::Publish(EnemyEquip{.item = &sword});
    EXPECT_EQ(next.object->Require<Equipper>().equippedItem.Get(), &sword);
    EXPECT_TRUE(sword.object->IsInside(next.object->Require<Equipper>().oneHandedPivot));
}

TEST_F(EquipTest, AWeaponMountedInTheCallThatMakesItStillPlaysItsEquipEffect) {
    ItemCraft& blade = ItemCatalog::Get().Named("LaserSword")->prefab.Instantiate();
    std::vector<Renderer*> beam;
    for (Renderer* part : blade.object->GetAllInChildren<Renderer>(Search::IncludeInactive))
        if (!part->IsEnabled()) beam.push_back(part);
    ASSERT_FALSE(beam.empty());
    GameLevel::Publish(EnemyEquip{.item = &blade});
    RunSeconds(0.5);
    for (const Renderer* part : beam) EXPECT_TRUE(part->IsEnabled()) << part->object->name;
}

TEST_F(EquipTest, AGunEmptiesItsMagazineThenClubsForLessUntilItHasReloaded) {
    std::vector<PlayerSetWeaponType> sets;
    GameLevel::Subscribe<PlayerSetWeaponType>(&listener, [&](const PlayerSetWeaponType& set) { sets.push_back(set); });
    std::vector<GameMessages::DamageRequest> blows;
    GameLevel::Subscribe<GameMessages::DamageRequest>(&listener, [&](const auto& blow) { blows.push_back(blow); });
    ItemCraft& pistol = HandToHero("Pistol");
    RunFrames(2);
    ItemWeapon& gun = pistol.object->Require<ItemWeapon>();
    std::vector<double> reloads;
    gun.OnReloading.Add(&listener, [&](double until) { reloads.push_back(until); });
    ASSERT_GT(gun.baseAmmoCount, 1);
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.back().weaponType, gun.weaponType);
    EXPECT_TRUE(sets.back().isGun);

    // The controller sends one closed window a shot.
    for (int shot = 0; shot < gun.baseAmmoCount; ++shot) GameLevel::Publish(PlayerDamaging{.strength = 2});
    EXPECT_TRUE(gun.isReloading);
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_DOUBLE_EQ(reloads[0], Time::Now() + gun.reloadTime);
    EXPECT_EQ(sets.back().weaponType, gun.noAmmoWeaponType);
    EXPECT_FALSE(sets.back().isGun);

    StartFight();
    blows.clear();
    ASSERT_TRUE(PressAttackUntilHit(4));
    ASSERT_FALSE(blows.empty());
    ASSERT_FALSE(heroWindows.empty());
    const float strength = heroWindows.back().strength;
    const float bonus = gun.upgradeLevel ? gun.upgradeLevel->damageBonusPercent : 0;
    EXPECT_NEAR(blows.back().Amount,
                (gun.damageAmount + gun.damageAmount * strength * 0.1f) * gun.gunMeeleDamageFactor * (1 + bonus), 1e-3);

    StartFight(false);
    RunSeconds(gun.reloadTime + 0.1);
    EXPECT_FALSE(gun.isReloading);
    EXPECT_EQ(gun.ammoUsedCount, 0);
    EXPECT_EQ(reloads.back(), 0);
    EXPECT_EQ(sets.back().weaponType, gun.weaponType);
    EXPECT_TRUE(sets.back().isGun);
}

TEST_F(EquipTest, AHeroWeaponFallsWithHimComesBackOnARevivalAndIsGoneWhenHeIsNot) {
    using Status = GameMessages::PlayerReviveRequest::ReviveRequestStatus;
    Ref<ItemCraft> sword = &HandToHero("Sword");
    RunSeconds(0.5);
    GameObject* hand = HeroHands().oneHandedPivot;
    const auto kill = [&] {
        Hit(enemy, *hero, 10000);
        RunSeconds(0.3);
        EXPECT_NE(sword->object->Get<RigidBody>(), nullptr);
        EXPECT_FALSE(sword->object->IsInside(hand));
    };
    kill();
    GameLevel::Publish(GameMessages::PlayerReviveRequest{.Status = Status::FINISHED_SUCCESSFULLY});
    ASSERT_TRUE(sword);
    EXPECT_TRUE(sword->object->IsInside(hand));
    EXPECT_EQ(sword->object->Get<RigidBody>(), nullptr);
    for (const Collider* collider : sword->object->GetAllInChildren<Collider>(Search::IncludeInactive))
        EXPECT_FALSE(collider->IsEnabled());

    kill();
    GameLevel::Publish(GameMessages::PlayerReviveRequest{.Status = Status::CANCELED});
    RunFrames();
    EXPECT_FALSE(sword);
}

TEST_F(EquipTest, AnOpenDamageWindowDiesWithItsOwnerSoARevivedHeroMustSwingAgain) {
    Calm(*enemy);
    ItemCraft& sword = HandToHero("Sword");
    RunSeconds(0.5);
    auto& weapon = sword.object->Require<ItemWeapon>();
    int hits = 0;
    GameLevel::Subscribe<GameMessages::DamageRequest>(&listener, [&] { ++hits; });
    // The enemy stands right on the blade, and the animator says that the swing can hurt.
    auto openOnTheEnemy = [&] {
        GameLevel::Publish(PlayerDamaging{.start = true, .strength = 1});
        enemy->object->SetPosition(weapon.object->Position() - Vec3(0, 0.5f, 0));
        hero->playerAnimator->SetBool("CanDealDamage", true);
    };
    openOnTheEnemy();
    RunFrames(2);
    EXPECT_EQ(hits, 1);

    openOnTheEnemy();
    GameLevel::Publish(PlayerDeath{});
    RunFrames(2);
    EXPECT_EQ(hits, 1);
}

// The badge shows what one swing, shot or jet does, burns and all; the swing's pace, a magazine and its reload
// decide how often that is, and a burn that is already alight is only kept burning. A weapon whose badge
// promises more than the others of its kind deliver, over a long fight, is a trap for whoever picks weapons by
// the badge (the bot does).
TEST_F(EquipTest, NoWeaponDealsFarLessForItsBadgeThanTheOthersOfItsKind) {
    struct Measured {
        std::string name;
        bool ranged = false;
        float perBadgePoint = 0;
    };
    std::vector<Measured> weapons;
    const double seconds = 60;
    for (const ItemObject& item : ItemCatalog::Get().items) {
        const ItemDesign& design = ItemCatalog::Get().designs.at(item.name);
        using Kind = WeaponDesign::Kind;
        if (!design.weapon || design.weapon->kind == Kind::Shield || design.magnet) continue;
        GameObject* old = enemy->object->Parent() ? enemy->object->Parent() : enemy->object;
        DestroyImmediately(old);
        enemy = &Spawn("enemy_meadow", 3);
        Calm(*enemy);
        // Health that no spell or streak of critical hits takes in a quarter of a second.
        enemy->SetStartHealth(1e6f);
        hero->object->SetPosition(Vec3(0));
        ItemCraft& copy = HandToHero(item.name);
        RunFrames(2);
        const float badge = copy.object->Require<ItemWeapon>().GetDamage(DamageType::All);
        StartFight();
        results.clear();
        // A finger on the attack button, as fast as the bot presses it; the enemy never falls.
        for (int press = 0; press < seconds * 4; ++press) {
            GameLevel::Publish(PlayerInputAttack{});
            RunSeconds(0.25);
            enemy->Health = enemy->MaxHealth();
        }
        float dealt = 0;
        for (const GameMessages::DamageResult& result : results)
            if (result.Dealer.Get() == hero && result.Receiver.Get() == enemy) dealt += result.Amount;
        const bool ranged = design.weapon->kind != Kind::Melee;
        weapons.push_back({item.name, ranged, dealt / static_cast<float>(seconds) / badge});
        StartFight(false);
        RunSeconds(0.5);
    }
    for (const bool ranged : {false, true}) {
        std::vector<Measured> kind;
        std::ranges::copy_if(weapons, std::back_inserter(kind),
                             [ranged](const Measured& m) { return m.ranged == ranged; });
        ASSERT_GE(kind.size(), 8u);
        std::vector<Measured> sorted = kind;
        std::ranges::sort(sorted, {}, &Measured::perBadgePoint);
        const float median = sorted[sorted.size() / 2].perBadgePoint;
        for (const Measured& weapon : kind)
            EXPECT_GE(weapon.perBadgePoint, 0.75f * median)
                << weapon.name << " deals " << weapon.perBadgePoint << " a second per point of its badge, the middle "
                << (ranged ? "gun or stream " : "melee weapon ") << median;
    }
}

}  // namespace
