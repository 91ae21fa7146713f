#include <algorithm>
#include <set>

#include "game/fights/character/player_controller.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/perks_skills/perks/behaviours/perk_stat_behaviour.h"
#include "game/perks_skills/perks/perk_cards.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "perks_fixture.h"

namespace {

class PerkCardsTest : public PerksFixture {
protected:
    PerkCardsTest() { LoadPerkCards(database); }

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
        const std::string stem = cards[i]->name.substr(0, cards[i]->name.size() - 1);
        const PerkItemBehaviour* previous = nullptr;
        for (int level = 1; level <= 4; ++level) {
            const InventoryItemArchetype* card = cards[i + static_cast<size_t>(level) - 1];
            ASSERT_EQ(card->name, stem + std::to_string(level));
            const auto* perk = card->GetBehaviour<PerkItemBehaviour>();
            ASSERT_NE(perk, nullptr);
            EXPECT_EQ(perk->Level(), level - 1);
            EXPECT_TRUE(perk->playerPerkBehaviourPrefab);
            EXPECT_NE(card->GetBehaviour<ItemCardData>(), nullptr);
            EXPECT_NE(card->GetBehaviour<ItemDropChance>(), nullptr);
            EXPECT_EQ(perk->perkDescription.find('{'), std::string::npos)
                << card->name << ": " << perk->perkDescription;
            EXPECT_TRUE(std::ranges::any_of(perk->perkDescription, ::isdigit)) << card->name;
            if (previous) {
                EXPECT_NE(perk->perkDescription, previous->perkDescription) << card->name << " says what the last did";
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

TEST_F(PerkCardsTest, AStatPerkAddsItsLevelsValueToItsCarrierAndTakesExactlyThatBack) {
    GameObject& hero = GameObject::Create("Hero");
    hero.SetActive(false);
    auto& character = hero.Add<PlayerController>();
    struct Case {
        const char* card;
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
            perk->CurrentLevel = item.Level();
            perk->Install(character);
        }
        EXPECT_FLOAT_EQ(stat.Value(), before + 2 * each.added) << each.card;
        EXPECT_FLOAT_EQ(perks[0]->BattleRating(), static_cast<float>(item.Level() + 1)) << each.card;
        Destroy(perks[0]->object);
        RunFrames();
        EXPECT_FLOAT_EQ(stat.Value(), before + each.added) << each.card;
        Destroy(perks[1]->object);
        RunFrames();
        EXPECT_FLOAT_EQ(stat.Value(), before) << each.card;
    }
}

}  // namespace
