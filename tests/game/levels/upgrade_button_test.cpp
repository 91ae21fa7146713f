/*
 * Drives the health upgrade button with the upgrades service behind it. The service publishes an
 * update, the fixture passes its health part to the button, and a click either spends money or
 * publishes a request for a video, whose callback grants the level instead. The requests are kept
 * in a list, so a test can play the video's success itself.
 */
#include <gtest/gtest.h>

#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/levels/upgrades/character_characteristic_button.h"
#include "game/levels/upgrades/character_characteristics_service.h"
#include "game/rewards/money/money_spawner.h"
#include "support/engine_test.h"

namespace {

TEST(UpgradeButton, PricesAreShortenedToFitTheButton) {
    // Rounding depends on the size: 99999 is rounded up to 100K and 10049 loses its zero decimal,
    // while 1234567 is cut to 1234K, not rounded to 1235K.
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"},   {10000, "10K"},   {12345, "12.3K"}, {99999, "100K"},    {100000, "100K"},
        {150000, "150K"}, {10500, "10.5K"}, {10049, "10K"},   {1234567, "1234K"}, {12345678, "12.3KK"}};
    for (auto [number, text] : cases) EXPECT_EQ(CharacterCharacteristicButton::FormatNumber(number), text) << number;
}

class UpgradeButtonTest : public EngineTest {
protected:
    void SetUp() override {
        GameObject& services = GameObject::Create("Services");
        services.Add<MoneyReceiver>();
        upgrades = &services.Add<CharacterCharacteristicsService>();
        upgrades->playerUpgradeGenerator = &progression;
        button = &GameObject::Create("HealthButton").Add<CharacterCharacteristicButton>();
        button->Init();
        // Both subscriptions must be in place before SetupUpgrades, whose first update fills the
        // button.
        GameLevel::Subscribe<GameMessages::PlayerCharacteristicsUpdate>(
            &listener, [this](const GameMessages::PlayerCharacteristicsUpdate& update) {
                button->Display(update.CurrentHealth, update.NextHealth);
            });
        GameLevel::Subscribe<GameMessages::RequestRv>(
            &listener, [this](const GameMessages::RequestRv& request) { videos.push_back(request); });
        RunFrames();
        upgrades->SetupUpgrades();
    }

    PlayerCharacteristicsProgression progression{
        .HealthParams = {100, 20, 50, 25}, .AttackParams = {10, 2, 60, 30}, .EarningsParams = {0, 1, 80, 40}};
    Object listener;
    CharacterCharacteristicsService* upgrades = nullptr;
    CharacterCharacteristicButton* button = nullptr;
    std::vector<GameMessages::RequestRv> videos;
};

TEST_F(UpgradeButtonTest, ExactlyEnoughMoneyBuysTheLevelAndShortMoneyAsksForAVideoThreeTimesAVisit) {
    // Saved level 0 is shown as 1, and the price is that of the level being bought: 50 + 25 * 1 =
    // 75.
    EXPECT_EQ(button->ShownLevel(), "HEALTH Lv.1");
    EXPECT_EQ(button->ShownCost(), "75 <sprite=0>") << "a fresh button shows the coin inside its price";
    Profile::Money.Set(75);
    button->Clicked();
    EXPECT_EQ(Profile::Money.Get(), 0);
    EXPECT_EQ(Profile::HealthLevel.Get(), 1);
    EXPECT_EQ(button->ShownLevel(), "HEALTH Lv.2");
    EXPECT_EQ(button->ShownValue(), "120");

    button->Clicked();
    EXPECT_TRUE(videos.empty()) << "no video within 2 s of an upgrade";
    RunSeconds(2.1);
    for (int i = 0; i < 4; ++i) {
        button->Clicked();
        // Only a new request is answered. The fourth click brings none, and running the last
        // callback again could grant a level too many; the level must end at 1 + 3 = 4.
        if (videos.size() == static_cast<size_t>(i) + 1) videos.back().SuccessCallback();
        RunSeconds(2.1);
    }
    EXPECT_EQ(videos.size(), 3u);
    EXPECT_EQ(videos[0].Placement, "UPGRADE");
    EXPECT_EQ(Profile::HealthLevel.Get(), 4);
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(2.1);
    button->Clicked();
    EXPECT_EQ(videos.size(), 4u) << "a new visit to the menu gives three more";
}

}  // namespace
