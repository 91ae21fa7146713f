/*
 * Checks when the menu offers a bonus level and what a tap on the offer leads to. The fixture
 * plays the return to the menu by setting the saved index and asking the service to show its
 * button. Requests for a level or a video are only recorded, and the test itself calls the video's
 * callback in place of a finished video.
 */
#include <gtest/gtest.h>

#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/levels/bonus/bonus_level_service.h"
#include "support/engine_test.h"

namespace {

class BonusLevelTest : public EngineTest {
protected:
    void SetUp() override {
        GameObject& menu = GameObject::Create("Menu");
        button = &menu.AddChild("BonusButton").Add<BonusLevelButton>();
        service = &menu.Add<BonusLevelService>();
        service->bonusLevelButton = button;
        // A bool adds 0 or 1, so an ordinary level start leaves the count as it is.
        GameLevel::Subscribe<GameMessages::StartLevelRequest>(
            &listener,
            [this](const GameMessages::StartLevelRequest& request) { bonusStarts += request.isBonusLevelRequested; });
        GameLevel::Subscribe<GameMessages::RequestRv>(
            &listener, [this](const GameMessages::RequestRv& request) { videos.push_back(request); });
        service->OnFreeBonusAvailable.Add(&listener, [this] { ++freeOffers; });
    }

    void ReturnToMenuAt(int index) {
        Profile::CurrentLevelIndex.Set(index);
        service->ShowBonusLevelButtonIfNeeded();
    }

    Object listener;
    BonusLevelButton* button = nullptr;
    BonusLevelService* service = nullptr;
    int bonusStarts = 0;
    int freeOffers = 0;
    std::vector<GameMessages::RequestRv> videos;
};

TEST_F(BonusLevelTest, OffersFallDueAtTheFirstFreeIndexAndThenPeriodically) {
    std::vector<int> due;
    for (int i = 0; i <= 31; ++i)
        if (service->IsOfferDue(i)) due.push_back(i);
    EXPECT_EQ(due, (std::vector<int>{10, 12, 18, 24, 30}));
    // The offers above come at 10, at 12 and then every six levels. With an interval of zero 12 is
    // still due and 18 is not, so zero means no repeats and must never be used as a divisor.
    service->offerPaidBonusEvery = 0;
    EXPECT_TRUE(service->IsOfferDue(12));
    EXPECT_FALSE(service->IsOfferDue(18));
}

TEST_F(BonusLevelTest, TheFirstOfferIsFreeAndStaysOpenUntilUsedThenTheNextCostsAVideo) {
    ReturnToMenuAt(9);
    EXPECT_FALSE(button->IsShowed());
    ReturnToMenuAt(10);
    EXPECT_TRUE(button->IsShowed());
    EXPECT_EQ(freeOffers, 1);
    ReturnToMenuAt(11);
    EXPECT_TRUE(button->IsShowed()) << "an ignored offer stays";
    service->BonusLevelButton_OnClickedEvent();
    EXPECT_EQ(bonusStarts, 1);
    EXPECT_FALSE(Profile::IsFreeBonusLevelAvailable.Get());
    ReturnToMenuAt(11);
    EXPECT_FALSE(button->IsShowed()) << "one offer for each index";
    ReturnToMenuAt(12);
    ASSERT_TRUE(button->IsShowed());
    service->BonusLevelButton_OnClickedEvent();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].Placement, "BONUS_LEVEL");
    // The tap has only asked for the video; the level waits for the reward.
    EXPECT_EQ(bonusStarts, 1);
    videos[0].SuccessCallback();
    videos[0].SuccessCallback();
    EXPECT_EQ(bonusStarts, 2) << "a reward that comes twice starts one level";
}

}  // namespace
