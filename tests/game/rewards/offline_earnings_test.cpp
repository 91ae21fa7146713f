/*
 * Checks the money earned while the game was closed: the amount, its short text form, and the
 * payment by plain claim, by video and by gems. The fixture pins the wall clock, stores a time of
 * leaving, creates the component and publishes the hourly rate, after which EarnAmount can be
 * read. The stored time of leaving links one start to the next: a claim has to move it, or the
 * same hours would be paid twice.
 */
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/scene/clock.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/levels/upgrades/upgradable_value.h"
#include "game/rewards/money/money_spawner.h"
#include "game/rewards/offline/offline_earnings.h"
#include "support/engine_test.h"

namespace {

TEST(OfflineEarningsAmount, HoursAreCappedAndTheAmountTruncated) {
    struct Case {
        double hours;
        int perHour, expect;
    };
    // With the cap of 8 hours, 20 hours at 100 give 800, not 2000. 0.004 hours give 0.4, cut to 0,
    // and negative hours count as none.
    const Case cases[] = {{3.5, 100, 350}, {20, 100, 800}, {8, 99, 792}, {0.004, 100, 0}, {-5, 100, 0}, {2, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(OfflineEarnings::Earned(c.hours, c.perHour, 8), c.expect) << c.hours;
    struct Text {
        int number;
        const char* expect;
    };
    // Halves round up, so 1250 gives 1.3K and 2250 gives 2.3K. 99999 rounds to 100.0 and drops the
    // empty decimal, and a million is written as KK.
    const Text texts[] = {{950, "950"},    {1234, "1.2K"},   {1250, "1.3K"},    {2250, "2.3K"},
                          {99999, "100K"}, {150000, "150K"}, {1500000, "1.5KK"}};
    for (const Text& t : texts) EXPECT_EQ(OfflineEarnings::FormatNumber(t.number), t.expect);
}

class OfflineEarningsTest : public EngineTest {
protected:
    // With the clock pinned, the hours away are exact and stored times can be compared for
    // equality.
    OfflineEarningsTest() { WallClock::Pin(1'700'000'000); }

    // Left `hours` ago with 100 an hour: the rate arrives before the earnings are worked out.
    OfflineEarnings& Boot(double hours) {
        // Negative hours store a time in the future, as if the clock had been set back since.
        Profile::LastEntryTime.Set(JsonDateTime::UtcNow().AddSeconds(-hours * 3600));
        return Start();
    }

    // Leaves the stored time as it is, so a test can start again on what a claim, or a damaged
    // save, left behind.
    OfflineEarnings& Start() {
        auto& earnings = GameObject::Create("Offline").Add<OfflineEarnings>();
        // The fraction of the rate is dropped before multiplying: 3.5 hours give 350, where 100.9
        // would give 353.
        GameLevel::Publish(GameMessages::PlayerCharacteristicsUpdate{
            .CurrentEarnings = std::make_shared<UpgradableValue>(1, 100.9f, 0, 0, "Earnings")});
        RunFrames();
        GameLevel::Subscribe<GameMessages::RequestRv>(&listener,
                                                      [this](const GameMessages::RequestRv& m) { video = m; });
        OfflineEarnings::OnClaimed.Add(&listener, [this] { ++claims; });
        return earnings;
    }

    Object listener;
    std::optional<GameMessages::RequestRv> video;
    int claims = 0;
};

TEST_F(OfflineEarningsTest, DoublingPaysHalfBeforeTheVideoAndHalfAfterIt) {
    OfflineEarnings& earnings = Boot(3.5);
    EXPECT_EQ(earnings.EarnAmount(), 350);
    EXPECT_TRUE(OfflineEarnings::IsClaimAvailable());
    earnings.OnDoubleRequest();
    EXPECT_EQ(MoneyReceiver::CurrentMoney(), 350);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Placement, "OFFLINE_EARNINGS");
    video->SuccessCallback();
    video->SuccessCallback();  // a second answer pays nothing more
    EXPECT_EQ(MoneyReceiver::CurrentMoney(), 700);
    // One claim for each half paid; the repeated success adds none.
    EXPECT_EQ(claims, 2);
    EXPECT_FALSE(OfflineEarnings::IsClaimAvailable());
}

TEST_F(OfflineEarningsTest, AFailedVideoKeepsTheSingleAmountAndGemsPayDouble) {
    OfflineEarnings& earnings = Boot(1);
    earnings.OnDoubleRequest();
    video->ClosedCallback();
    // The single amount was paid at the request, so closing the video neither adds to it nor takes
    // it back.
    EXPECT_EQ(MoneyReceiver::CurrentMoney(), 100);
    earnings.DoubleClaim();  // the skip button is another way in; after a claim its amount is still there
    EXPECT_EQ(MoneyReceiver::CurrentMoney(), 300);
}

// A game killed after a claim pauses and quits never; its next start must find nothing left to pay.
TEST_F(OfflineEarningsTest, EveryWayOfClaimingMovesTheTimeOfLeavingWithTheMoney) {
    const std::pair<const char*, std::function<void(OfflineEarnings&)>> ways[] = {
        {"claim", [](OfflineEarnings& earnings) { earnings.Claim(); }},
        {"video",
         [this](OfflineEarnings& earnings) {
             earnings.OnDoubleRequest();
             video->SuccessCallback();
         }},
        {"gems", [](OfflineEarnings& earnings) { earnings.DoubleClaim(); }},
    };
    for (const auto& [way, claim] : ways) {
        // Money carries over from one way to the next, so each starts from zero.
        MoneyReceiver::SetMoney(0);
        OfflineEarnings& earnings = Boot(5);
        ASSERT_EQ(earnings.EarnAmount(), 500) << way;
        claim(earnings);
        // The comparison is of pointers, which works because `way` refers to the array's own
        // element. It is 1 for the plain claim, giving 500, and 0 for the two doubling ways,
        // giving 1000.
        EXPECT_EQ(MoneyReceiver::CurrentMoney(), 1000 - 500 * (way == ways[0].first)) << way;
        WallClock::Shift(36);  // a hundredth of an hour
        // 0.01 hours at 100 give 1. Had the claim left the old time in place, this would be 5.01
        // hours and 501.
        EXPECT_EQ(Start().EarnAmount(), 1) << way << ": the same hours are offered again at the next start";
    }
}

TEST_F(OfflineEarningsTest, ABackwardClockANeverSavedTimeAndADamagedOneEarnNothing) {
    EXPECT_EQ(Boot(-3).EarnAmount(), 0) << "the clock went back";
    Prefs::DeleteKey("LastEntry");
    // Start rather than Boot, since Boot would write the deleted key again.
    EXPECT_EQ(Start().EarnAmount(), 0);
    // JSON cut off in the middle: it is reported once and earns nothing.
    Prefs::SetString("LastEntry", "{\"value\":");
    EXPECT_EQ(Start().EarnAmount(), 0);
    EXPECT_EQ(TakeErrors("time of leaving"), 1);
    EXPECT_FALSE(OfflineEarnings::IsClaimAvailable());
}

// Storing the time at start would overwrite the very moment the earnings are counted from.
TEST_F(OfflineEarningsTest, TheTimeOfLeavingIsStoredOnPauseAndNeverAtStart) {
    Prefs::DeleteKey("LastEntry");
    Start();
    EXPECT_FALSE(Prefs::HasKey("LastEntry"));
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(Profile::LastEntryTime.Get().value, JsonDateTime::UtcNow().value);
}

}  // namespace
