/*
 * Checks how a saved level turns into a value and a price, and how an upgrade passes through the
 * service: it raises the level in the profile, announces itself and then publishes the
 * recalculated values. The fixture notes the order of these messages and keeps the last update.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/levels/upgrades/character_characteristics_service.h"
#include "support/engine_test.h"

namespace {

const PlayerCharacteristicsProgression kProgression{
    .HealthParams = {100, 20, 50, 25}, .AttackParams = {10, 2, 60, 30}, .EarningsParams = {0, 1, 80, 40}};

TEST(Progression, ValuesAndPricesGrowLinearlyAndWrapAsThirtyTwoBitIntegers) {
    const auto health = kProgression.GetHealthForLevel(0);
    EXPECT_EQ(health->Value(), 100);
    EXPECT_EQ(health->UpgradeCost(), 50);
    // The upgrade from level 0 is the value of level 1: 100 + 20 * 1 = 120, at a price of 50 + 25
    // * 1 = 75.
    const auto next = kProgression.GenerateHealthUpgrade(0);
    EXPECT_EQ(next->Level(), 1);
    EXPECT_EQ(next->Value(), 120);
    EXPECT_EQ(next->UpgradeCost(), 75);
    EXPECT_EQ(next->Name(), "Health");
    // INT_MAX + 1 * 1 must wrap to INT_MIN, which a float holds exactly, so the comparison loses
    // nothing to rounding.
    const PlayerCharacteristicsProgression::CharacteristicParameters huge{INT_MAX, 1, 0, 0};
    EXPECT_EQ(PlayerCharacteristicsProgression::GenerateUpgradedValueForLevel(1, huge, "x")->Value(),
              static_cast<float>(INT_MIN));
}

class UpgradeServiceTest : public EngineTest {
protected:
    void SetUp() override {
        service.playerUpgradeGenerator = &kProgression;
        GameLevel::Subscribe<GameMessages::PlayerUpgraded>(&listener, [this] { order.push_back("upgraded"); });
        GameLevel::Subscribe<GameMessages::PlayerCharacteristicsUpdate>(
            &listener, [this](const GameMessages::PlayerCharacteristicsUpdate& update) {
                order.push_back("update");
                last = update;
            });
    }

    Object listener;
    std::vector<std::string> order;
    GameMessages::PlayerCharacteristicsUpdate last;
    CharacterCharacteristicsService& service = GameObject::Create("Upgrades").Add<CharacterCharacteristicsService>();
};

TEST_F(UpgradeServiceTest, AnUpgradeRaisesOnlyItsSavedLevelByOneWhateverLevelItWasGiven) {
    Profile::AttackLevel.Set(2);
    service.SetupUpgrades();
    // Drops the messages of the setup, so that only those of the upgrade are compared.
    order.clear();
    // Read now because the upgrade overwrites last. With level 2 saved it is 10 + 2 * 3 = 16,
    // which must then be the current value.
    const float nextAttack = last.NextAttack->Value();
    service.AttackCharacteristic->Upgrade(7);
    EXPECT_EQ(Profile::AttackLevel.Get(), 3);
    EXPECT_EQ(Profile::HealthLevel.Get(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"upgraded", "update"}));
    EXPECT_EQ(last.CurrentAttack->Value(), nextAttack);
}

TEST_F(UpgradeServiceTest, AValueFromBeforeTheLastRecalculationNoLongerUpgrades) {
    service.SetupUpgrades();
    // Kept from before the recalculation, as a button might still hold it; its Upgrade must leave
    // the profile alone.
    const auto old = service.HealthCharacteristic;
    GameLevel::Publish(GameMessages::RecalculatePlayerCharacteristicsRequest{});
    old->Upgrade(1);
    EXPECT_EQ(Profile::HealthLevel.Get(), 0);
}

}  // namespace
