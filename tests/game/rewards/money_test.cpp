/*
 * Checks how a money drop is split into pickups and how a pickup reaches the balance exactly once.
 * The fixture's receiver answers spend requests and takes the packs in, while the tests read the
 * balance, the summed notifications and the objects left in the scene. A pack may be credited
 * after its flight, by a direct call or by the end of the level, and whichever comes first must
 * leave nothing for the others.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/levels/processing/money_on_death.h"
#include "game/rewards/money/money_spawner.h"
#include "support/engine_test.h"

namespace {

// Count times multiplier times factor is cut to whole money, and packs times factor to whole
// pickups. In the last case 10 and 3 double to 20 and 6: 20 / 6 gives 3 per pickup, so five carry
// 3 and the last carries 5. With no pickup left, the share is 0.
TEST(MoneySplit, TheLastPickupCarriesWhatTheDivisionLeaves) {
    struct Case {
        int count, packs;
        float multiplier, factor;
        int expectPacks, expectTotal, expectPer;
    };
    const Case cases[] = {
        {10, 3, 1, 1, 3, 10, 3},      // 3, 3 and 4
        {10, 3, 1.25f, 1, 3, 12, 4},  // 12.5 truncated
        {2, 3, 1, 1, 3, 2, 0},        // 0, 0 and 2
        {10, 3, 1, 0.5f, 1, 5, 5},    // 1.5 pickups truncated to one
        {10, 1, 1, 0.5f, 0, 5, 0},    // no pickup: the money is lost
        {10, 3, 1, 2, 6, 20, 3},      // a finishing move's double
    };
    for (const Case& c : cases) {
        const auto drop = MoneySpawner::Split(c.count, c.packs, c.multiplier, c.factor);
        EXPECT_EQ(drop.packs, c.expectPacks) << c.count << " " << c.factor;
        EXPECT_EQ(drop.total, c.expectTotal) << c.count << " " << c.factor;
        EXPECT_EQ(drop.per, c.expectPer) << c.count << " " << c.factor;
    }
}

class MoneyTest : public EngineTest {
protected:
    MoneyReceiver& receiver = GameObject::Create("Receiver").Add<MoneyReceiver>();
    Object listener;
};

// No frame runs between a request and the check, so the answers must come during Publish. The
// first request takes the whole 50, equal to the balance; the second finds 0 and is refused.
TEST_F(MoneyTest, SpendingTakesTheAmountOnlyWhenTheBalanceCoversItAndAnswersAtOnce) {
    RunFrames();
    std::vector<bool> answers;
    GameLevel::Subscribe<GameMessages::SpendMoneyResult>(
        &listener, [&](const GameMessages::SpendMoneyResult& result) { answers.push_back(result.isValid); });
    MoneyReceiver::SetMoney(50);
    GameLevel::Publish(GameMessages::SpendMoneyRequest{.amount = 50});
    GameLevel::Publish(GameMessages::SpendMoneyRequest{.amount = 1});
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(MoneyReceiver::CurrentMoney(), 0);
    // AddMoney makes no such check: a negative amount is taken off even below zero.
    MoneyReceiver::AddMoney(-5);
    EXPECT_EQ(Profile::Money.Get(), -5);
}

// The same pack arrives three times: two touches and a direct Receive while it is still on its
// way. The 0.3 s outlast its 0.1 s flight, so a second credit at landing would show as 14.
TEST_F(MoneyTest, APickupIsCreditedOnceHoweverItArrives) {
    RunFrames();
    int notified = 0;
    GameLevel::Subscribe<GameMessages::MoneyReceivedNotification>(
        &listener, [&](const GameMessages::MoneyReceivedNotification& message) { notified += message.amount; });
    int sparkles = 0;
    GameObject& coin = GameObject::Create("Coin");
    coin.SetPosition({2, 0, 3});
    MoneyPack& pack = coin.Add<MoneyPack>();
    pack.count = 7;
    pack.moveTime = 0.1f;
    pack.collectVFX = {"Sparkle", [&](GameObject&) { ++sparkles; }};
    pack.Collect();
    pack.Collect();
    receiver.Receive(pack);
    RunSeconds(0.3);
    EXPECT_EQ(notified, 7);
    EXPECT_EQ(MoneyReceiver::CurrentMoney(), 7);
    // One sparkle, where the coin was touched, which clears itself away.
    EXPECT_EQ(sparkles, 1);
    const GameObject* sparkle = Scenes::FindObject("Sparkle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->Position(), Vec3(2, 0, 3));
    RunSeconds(5);
    EXPECT_EQ(Scenes::FindObject("Sparkle"), nullptr);
}

// Coins still flying into the counter, or lying where nobody ran over them, are credited once as the level
// ends, before its result is read, or as it is left for what dropped after its end; none stays in the menu.
TEST_F(MoneyTest, DroppedPickupsAreCreditedWhenTheLevelEndsOrIsLeft) {
    MoneySpawner& spawner = GameObject::Create("Spawner").Add<MoneySpawner>();
    spawner.moneyPackPrefab = {
        "Coin", [](GameObject& root) {
            root.Add<MoneyPack>().moveTime = 0.1f;
            // An endless tween does not finish by itself, so the tween count below returns to its
            // start only if removing the coin also stops its spin.
            Tweens::LocalRotate(&root.AddChild("Spin"), FromEuler({0, 180, 0}), 0.6f).SetLoops(-1);
        }};
    MoneyOnDeath& enemy = GameObject::Create("Enemy").Add<MoneyOnDeath>();
    RunFrames();
    int notified = 0;
    GameLevel::Subscribe<GameMessages::MoneyReceivedNotification>(
        &listener, [&](const GameMessages::MoneyReceivedNotification& message) { notified += message.amount; });
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the level ends", [] { GameLevel::Publish(GameMessages::LevelProcessingFinished{}); }},
        {"the level is left", [] { GameLevel::Publish(GameMessages::GameResetedNotification{}); }},
    };
    for (const auto& [way, publish] : ways) {
        MoneyReceiver::SetMoney(100);
        notified = 0;
        const int tweensBefore = Tweens::Count();

        spawner.SpawnMoneyFrom(enemy, 1);  // 3, 3 and 4
        RunFrames(2);
        std::vector<MoneyPack*> coins = Scenes::FindAll<MoneyPack>();
        ASSERT_EQ(coins.size(), 3U) << way;
        coins.front()->Collect();  // one the hero did reach, still flying
        publish();
        EXPECT_EQ(MoneyReceiver::CurrentMoney(), 110) << way << ": all of it, before the flying one lands";
        // The repeated message must find nothing left to credit, and nor must the landing of the
        // flying coin, due within the next second.
        publish();
        RunSeconds(1);

        EXPECT_EQ(MoneyReceiver::CurrentMoney(), 110) << way;
        EXPECT_EQ(notified, 10) << way;
        EXPECT_TRUE(Scenes::FindAll<MoneyPack>(Search::IncludeInactive).empty()) << way;
        EXPECT_EQ(Tweens::Count(), tweensBefore) << way << ": the coins' spin went with them";
    }
}

}  // namespace
