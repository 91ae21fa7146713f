/*
 * Checks the perk cards from their data file to their effect in a fight. The first tests read the
 * loaded cards and feed the loader bad shapes; the later ones instantiate a card's behaviour
 * template, set its level, install it on a fighter and then watch the fighter's stats, damage
 * lists or health. Fights are played by publishing the game's messages, not by real blows, and
 * time passes only through RunFrames and RunSeconds. Most tests end by destroying the perk, since
 * it must take back exactly what it gave.
 */
#include <algorithm>
#include <fstream>
#include <set>

#include "engine/base/data.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/damage/damage_chancer.h"
#include "game/fights/damage/damage_processor.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_object.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/levels/data/level_data.h"
#include "game/perks_skills/perks/behaviours/event_perks.h"
#include "game/perks_skills/perks/behaviours/perk_stat_behaviour.h"
#include "game/perks_skills/perks/perk_cards.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "perks_fixture.h"

namespace {

class PerkCardsTest : public PerksFixture {
protected:
    PerkCardsTest() { LoadPerkCards(database); }

    // The cards whose id is below 5000, in the board's order. The test below relies on that order
    // to find the four levels of a perk side by side.
    std::vector<const InventoryItemArchetype*> Shipped() const {
        std::vector<const InventoryItemArchetype*> cards;
        for (const InventoryItemArchetype* card : board->AllPerks())
            if (card->archetypeId < 5000) cards.push_back(card);
        return cards;
    }
};

TEST_F(PerkCardsTest, EachShippedPerkIsFourCardsWhoseShapesGrowAndWhoseTextsGiveTheirNumbers) {
    const auto cards = Shipped();
    ASSERT_EQ(cards.size() % 4, 0u);
    ASSERT_GE(cards.size(), 36u);
    std::set<std::string> icons;
    for (size_t i = 0; i < cards.size(); i += 4) {
        // The name without its last digit, so CritStrength1 gives CritStrength; each group must
        // then run from 1 to 4 under this one stem.
        const std::string stem = cards[i]->name.substr(0, cards[i]->name.size() - 1);
        const PerkItemBehaviour* previous = nullptr;
        for (int level = 1; level <= 4; ++level) {
            const InventoryItemArchetype* card = cards[i + static_cast<size_t>(level) - 1];
            ASSERT_EQ(card->name, stem + std::to_string(level));
            const auto* perk = card->GetBehaviour<PerkItemBehaviour>();
            ASSERT_NE(perk, nullptr);
            // Levels count from 0 in the behaviour but from 1 in the card's name.
            EXPECT_EQ(perk->Level(), level - 1);
            EXPECT_TRUE(perk->playerPerkBehaviourPrefab);
            EXPECT_NE(card->GetBehaviour<ItemCardData>(), nullptr);
            EXPECT_NE(card->GetBehaviour<ItemDropChance>(), nullptr);
            // A brace left in the text means a placeholder that was not replaced by the level's
            // number.
            EXPECT_EQ(perk->perkDescription.find('{'), std::string::npos)
                << card->name << ": " << perk->perkDescription;
            EXPECT_TRUE(std::ranges::any_of(perk->perkDescription, ::isdigit)) << card->name;
            if (previous) {
                EXPECT_NE(perk->perkDescription, previous->perkDescription) << card->name << " says what the last did";
                // Each level's shape must contain the cells of the one below, so a perk only ever
                // grows from its own earlier outline.
                for (const IVec2 cell : previous->shape.map.map)
                    EXPECT_TRUE(perk->shape.map.Contains(cell)) << card->name << " doesn't cover the level below";
            }
            previous = perk;
        }
        icons.insert(cards[i]->uiIcon == Sprite() ? "" : stem);
    }
    EXPECT_EQ(icons.size(), cards.size() / 4) << "a perk without an icon";
    EXPECT_EQ(database.Named("CritStrength1")->GetBehaviour<PerkItemBehaviour>()->perkDescription,
              "Critical hits deal +5x damage");
    EXPECT_EQ(database.Named("Accuracy1")->GetBehaviour<PerkItemBehaviour>()->PerkName(), "Eagle Eye I");
}

// A piece is drawn as its full square or as a block for each two cells of a row or column: a shape
// that would be drawn other than it lies is refused at start, as are the perks' effects.
TEST(PerkDataTest, ShapesThatWouldBeDrawnWrongAndUnknownEffectsAreRefused) {
    const TemporaryDirectory folder;
    // Writes a perk whose first three shapes are rows of one, two and three cells, with the given
    // fourth shape and extra keys, loads it, and hands back the loader's complaint. Only DataError
    // is caught; another exception would end the test as a failure.
    const auto refused = [&](const std::string& shapes, const std::string& extra) -> std::string {
        const std::string path = folder.path + "/perks.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader opens it.
        std::ofstream(path) << R"({"perks": [{"stem": "Odd", "id": 9000, "kind": "magicShield", "title": "Odd",
            "icon": "icons/perks/magic_shield", "color": "#ffffff", "description": "{0} s", "values": [4, 3, 2, 1],
            "effect": "shield_bubble", )"
                            << extra << R"("shapes": [[[0, 0]], [[0, 0], [1, 0]], [[0, 0], [1, 0], [2, 0]], )" << shapes
                            << "]}]}";
        // A new database for each call keeps the cards of one case, which all use the same id,
        // from meeting those of the next.
        ItemsDatabase database;
        InventoryItemArchetype perks;
        perks.name = "Perks";
        perks.archetypeId = 1200;
        perks.isAbstract = true;
        database.Add(std::move(perks));
        try {
            LoadPerkCards(database, path);
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    };
    // The cell at [1, -1] touches the middle of the row, so blocks of two cover the shape exactly
    // and it is accepted.
    EXPECT_EQ(refused("[[0, 0], [1, 0], [2, 0], [1, -1]]", R"("burst": "shield_break", )"), "");
    // The U has cells 0 and 2 in its second row with nothing between them. The second shape holds
    // a full two by two square and one cell beside it. The third lacks the cell [2, 0] of the
    // level before.
    const std::pair<const char*, const char*> cases[] = {
        {"[[0, 0], [1, 0], [2, 0], [0, -1], [2, -1]]", "fill the gap"},                // a U
        {"[[0, 0], [1, 0], [2, 0], [0, -1], [1, -1]]", "drawn as that square alone"},  // a square and more
        {"[[0, 0], [1, 0]]", "must cover the level before it"},
    };
    for (const auto& [shape, complaint] : cases)
        EXPECT_NE(refused(shape, R"("burst": "shield_break", )").find(complaint), std::string::npos) << shape;
    // The shape is the one accepted above, so the unknown effect is the only thing left to refuse.
    EXPECT_NE(refused("[[0, 0], [1, 0], [2, 0], [1, -1]]", R"("burst": "no_such_effect", )").find("burst"),
              std::string::npos);
}

TEST_F(PerkCardsTest, AStatPerkAddsItsLevelsValueToItsCarrierAndTakesExactlyThatBack) {
    GameObject& hero = GameObject::Create("Hero");
    // The hero is switched off before the controller is added, so its stats are read as they stand
    // without its start in a scene; the test compares with the value before, not with a fixed one.
    hero.SetActive(false);
    auto& character = hero.Add<PlayerController>();
    struct Case {
        const char* card;
        // A pointer to member lets one loop read a different stat for each card.
        StackableFloat PlayerController::*stat;
        float added;
    };
    const Case cases[] = {
        {"Accuracy3", &PlayerController::AccuracyChance, 0.16f},
        {"Bodybuilder4", &PlayerController::OutDamagePerksMultiplier, 0.45f},
        {"CritChance1", &PlayerController::CritChance, 0.04f},
        {"CritStrength2", &PlayerController::CritStrength, 1.0f},
        {"EvadeMaster2", &PlayerController::EvadeChance, 0.06f},
        {"Ironclad2", &PlayerController::StartArmor, 20},
        {"Trickster4", &PlayerController::AttacksSpeed, 0.25f},
        {"Zinger3", &PlayerController::StartHealthMultiplier, 0.3f},
    };
    GameObject& holder = GameObject::Create("Perks");
    for (const Case& each : cases) {
        StackableFloat& stat = character.*each.stat;
        const float before = stat.Value();
        const auto& item = *database.Named(each.card)->GetBehaviour<PerkItemBehaviour>();
        // Two copies of one perk stack, each under its own key.
        PlayerPerkBehaviour* perks[2];
        for (auto*& perk : perks) {
            perk = &item.playerPerkBehaviourPrefab.Instantiate(&holder);
            // The level is set before Install, because the amount a perk adds depends on it.
            perk->CurrentLevel = item.Level();
            perk->Install(character);
        }
        // For Ironclad2 the armour stands 40 above its start with both copies, 20 above with one,
        // and back at its start with none.
        EXPECT_FLOAT_EQ(stat.Value(), before + 2 * each.added) << each.card;
        EXPECT_FLOAT_EQ(perks[0]->BattleRating(), static_cast<float>(item.Level() + 1)) << each.card;
        Destroy(perks[0]->object);
        // Destroy needs a frame to take effect before the stat is read again.
        RunFrames();
        EXPECT_FLOAT_EQ(stat.Value(), before + each.added) << each.card;
        Destroy(perks[1]->object);
        RunFrames();
        EXPECT_FLOAT_EQ(stat.Value(), before) << each.card;
    }
}

}  // namespace

namespace {

// Adds two sleeping fighters, a hero and a foe marked as an enemy, to the loaded cards. Both start
// with 100 health, so a perk's percentage can be read directly as points.
class EventPerksTest : public PerkCardsTest {
protected:
    EventPerksTest() : hero(&MakeFighter()), foe(&MakeFighter()) { foe->isEnemy = true; }
    static PlayerController& MakeFighter() {
        GameObject& body = GameObject::Create("Fighter");
        body.SetActive(false);
        auto& fighter = body.Add<PlayerController>();
        // Asleep, it lacks the base of its health multiplier.
        fighter.StartHealthMultiplier.AddModifier(&fighter, 1);
        fighter.SetStartHealth(100);
        return fighter;
    }
    // Puts a shipped card's perk on a fighter as the stat test does, and returns it so that a test
    // can destroy it or cast it to its own type. A cast must match the behaviour in that card's
    // template.
    PlayerPerkBehaviour& Install(const char* card, PlayerController& on) {
        const auto& item = *database.Named(card)->GetBehaviour<PerkItemBehaviour>();
        PlayerPerkBehaviour& perk = item.playerPerkBehaviourPrefab.Instantiate(&holder);
        perk.CurrentLevel = item.Level();
        perk.Install(on);
        return perk;
    }
    // Announces a blow without dealing it: Health stays as it was, and only what listens to the
    // message reacts. ClampedAmount is what the receiver had left, so a blow of 50 on a foe with 5
    // health carries 50 and 5.
    void Hit(PlayerController& receiver, float amount, DamageFlags flags = DamageFlags::None) {
        GameLevel::Publish(GameMessages::DamageResult{.Receiver = &receiver,
                                                      .Amount = amount,
                                                      .ClampedAmount = std::min(amount, receiver.Health),
                                                      .Flags = flags});
    }

    GameObject& holder = GameObject::Create("Perks");
    PlayerController* hero = nullptr;
    PlayerController* foe = nullptr;
};

TEST_F(EventPerksTest, HealingPerksHealOnlyALivingCarrierAndByTheirNumbers) {
    Install("Vampir2", *hero);  // 8% of each blow
    hero->Health = 50;
    foe->Health = 5;
    // 8% of 50 is 4, so the hero goes from 50 to 54; 8% of the clamped 5 would give only 0.4.
    Hit(*foe, 50);
    EXPECT_FLOAT_EQ(hero->Health, 54) << "the blow's whole amount counts, not what the foe had left";
    Hit(*hero, 50);
    EXPECT_FLOAT_EQ(hero->Health, 54) << "its own wounds heal it";
    // Health is checked at the time of the heal, so a perk that stays installed on a dead fighter
    // must not raise it above 0.
    hero->Health = 0;
    Hit(*foe, 50);
    EXPECT_FLOAT_EQ(hero->Health, 0) << "a dead carrier was stood up";

    Install("HealthAura4", *foe);  // 6% every 2 s, the first at once
    foe->Health = 10;
    // The first heal of 6 comes with this frame, the next after 2 s: still 16 at 1 s, then 22 at
    // 2.2 s.
    RunFrames();
    EXPECT_FLOAT_EQ(foe->Health, 16);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(foe->Health, 16);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(foe->Health, 22);
    foe->Health = 0;
    // Long enough for the next heal to fall due, which must pass over the dead foe.
    RunSeconds(2.2);
    EXPECT_FLOAT_EQ(foe->Health, 0);
}

TEST_F(EventPerksTest, BattleThirstGrowsWithBlowsToItsCapAndIsLostWhenHurtOrAtTheEnd) {
    const float base = hero->OutDamagePerksMultiplier.Value();
    auto& thirst = static_cast<PerkBattleThirstBehaviour&>(Install("BattleThirst4", *hero));  // 0.25 a blow
    for (int i = 0; i < 3; ++i) Hit(*foe, 10);
    EXPECT_FLOAT_EQ(hero->OutDamagePerksMultiplier.Value(), base + 0.75f);
    // Damage flagged as Background must not feed the boost, which stays at three blows.
    Hit(*foe, 10, DamageFlags::Background);
    EXPECT_FLOAT_EQ(thirst.Boost(), 0.75f) << "a lasting effect's damage counted";
    // Six blows of 0.25 would make 1.5, but the boost stops at 1.
    for (int i = 0; i < 3; ++i) Hit(*foe, 10);
    EXPECT_FLOAT_EQ(thirst.Boost(), 1) << "past its cap";
    // A heal keeps it; a wound loses it.
    GameLevel::Publish(CharacterHealthChanged{.Character = hero, .CurrentAmount = 100});
    EXPECT_FLOAT_EQ(thirst.Boost(), 1);
    // One point below the amount last announced is enough to count as a wound and clear the whole
    // boost.
    GameLevel::Publish(CharacterHealthChanged{.Character = hero, .CurrentAmount = 99});
    EXPECT_FLOAT_EQ(thirst.Boost(), 0);
    Hit(*foe, 10);
    RunSeconds(3.5);
    EXPECT_FLOAT_EQ(thirst.Boost(), 0) << "three seconds without a blow";
    // A fresh blow gives the boost something to lose, so the return to base is due to the end of
    // the level and not to the time that ran out before.
    Hit(*foe, 10);
    GameLevel::Publish(GameMessages::LevelProcessingFinished{});
    EXPECT_FLOAT_EQ(hero->OutDamagePerksMultiplier.Value(), base);

    // Berserk uses the same behaviour class on another stat, attack speed. The blow that follows
    // feeds both perks, so after both are destroyed each stat has to be back at its own start.
    auto& berserk = static_cast<PerkBattleThirstBehaviour&>(Install("Berserk1", *hero));
    const float speed = hero->AttacksSpeed.Value();
    Hit(*foe, 1);
    EXPECT_FLOAT_EQ(hero->AttacksSpeed.Value(), speed + 0.05f);
    Destroy(berserk.object);
    Destroy(thirst.object);
    RunFrames();
    EXPECT_FLOAT_EQ(hero->AttacksSpeed.Value(), speed);
    EXPECT_FLOAT_EQ(hero->OutDamagePerksMultiplier.Value(), base);
}

TEST_F(EventPerksTest, ProcessorPerksJoinTheirCarriersListsAndLeaveThemWhenRemoved) {
    PlayerPerkBehaviour& fire = Install("FireMultiplier3", *hero);
    ASSERT_EQ(hero->outDamageProcessorsList.size(), 1u);
    auto fireHit = GameMessages::DamageResult{.Amount = 10, .Type = DamageType::Fire};
    // The multiplier adds half at this level: 10 becomes 15.
    EXPECT_FLOAT_EQ(hero->outDamageProcessorsList[0]->ProcessDamage(fireHit).Amount, 15);

    auto& shield = static_cast<PerkMagicShieldBehaviour&>(Install("MagicShield4", *hero));
    ASSERT_EQ(hero->damageProcessorsList.size(), 1u);
    // Calling the processor directly shows that the shield takes the whole blow. Breaking it is a
    // separate step, set off by the DamageResult message that Hit publishes.
    EXPECT_FLOAT_EQ(hero->damageProcessorsList[0]->ProcessDamage(fireHit).Amount, 0);
    // The first blow breaks it a tenth of a second later; it comes back after the level's seconds.
    Hit(*hero, 10);
    RunSeconds(0.05);
    EXPECT_TRUE(shield.ShieldUp());
    RunSeconds(0.1);
    EXPECT_FALSE(shield.ShieldUp());
    // A broken shield leaves the list, so blows that land before it returns aren't reduced by it.
    EXPECT_TRUE(hero->damageProcessorsList.empty());
    RunSeconds(6.2);
    EXPECT_TRUE(shield.ShieldUp());

    Destroy(fire.object);
    Destroy(shield.object);
    RunFrames();
    EXPECT_TRUE(hero->outDamageProcessorsList.empty());
    EXPECT_TRUE(hero->damageProcessorsList.empty());
}

}  // namespace

namespace {

// The perk raises the progress when the level's data is created, so the bar already shows it, but
// saves it only when the level is won.
TEST_F(EventPerksTest, TheScientistsWonLevelKeepsTheProgressItsBarShows) {
    ItemObject fire;
    fire.name = "Fire";
    const ElementProgressionInfo element{.element = &fire, .progressPerLevel = 0.25f};
    element.SetCurrentProgress(0.4f);
    const auto level = std::make_shared<LevelData>();
    level->RewardElement = &element;

    Install("Scientist4", *hero);  // +50%
    // The lost level comes first because it must leave the saved progress at 0.4. Played after the
    // won one, it would begin at 0.6 and the expected numbers would no longer hold.
    for (const bool won : {false, true}) {
        const auto data = std::make_shared<LevelProcessingData>();
        data->levelData = level;
        data->InitialElemenetProgression = element.CurrentProgress();
        GameLevel::Publish(GameMessages::ProcessingDataCreated{.Data = data});
        // 0.4 raised by half is 0.6, the same for both outcomes, as the result isn't known yet at
        // this point.
        EXPECT_FLOAT_EQ(data->InitialElemenetProgression, 0.6f);
        data->IsCompletedSuccessfully = won;
        // What the result screen's bar ends at, less the level's own reward, which the rewards add.
        GameLevel::Publish(GameMessages::LevelProcessingFinished{.ProcessingData = data});
        EXPECT_FLOAT_EQ(element.CurrentProgress(), won ? 0.6f : 0.4f) << (won ? "won" : "lost");
    }
}

TEST_F(EventPerksTest, AReloadPutsOnEveryPerkWithATemplateThoughOneBeforeItHasNone) {
    UnlockAll(0);
    // The card without a template is put down first, so a service that gave up at it would never
    // reach Accuracy.
    board->CurrentField().DropCard(Give("Dot", 1), TileAt(0, 0, 0));  // made up here, with no template
    board->CurrentField().DropCard(Give("Accuracy", 1), TileAt(0, 1, 0));
    const float accuracy = hero->AccuracyChance.Value();
    Restart();
    GameObject& holder = GameObject::Create("PerksService");
    // The service stays switched off until its player, its flag and its board are set; it starts
    // its work when it wakes and would otherwise find them unset.
    holder.SetActive(false);
    auto& service = holder.Add<PlayerPerksService>();
    service.player = hero;
    service.installFromInventory = true;
    service.playerPerksDataSystem = board.get();
    holder.SetActive(true);
    RunFrames();
    ASSERT_EQ(service.InstalledPerks().size(), 1u);
    EXPECT_EQ(service.InstalledPerks()[0].first->archetype->name, "Accuracy1");
    // Accuracy1 adds 0.05 once; a larger difference would mean that the reload installed it twice.
    EXPECT_FLOAT_EQ(hero->AccuracyChance.Value(), accuracy + 0.05f);
    // Takes the expected error out of the log and checks that it was written exactly once.
    EXPECT_EQ(TakeErrors("Dot1 doesn't have Player Perk Behaviour Prefab"), 1);
}

// A chancer works through a list on its carrier instead of a stat, so the test checks the entry's
// type, chance and amount against the numbers in the card's text, and that destroying the perk
// empties the list.
TEST_F(EventPerksTest, AChancerJoinsItsCarriersChancersAndLeavesThem) {
    PlayerPerkBehaviour& chancer = Install("ElectricChancer3", *hero);
    ASSERT_EQ(hero->outDamageChancers.size(), 1u);
    EXPECT_EQ(hero->outDamageChancers[0]->damageType, DamageType::Electric);
    EXPECT_FLOAT_EQ(hero->outDamageChancers[0]->chancerSettings.chance, 0.2f);
    EXPECT_FLOAT_EQ(hero->outDamageChancers[0]->chancerSettings.amount, 0.5f);
    EXPECT_EQ(database.Named("ElectricChancer3")->GetBehaviour<PerkItemBehaviour>()->perkDescription,
              "20% chance a blow sparks 50% more as lightning");
    Destroy(chancer.object);
    RunFrames();
    EXPECT_TRUE(hero->outDamageChancers.empty());
}

}  // namespace
