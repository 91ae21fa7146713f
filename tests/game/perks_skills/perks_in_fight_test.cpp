// The perks that show on their carrier, in a real fight: what they do there, what they show, and that
// none of it stays behind.
#include "drive/sight.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/timescale_service.h"
#include "game/core/utilities/particle_intensity_control.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_auto_upgrade.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/items/inventory/items_database.h"
#include "game/items/weapons/item_weapon.h"
#include "game/levels/data/level_stages.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/perks_skills/perks/behaviours/event_perks.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "game/perks_skills/perks/ui/enemy_perks_list.h"
#include "support/game_test.h"

namespace {

using Revive = GameMessages::PlayerReviveRequest::ReviveRequestStatus;

// Battle thirst down the first column, berserk beside it, the shield along the rest of the top row and
// the healing aura under the berserk.
constexpr const char* kBoard = R"({"fields":[{"unlockedTiles":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15],"perks":[
    {"archetypeID":1430,"coordX":0,"coordY":0},{"archetypeID":1440,"coordX":1,"coordY":0},
    {"archetypeID":1470,"coordX":2,"coordY":0},{"archetypeID":1420,"coordX":1,"coordY":1}]},
    {"unlockedTiles":[],"perks":[]}]})";

// Runs the game with a chosen perks record. Boot takes a callback that sets the level and the
// record, so perks are installed the way a saved board installs them, not by hand. A test that
// needs another level or board boots a second time over the one from SetUp.
class PerksInFightTest : public GameTest {
protected:
    void SetUp() override { BootWithBoard(3); }
    // From the first levels on, which the designers made, enemies are generated and given perks too.
    void BootWithBoard(int level, const char* board = kBoard) {
        Boot([level, board] {
            Profile::CurrentLevelIndex.Set(level);
            Prefs::SetString("Perks_Field", board);
        });
    }
    PlayerController& Hero() { return *Find<PlayerPerksService>().player; }
    template <class T>
    static std::vector<T*> On(const PlayerController& character) {
        // Inactive objects count too: a hidden effect left behind is still a leftover.
        return character.object->GetAllInChildren<T>(Search::IncludeInactive);
    }
    // A blow through the damage pipeline, block or not.
    static void Strike(PlayerController& dealer, PlayerController& receiver, float amount) {
        // Goes in as a message, so shields, multipliers and other perks act on the blow as they do
        // in play; only blocking is left out.
        GameLevel::Publish(GameMessages::DamageRequest{
            .Dealer = &dealer, .Receiver = &receiver, .Amount = amount, .IgnoreBlock = true});
    }
    static float Glow(const ParticleIntensityControl& control) { return control.pSystem->RateOverTime(); }
};

TEST_F(PerksInFightTest, TheHeroesFireGrowsWithItsBlowsAndGoesOutWhenHurtAtTheEndAndWithThePerk) {
    ASSERT_EQ(Find<PlayerPerksService>().InstalledPerks().size(), 4u);
    // Each opening of the perks screen installs the perks afresh: the fists and eyes burn once.
    Drive("tap PerksTab\nwait 0.3\ntap PerksTab\nwait 0.3\ntap PerksTab\nwait 0.3\ntap PerksTab\nwait 0.3");
    RunFrames(2);
    auto glows = On<ParticleIntensityControl>(Hero());
    // The taps above open the perks screen more than once. Perks put on again without taking the
    // old ones off would show here as more than four.
    ASSERT_EQ(glows.size(), 4u) << "a fist and an eye each";
    for (const ParticleIntensityControl* glow : glows) EXPECT_EQ(Glow(*glow), 0) << "it burns with no blow struck";

    StartFight();
    PlayerController& enemy = *PlayerController::enemy;
    // Taken before the first blow, as the base for the boost and for what must come back once it
    // is lost.
    const float damage = Hero().OutDamagePerksMultiplier.Value(), speed = Hero().AttacksSpeed.Value();
    // Two blows add 0.1 to each value. The third, further down, is there for the fire, which has
    // to grow along with the boost.
    Strike(Hero(), enemy, 1);
    Strike(Hero(), enemy, 1);
    EXPECT_FLOAT_EQ(Hero().OutDamagePerksMultiplier.Value(), damage + 0.1f);
    EXPECT_FLOAT_EQ(Hero().AttacksSpeed.Value(), speed + 0.1f);
    const float hands = Glow(*glows[0]);
    EXPECT_GT(hands, 0);
    Strike(Hero(), enemy, 1);
    EXPECT_GT(Glow(*glows[0]), hands) << "the fire does not grow with the boost";

    // The shield takes the first blow whole; the wound after it puts the fire out.
    const float health = Hero().Health;
    // The shield must be used up first: this blow costs no health. The second gets through, and a
    // wound takes the whole boost away at once, not one step of it.
    Strike(enemy, Hero(), 10);
    EXPECT_FLOAT_EQ(Hero().Health, health);
    RunSeconds(0.6);
    Strike(enemy, Hero(), 10);
    EXPECT_LT(Hero().Health, health);
    EXPECT_FLOAT_EQ(Hero().OutDamagePerksMultiplier.Value(), damage);
    for (const ParticleIntensityControl* glow : glows) EXPECT_EQ(Glow(*glow), 0);

    // A lost level.
    Strike(Hero(), enemy, 1);
    // The blow lights the fire again, or the end of the level would have nothing to put out.
    EXPECT_GT(Glow(*glows[0]), 0);
    bool ended = false;
    Object listener;
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(
        &listener, [&](const GameMessages::LevelProcessingFinished&) { ended = true; });
    // The death comes first, then the answer to the revive request, CANCELED, as from a player who
    // gives up. Only then does the test wait for the level to finish, for up to 5 seconds.
    Hero().Kill();
    RunSeconds(0.5);
    GameLevel::Publish(GameMessages::PlayerReviveRequest{.Status = Revive::CANCELED});
    ASSERT_TRUE(RunUntil([&] { return ended; }, 5));
    RunFrames(2);
    // Looked up again instead of using glows, which would dangle if the end of the level replaced
    // the effects.
    for (const ParticleIntensityControl* glow : On<ParticleIntensityControl>(Hero())) EXPECT_EQ(Glow(*glow), 0);
    EXPECT_FLOAT_EQ(Hero().OutDamagePerksMultiplier.Value(), damage);

    Find<PlayerPerksService>().RemoveAllPerks();
    RunFrames(2);
    EXPECT_TRUE(On<ParticleIntensityControl>(Hero()).empty()) << "the fire outlived its perk";
    EXPECT_TRUE(On<PlayerPerkBehaviour>(Hero()).empty());
    EXPECT_TRUE(Hero().damageProcessorsList.empty());
    // The base was read with the perks on, so this also shows that they give no speed before a
    // blow.
    EXPECT_FLOAT_EQ(Hero().AttacksSpeed.Value(), speed);
}

TEST_F(PerksInFightTest, TheShieldShowsWhileUpBurstsWhenItBreaksAndShowsOnNoFallenCarrier) {
    const auto shields = On<PerkMagicShieldBehaviour>(Hero());
    ASSERT_EQ(shields.size(), 1u);
    PerkMagicShieldBehaviour& shield = *shields[0];
    ASSERT_TRUE(shield.shieldEffect && shield.shieldExplosion);
    EXPECT_EQ(shield.object->Parent(), Hero().chestBone.Get());
    EXPECT_TRUE(shield.shieldEffect->object->IsActiveInHierarchy());
    EXPECT_FALSE(shield.shieldExplosion->object->IsActive());

    StartFight();
    PlayerController& enemy = *PlayerController::enemy;
    // One blow is enough to break it. The bubble goes and the burst comes on in its place; IsAlive
    // tells a burst that plays from an object merely switched on.
    Strike(enemy, Hero(), 10);
    RunSeconds(0.2);
    EXPECT_FALSE(shield.ShieldUp());
    EXPECT_FALSE(shield.shieldEffect->object->IsActive());
    EXPECT_TRUE(shield.shieldExplosion->object->IsActive());
    EXPECT_TRUE(shield.shieldExplosion->IsAlive()) << "the shield broke without a burst";

    // An enemy with its own shield: a dead one wears no bubble.
    const auto* card = ItemsDatabase::Get().Named("MagicShield1")->GetBehaviour<PerkItemBehaviour>();
    // Puts the perk on without going through PlayerPerksService: the prefab is made under the
    // enemy's object and then installed. The cast below relies on MagicShield1 carrying the shield
    // behaviour.
    PlayerPerkBehaviour& perk = card->playerPerkBehaviourPrefab.Instantiate(enemy.object);
    perk.Install(enemy);
    auto& theirs = static_cast<PerkMagicShieldBehaviour&>(perk);
    RunFrames(2);
    EXPECT_TRUE(theirs.shieldEffect->object->IsActiveInHierarchy());
    // The bubble was still showing just before, so it is the death that must hide it.
    enemy.Kill();
    RunFrames(2);
    EXPECT_FALSE(theirs.shieldEffect->object->IsActive());
}

TEST_F(PerksInFightTest, TheHealingAuraGlowsOnTheChestAsItHeals) {
    const auto auras = On<PerkHealthAuraBehaviour>(Hero());
    ASSERT_EQ(auras.size(), 1u);
    PerkHealthAuraBehaviour& aura = *auras[0];
    ASSERT_TRUE(aura.healParticle);
    EXPECT_EQ(aura.object->Parent(), Hero().chestBone.Get());
    StartFight();
    // Half health leaves room to heal. With 100 at most, the aura lifts 50 to 52, and the check
    // takes 51 to 53; the wait of 3.5 s has room for one beat, not two.
    Hero().Health = Hero().MaxHealth() / 2;
    // 2% every 3 s.
    ASSERT_TRUE(RunUntil([&] { return Hero().Health > Hero().MaxHealth() / 2; }, 3.5));
    EXPECT_NEAR(Hero().Health, Hero().MaxHealth() * 0.52f, 0.01f * Hero().MaxHealth());
    EXPECT_TRUE(aura.healParticle->IsAlive()) << "a heal without its glow";
}

TEST_F(PerksInFightTest, TheHudShowsTheEnemysPerksByLevelUntilTheNextEnemy) {
    BootWithBoard(23);
    StartFight();
    PlayerController& enemy = *PlayerController::enemy;
    // The hero's perks are worth four: the enemies are given perks to match.
    const auto carried = On<PlayerPerkBehaviour>(enemy);
    ASSERT_FALSE(carried.empty());
    const EnemyPerksList& row = Find<EnemyPerksList>();
    ASSERT_EQ(row.Displays().size(), carried.size());
    RunFrames(2);
    // Just above the enemy's bar.
    ASSERT_TRUE(row.row->object->IsActiveInHierarchy());
    const float enemyX = row.row->object->Position().x;
    EXPECT_GT(enemyX, Hero().object->Position().x) << "the row is not over the enemy";
    for (const Ref<PerkSimpleDisplay>& icon : row.Displays()) {
        ASSERT_TRUE(icon && icon->icon && icon->background);
        EXPECT_TRUE(icon->object->IsActiveInHierarchy());
        EXPECT_TRUE(icon->icon->sprite);
    }

    const auto* card = ItemsDatabase::Get().Named("Vampir1");
    // Spawns are announced for the hero too, and the row must tell them apart by the character.
    GameLevel::Publish(GameMessages::CharacterSpawned{.Character = &Hero()});
    EXPECT_EQ(row.Displays().size(), carried.size()) << "the hero's arrival cleared the enemy's row";
    // The same card at two levels: only the level can make the backgrounds differ. The new list
    // must replace the old icons, and the two frames give them time to go before the children are
    // counted.
    GameLevel::Publish(GameMessages::CharacterSpawned{.Character = &enemy, .Perks = {{card, 0}, {card, 3}}});
    RunFrames(2);
    ASSERT_EQ(row.Displays().size(), 2u);
    EXPECT_NE(row.Displays()[0]->background->color, row.Displays()[1]->background->color) << "levels look alike";
    EXPECT_EQ(row.row->object->GetAllInChildren<PerkSimpleDisplay>(Search::IncludeInactive).size(), 2u)
        << "the last enemy's icons stay";
    // A spawn without perks empties the row and hides it as well.
    GameLevel::Publish(GameMessages::CharacterSpawned{.Character = &enemy});
    RunFrames(2);
    EXPECT_TRUE(row.Displays().empty());
    EXPECT_TRUE(row.row->object->GetAllInChildren<PerkSimpleDisplay>(Search::IncludeInactive).empty());
    EXPECT_FALSE(row.row->object->IsActive()) << "an empty row shows";
}

TEST_F(PerksInFightTest, TheMasterCrafterRaisesAMergeOnlyAsFarAsItsKindClimbsAndWithThatLevelsDamage) {
    BootWithBoard(3, R"({"fields":[{"unlockedTiles":[0],"perks":[{"archetypeID":1500,"coordX":0,"coordY":0}]},
        {"unlockedTiles":[],"perks":[]}]})");
    const auto crafters = On<PerkMasterCrafterBehaviour>(Hero());
    ASSERT_EQ(crafters.size(), 1u);
    crafters[0]->maxChance = 0;  // every draw wins
    std::vector<Ref<ItemCraft>> made;
    Object listener;
    // Listening starts before StartFight, because the merges happen on the way to the fight.
    GameLevel::Subscribe<GameMessages::Merged>(
        &listener, [&](const GameMessages::Merged& merged) { made.push_back(merged.Result); });
    StartFight();
    ASSERT_FALSE(made.empty()) << "nothing was merged on the way to the fight";
    for (const Ref<ItemCraft>& item : made) {
        // A merged item can be gone by now, for example merged again, and its Ref then reads as
        // null.
        if (!item) continue;
        const ItemAutoUpgrade* table = item->itemObject->itemAutoUpgrade;
        // An item whose kind can't go past level 0 must stay there even though the perk wins its
        // draw; the others go up by one, to 1.
        const bool climbs = item->itemObject->CanLevelUp(0);
        EXPECT_EQ(item->level, climbs ? 1 : 0) << item->itemObject->name;
        const ItemWeapon* weapon = item->object->Get<ItemWeapon>();
        if (weapon && table && climbs) {
            // Compared by address: the weapon must point at the table's entry for the level the
            // item shows.
            EXPECT_EQ(weapon->upgradeLevel, &table->Get(item->level)) << "it shows one level and strikes with another";
        }
    }
}

// Blood drinker, bodybuilder, ironclad, ninja reflexes and static charge, all level one.
constexpr const char* kBlowPerks = R"({"fields":[{"unlockedTiles":[0,1,2,3,4,5,6,7],"perks":[
    {"archetypeID":1410,"coordX":0,"coordY":0},{"archetypeID":1230,"coordX":1,"coordY":0},
    {"archetypeID":1270,"coordX":3,"coordY":0},{"archetypeID":1460,"coordX":0,"coordY":1},
    {"archetypeID":1480,"coordX":1,"coordY":1}]},{"unlockedTiles":[],"perks":[]}]})";

TEST_F(PerksInFightTest, TheBlowPerksChangeTheFightAndGiveEverythingBackWhenTheyGo) {
    BootWithBoard(3, kBlowPerks);
    ASSERT_EQ(Find<PlayerPerksService>().InstalledPerks().size(), 5u);
    StartFight();
    PlayerController& enemy = *PlayerController::enemy;
    EXPECT_FLOAT_EQ(Hero().OutDamagePerksMultiplier.Value(), 1.1f);
    EXPECT_GE(Hero().Armor, 10) << "ironclad gave no armour";
    ASSERT_EQ(Hero().outDamageChancers.size(), 1u);

    // Blood drinker: a share of the blow struck, as the pipeline reports it.
    Strike(enemy, Hero(), 60);
    // The wound makes room for the healing, which stops at full health.
    const float wounded = Hero().Health;
    float struck = 0;
    Object listener;
    // The healing is measured on the amount that arrives, not on the 10 sent, since multipliers
    // and chances can change it on the way. If 11 arrives, 11 * 0.04 = 0.44 health comes back.
    GameLevel::Subscribe<GameMessages::DamageResult>(&listener, [&](const GameMessages::DamageResult& hit) {
        if (hit.Receiver.Get() == &enemy) struck += hit.Amount;
    });
    Strike(Hero(), enemy, 10);
    ASSERT_GT(struck, 0);
    EXPECT_NEAR(Hero().Health, std::min(Hero().MaxHealth(), wounded + struck * 0.04f), 1e-3);

    // Ninja reflexes, made sure: the enemy's next blow slows the game for a moment.
    On<PerkNinjaBehaviour>(Hero()).at(0)->levels[0].x = 1;
    TimescaleService& time = Find<TimescaleService>();
    // No time runs between setting the chance and this reading, so a lower value later means a
    // slowdown and the same value again means it was undone.
    const float unhurried = time.Modifiers.Value();
    ASSERT_TRUE(RunUntil([&] { return time.Modifiers.Value() < unhurried; }, 10))
        << "no blow came, or it slowed nothing";

    // Removed right after the slowdown began, when the perk still has something to give back.
    Find<PlayerPerksService>().RemoveAllPerks();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(time.Modifiers.Value(), unhurried) << "a slowdown outlived its perk";
    EXPECT_EQ(Scenes::FindObject("temp go", Search::IncludeInactive), nullptr);
    EXPECT_FLOAT_EQ(Hero().OutDamagePerksMultiplier.Value(), 1);
    EXPECT_TRUE(Hero().outDamageChancers.empty());
    EXPECT_TRUE(On<PlayerPerkBehaviour>(Hero()).empty());
}

// The greedy dwarf's items that find no free tile at a level's start are lost without a word, and the
// level starts as it would without them.
TEST_F(PerksInFightTest, TheGreedyDwarfsItemsThatFindNoTileAreLostAndTheLevelGoesOn) {
    BootWithBoard(3, R"({"fields":[{"unlockedTiles":[0,1],"perks":[{"archetypeID":1491,"coordX":0,"coordY":0}]},
        {"unlockedTiles":[],"perks":[]}]})");
    const auto dwarves = On<PerkGreedyDwarfBehaviour>(Hero());
    ASSERT_EQ(dwarves.size(), 1u);
    dwarves[0]->spawnChance = 1;  // every level start
    MergeField& board = Find<MergeField>();
    const ItemObject* club = ItemCatalog::Get().Named("Club");
    while (board.FreeTilesCount() > 1) board.PlaceRandom(club);
    // The loop above leaves one free tile for the dwarf's two items: one fits, one doesn't.
    RunSeconds(1);
    // Counts hidden items as well, since one without a tile could be left switched off.
    const auto items = [] { return Scenes::FindAll<ItemCraft>(Search::IncludeInactive).size(); };
    const size_t before = items();
    EXPECT_NO_THROW(
        GameLevel::Publish(GameMessages::StageProcessingStarted{.Stage = std::make_shared<LevelStageStart>()}));
    RunSeconds(1);
    EXPECT_FALSE(board.HasFreeTiles()) << "the one free tile took neither of the two";
    EXPECT_EQ(items(), before + 1) << "the item that did not fit lies about";
}

}  // namespace
