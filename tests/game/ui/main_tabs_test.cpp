/*
 * Checks the menu's tabs at three depths: MainTabs alone with clicks, then MainTabsControlService
 * choosing tabs and lighting badges from messages, then the same in a booted game with a real
 * lootbox timer. A click shows one tab's content and hides the other's. The service lights a badge
 * for news and switches tabs only on some messages, and opening the lootboxes tab by that switch
 * puts out its badge and the profile's flag.
 */
#include "game/ui/menu/main_tabs.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/ui/menu/tab_badges.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

class MainTabsTest : public EngineTest {
protected:
    // The content objects hang under the menu and not under their tab's button, so hiding a
    // content leaves its button there to click. The badge does belong to the button's object.
    MainTabsTest() {
        GameObject& menu = GameObject::Create("Menu");
        menu.SetActive(false);
        tabs = &menu.Add<MainTabs>();
        tabs->selectedColor = {kWhite, kWhite};
        tabs->defaultColor = {kBlack, kBlack};
        for (const char* name : {"Talents", "Lootboxes"}) {
            GameObject& object = GameObject::Create(name, &menu);
            auto& tab = object.Add<MainTab>();
            tab.buttonImage = &object.Add<Image>();
            tab.button = &object.Add<Button>();
            tab.root = &GameObject::Create("Content", &menu);
            tab.notification.emplace_back(&GameObject::Create("Badge", &object));
            tabs->tabs.emplace_back(&tab);
        }
        menu.SetActive(true);
    }
    // Index 0 is Talents and 1 is Lootboxes, by the order of the loop in the constructor.
    MainTab& Tab(int index) { return *tabs->tabs.at(index); }

    MainTabs* tabs = nullptr;
};

TEST_F(MainTabsTest, AClickShowsOnlyThatTabsContentEvenWhenItWasShowing) {
    EXPECT_EQ(tabs->CurrentTab(), nullptr);
    EXPECT_FALSE(Tab(0).notification[0]->IsActive());
    Tab(1).button->Click();
    EXPECT_EQ(tabs->CurrentTab(), &Tab(1));
    EXPECT_TRUE(Tab(1).root->IsActive());
    EXPECT_FALSE(Tab(0).root->IsActive());
    EXPECT_EQ(Tab(1).buttonImage->gradient.top, kWhite);
    EXPECT_EQ(Tab(0).buttonImage->gradient.top, kBlack);

    // Hides the content without telling the tabs, so CurrentTab still names this tab. The click
    // must show it again and not stop short because the tab is already current.
    Tab(1).root->SetActive(false);
    Tab(1).button->Click();
    EXPECT_TRUE(Tab(1).root->IsActive());
}

}  // namespace

namespace {

class TabChoiceTest : public MainTabsTest {
protected:
    // The bus is made before the service, and the service is switched on only once its tabs are
    // set. The frame at the end lets it make its first choice, so every test starts with a tab
    // open.
    TabChoiceTest() {
        GameObject::Create("Bus").Add<GameLevel>();
        GameObject& object = GameObject::Create("MainTabsControlService");
        object.SetActive(false);
        control = &object.Add<MainTabsControlService>();
        control->mainTabs = tabs;
        control->talentsTab = &Tab(0);
        control->lootboxesTab = &Tab(1);
        object.SetActive(true);
        RunFrames(1);
    }
    bool Badge(int index) { return Tab(index).notification[0]->IsActive(); }

    MainTabsControlService* control = nullptr;
};

TEST_F(TabChoiceTest, WithNothingNewTheTalentsOpenAndANewLootboxTakesTheNextReturn) {
    EXPECT_EQ(tabs->CurrentTab(), &Tab(0));
    GameLevel::Publish(GameMessages::LootboxAdded{});
    GameLevel::Publish(GameMessages::LootboxOpenEnd{});  // a soft check: the badge only
    EXPECT_EQ(tabs->CurrentTab(), &Tab(0));
    EXPECT_TRUE(Badge(1));
    // Returning to the menu is the full check: it opens the tab with news, which also clears the
    // badge and the stored flag.
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    EXPECT_EQ(tabs->CurrentTab(), &Tab(1));
    EXPECT_FALSE(Badge(1));
    EXPECT_FALSE(Profile::HasNewLootbox.Get());
}

TEST_F(TabChoiceTest, WithoutAutoControlTheTabStaysButTheBadgesStillLight) {
    // Set after the first choice was made, so Talents is already open and has to stay open through
    // the return.
    control->AutoControl = false;
    GameLevel::Publish(GameMessages::LootboxAdded{});
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    EXPECT_EQ(tabs->CurrentTab(), &Tab(0));
    EXPECT_TRUE(Badge(1));
}

}  // namespace

namespace {

class TabBadgesInTheGameTest : public GameTest {};

// The lootboxes tab lights when a timer runs out while the player looks at the upgrades, though no
// slot changes then.
TEST_F(TabBadgesInTheGameTest, ALootboxThatBecomesReadyLightsTheLootboxesTab) {
    Boot([] {
        Profile::LootboxTutorialFinished.Set(true);
        Profile::CurrentLevelIndex.Set(10);
    });
    Drive("services {\"interstitial\": \"unavailable\"}");
    auto& control = Find<MainTabsControlService>();
    auto& lootboxes = Find<LootboxDataService>();
    const std::shared_ptr<LootboxData> lootbox = lootboxes.Create(101);
    lootboxes.AddLootbox(lootbox);
    // Visiting the tab first uses up the news of the box just added; otherwise its badge could
    // still be lit when the timer is tested.
    control.lootboxesTab->button->Click();
    // On a box that is not yet opening, this starts its timer, as the check below confirms.
    lootboxes.DefaultButton(lootbox);
    ASSERT_TRUE(lootbox->isStartedOpening);
    control.talentsTab->button->Click();
    RunSeconds(0.5);
    const auto badge = [&] { return control.lootboxesTab->notification.at(0)->IsActive(); };
    EXPECT_FALSE(badge()) << "nothing new while the timer runs";

    // Moves the clock 5 seconds past the end, so 600 seconds left would give "clock 605", and then
    // waits for the badge to catch up.
    Drive(fmt::format("clock {}\nwait 1", lootbox->GetRemainingSeconds() + 5));
    // Stops here if the box is not ready, so a failure on the next line can only be the badge's.
    ASSERT_TRUE(lootbox->CanBeOpened());
    EXPECT_TRUE(badge());
}

}  // namespace
