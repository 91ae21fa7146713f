// The lootboxes lesson, played by tapping only where its hand points.
#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_popups.h"
#include "game/rewards/lootboxes/lootbox_slot.h"
#include "game/ui/menu/main_tabs.h"
#include "game/ui/menu/tab_badges.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/screens/ui_service.h"
#include "game/ui/tutorials/tutorial_lootboxes.h"
#include "game/ui/tutorials/unmask_request_handler.h"
#include "support/game_test.h"

namespace {

using Step = TutorialLootboxes::Step;
constexpr int kFirstLootbox = 101;

class LootboxesTutorialTest : public GameTest {
protected:
    static TutorialLootboxes& Tutorial() { return Find<TutorialLootboxes>(); }
    static LootboxDataService& Service() { return Find<LootboxDataService>(); }
    static bool OverlayShown() { return Find<UnmaskRequestHandler>().root->IsActive(); }

    // A lootbox drops, as a won level drops it, and the player goes back to the menu.
    std::shared_ptr<LootboxData> DropAndReturn() {
        std::shared_ptr<LootboxData> lootbox = Service().Create(kFirstLootbox);
        Service().AddLootbox(lootbox);
        GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
        RunSeconds(1);
        return lootbox;
    }

    void TapTheHand() {
        ASSERT_TRUE(Sight::Locate("LootboxesHand")) << "the hand is hidden";
        Drive("tap LootboxesHand\nwait 0.5");
    }
};

TEST_F(LootboxesTutorialTest, TheFirstLootboxIsOpenedByFollowingTheHand) {
    BootAtLevel(5);
    Drive("services {\"interstitial\": \"unavailable\"}");
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Pending);
    const std::shared_ptr<LootboxData> lootbox = DropAndReturn();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Tab);
    EXPECT_TRUE(TutorialLootboxes::IsTutorialFinished()) << "saved as it starts";
    EXPECT_TRUE(Sight::ShowsText("OPEN YOUR FIRST LOOTBOX"));
    EXPECT_EQ(Find<UnmaskRequestHandler>().overlayGroup->alpha, 0) << "blocked, not darkened";

    // A second drop re-arms nothing, and a tap beside the hole is swallowed.
    Service().AddLootbox(Service().Create(kFirstLootbox));
    Drive("tap 270,200\nwait 0.5");
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Tab);

    // A popup that comes over the menu on the same visit gets the finger; then the lesson comes back.
    ScreenBase& rating = *Find<UiService>().rateUsScreen;
    rating.Show();
    RunSeconds(0.5);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Sight::Locate("LootboxesHand"));
    rating.Hide();
    RunSeconds(0.5);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(Sight::ShowsText("OPEN YOUR FIRST LOOTBOX"));

    TapTheHand();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Slot);
    EXPECT_EQ(Tutorial().Slot()->CurrentLootbox(), lootbox);
    TapTheHand();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::StartButton);
    EXPECT_TRUE(Find<LootboxInSlotPopup>().IsShowed);
    // Shut some other way before the timer starts, it leads back to the slot.
    Find<LootboxInSlotPopup>().Hide();
    RunSeconds(0.5);
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Slot);
    EXPECT_FALSE(Tutorial().Slot()->BlockInput);
    TapTheHand();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::StartButton);
    TapTheHand();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Waiting);
    EXPECT_TRUE(lootbox->isStartedOpening);
    EXPECT_FALSE(Sight::Locate("LootboxesHand"));

    // The slot ignores taps while its few seconds run, whatever the lootbox's own opening time.
    Drive(fmt::format("tap {}\nwait 0.5", Tutorial().Slot()->object->name));
    EXPECT_FALSE(Find<LootboxInSlotPopup>().IsShowed);
    RunSeconds(3.5);
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Waiting);
    ASSERT_TRUE(RunUntil([&] { return Tutorial().CurrentStep() == Step::Open; }, 2));
    TapTheHand();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Done);
    EXPECT_FALSE(OverlayShown());
    EXPECT_NE(Tutorial().Slot()->CurrentLootbox(), lootbox) << "opened";
    EXPECT_FALSE(Sight::ShowsText("OPEN YOUR FIRST LOOTBOX"));
}

// Closing the game between the first drop and the menu leaves the lesson to the next drop, when the
// first lootbox may be opening or ready: the lesson takes a lootbox that can still start, and when
// another's timer runs there is none to start, so it lets go of the menu at once.
TEST_F(LootboxesTutorialTest, AfterARestartTheLessonTakesALootboxThatCanStartOrEnds) {
    const struct {
        const char* name;
        bool firstReady;
    } cases[] = {{"first ready", true}, {"first opening", false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Boot([] {
            Profile::CurrentLevelIndex.Set(5);
            Profile::LootboxTutorialFinished.Set(false);
        });
        Drive("services {\"interstitial\": \"unavailable\"}");
        for (int i = 0; i < 3; ++i) Service().RemoveLootbox(i);
        std::shared_ptr<LootboxData> first = Service().Create(kFirstLootbox);
        Service().AddLootbox(first);
        if (test.firstReady) first->overrideOpenTime = 1;
        Service().DefaultButton(first);
        RunSeconds(2);
        ASSERT_EQ(first->CanBeOpened(), test.firstReady);

        Boot();
        Drive("services {\"interstitial\": \"unavailable\"}");
        ASSERT_EQ(Tutorial().CurrentStep(), Step::Pending);
        const std::shared_ptr<LootboxData> second = DropAndReturn();
        TapTheHand();
        if (test.firstReady) {
            EXPECT_EQ(Tutorial().CurrentStep(), Step::Slot);
            EXPECT_EQ(Tutorial().Slot()->CurrentLootbox(), second);
            EXPECT_FALSE(Tutorial().Slot()->BlockInput);
        } else {
            EXPECT_EQ(Tutorial().CurrentStep(), Step::Done);
            EXPECT_FALSE(OverlayShown()) << "the menu is free again";
            EXPECT_FALSE(Sight::Locate("LootboxesHand"));
        }
    }
}

// From the start of the run the menu leaves the tab to the lesson: back from the level that dropped the
// first lootbox, the lootboxes tab is still shut and still marked new, for the player to open where the
// hand points.
TEST_F(LootboxesTutorialTest, TheLessonsTabIsOpenedByThePlayersTapNotByTheMenu) {
    BootAtLevel(5);
    Drive("services {\"interstitial\": \"unavailable\"}");
    MainTabsControlService& tabs = Find<MainTabsControlService>();
    EXPECT_FALSE(tabs.AutoControl);
    DropAndReturn();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Tab);
    EXPECT_NE(tabs.mainTabs->CurrentTab(), tabs.lootboxesTab.Get());
    EXPECT_TRUE(Profile::HasNewLootbox.Get());
    TapTheHand();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Slot);
    EXPECT_EQ(tabs.mainTabs->CurrentTab(), tabs.lootboxesTab.Get());
    EXPECT_FALSE(Profile::HasNewLootbox.Get());
}

// The bot presses the start button past the overlay. The lesson ends there: nothing of it shows in the
// fight, and back in the menu the tab is chosen by itself again: the lootboxes, whose new one is still unseen.
TEST_F(LootboxesTutorialTest, LeavingTheMenuHalfwayEndsTheLessonAndFreesTheTabs) {
    BootAtLevel(5);
    Drive("services {\"interstitial\": \"unavailable\"}");
    const std::shared_ptr<LootboxData> lootbox = DropAndReturn();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Tab);
    MainTabsControlService& tabs = Find<MainTabsControlService>();

    // As the bot would: the lootbox started from its slot, then the level.
    Service().DefaultButton(lootbox);
    Scenes::FindObject("StartButton")->Get<Button>()->Click();
    RunSeconds(2);
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Done);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Sight::Locate("LootboxesHand"));
    EXPECT_FALSE(Sight::ShowsText("OPEN YOUR FIRST LOOTBOX"));

    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(0.5);
    EXPECT_TRUE(tabs.AutoControl);
    EXPECT_EQ(tabs.mainTabs->CurrentTab(), tabs.lootboxesTab.Get());
}

}  // namespace
