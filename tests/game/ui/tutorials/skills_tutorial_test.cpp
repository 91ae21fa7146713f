// The skills lesson, played by tapping only where its hand points, and then in the next fight.
#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/timescale_service.h"
#include "game/fights/character/player_controller.h"

#include "game/items/inventory/inventory.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/services/integration.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/screens/ui_service.h"
#include "game/ui/tutorials/tutorial_lootboxes.h"
#include "game/ui/tutorials/tutorial_skills.h"
#include "game/ui/tutorials/unmask_request_handler.h"
#include "support/caption_room.h"
#include "support/game_test.h"

namespace {

using Step = TutorialSkills::Step;

class SkillsTutorialTest : public GameTest {
protected:
    static TutorialSkills& Tutorial() { return Find<TutorialSkills>(); }
    static PlayerSkillService& Skills() { return Find<PlayerSkillService>(); }
    static float Slowdown() { return Find<TimescaleService>().Modifiers.Value(); }
    static bool OverlayShown() { return Find<UnmaskRequestHandler>().root->IsActive(); }

    // Cards for the first skill drop, as a won level drops them, and the player goes back to the menu.
    void DropCardsAndReturn() {
        const PlayerSkillAsset& skill = *Skills().skills.at(0);
        Inventory& inventory = Find<PlayerPerksService>().playerPerksDataSystem->PlayerInventory();
        inventory.AddItem(skill.itemArchetype, skill.CardsToUpgrade());
        inventory.Save();
        GameLevel::Publish(GameMessages::SkillCardsAdded{.SkillArchetype = skill.itemArchetype, .Count = 5});
        GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
        RunSeconds(0.5);
    }

    // With no ads to come between the menu and the lesson.
    void BootAt(int level, const char* skills = nullptr) {
        Boot([=] {
            Profile::CurrentLevelIndex.Set(level);
            Profile::NoAdsEnabled.Set(true);
            if (skills) Prefs::SetString("Skills", skills);
        });
    }

    void TapTheHand() {
        ASSERT_TRUE(Sight::Locate("SkillsHand")) << "the hand is hidden";
        Drive("tap SkillsHand\nwait 0.4");
    }

    // Follows the hand until the menu lets go.
    void PlayTheMenu() {
        for (int taps = 0; taps < 6 && Tutorial().CurrentStep() < Step::Fight; ++taps) TapTheHand();
        ASSERT_EQ(Tutorial().CurrentStep(), Step::Fight);
        EXPECT_FALSE(OverlayShown());
        EXPECT_FALSE(Sight::ShowsText("LEARN A SKILL"));
    }

    // Hits the enemy until the selected skill is charged.
    void Charge() {
        for (int i = 0; i < 20 && !Skills().IsCharged(); ++i) {
            PlayerController* enemy = PlayerController::enemy.Get();
            ASSERT_NE(enemy, nullptr);
            const float amount = 0.3f * enemy->MaxHealth();
            GameLevel::Publish(GameMessages::DamageResult{
                .Dealer = Skills().player, .Receiver = enemy, .Amount = amount, .ClampedAmount = amount});
        }
        ASSERT_TRUE(Skills().IsCharged());
        RunFrames(2);
    }
};

TEST_F(SkillsTutorialTest, TheFirstSkillIsUnlockedPickedAndFiredByFollowingTheHand) {
    BootAt(11);
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Pending);
    DropCardsAndReturn();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
    EXPECT_TRUE(TutorialSkills::IsTutorialFinished()) << "saved as it starts";
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(Sight::ShowsText("LEARN A SKILL"));
    // A tap beside the hole is swallowed.
    Drive("tap 270,200\nwait 0.4");
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Open);

    TapTheHand();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Upgrade);
    // Over the open tab the caption hides no card and not the skill's description.
    ASSERT_TRUE(Tutorial().caption);
    const Rect caption = Tutorial().caption->WorldRect();
    const AbilitiesScreen& tab = Find<AbilitiesScreen>();
    for (const Ref<SkillCard>& card : tab.skillCards)
        EXPECT_FALSE(caption.Overlaps(UiRect::Of(*card->object).WorldRect())) << card->object->name;
    ASSERT_TRUE(tab.descriptionText);
    EXPECT_FALSE(caption.Overlaps(UiRect::Of(*tab.descriptionText->object).WorldRect()));
    // Closed before the upgrade, as the system's back key closes it, the tab is to be opened again.
    Find<AbilitiesScreen>().Hide();
    RunSeconds(0.4);
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
    PlayTheMenu();
    EXPECT_EQ(Skills().skills.at(0)->CurrentLevel(), 1);
    EXPECT_EQ(Skills().CurrentPlayerSkillIndex(), 0);
    EXPECT_TRUE(Skills().AnySkillSelected());

    StartFight();
    Charge();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Prompt);
    EXPECT_TRUE(Sight::ShowsText("USE YOUR SKILL!"));
    EXPECT_FLOAT_EQ(Slowdown(), Tutorial().TimescaleModificator());
    // The enemy falls under the prompt: normal speed until the next one has been up half a second.
    PlayerController::enemy->Kill();
    RunFrames(2);
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Fight);
    EXPECT_EQ(Slowdown(), 0);
    EXPECT_FALSE(Sight::ShowsText("USE YOUR SKILL!"));
    ASSERT_TRUE(RunUntil([] { return Tutorial().CurrentStep() == Step::Prompt; }, 30));
    EXPECT_FLOAT_EQ(Slowdown(), Tutorial().TimescaleModificator());
    StartFight();

    Drive("tap SkillButton\nwait 0.2");
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Done);
    EXPECT_EQ(Slowdown(), 0) << "no share of the game speed is left behind";
    EXPECT_FALSE(Sight::ShowsText("USE YOUR SKILL!"));
}

// A player whose skill is chosen already sees only the fight prompt, and a lost level under the prompt
// leaves neither prompt nor slow motion.
TEST_F(SkillsTutorialTest, ALostLevelUnderThePromptLeavesNothingBehind) {
    BootAt(11, R"({"currentSkillIndex":0,"levels":{"Rage":1}})");
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Fight);
    EXPECT_FALSE(OverlayShown());
    StartFight();
    Charge();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Prompt);
    Skills().player->Kill();
    RunFrames(2);
    EXPECT_EQ(Slowdown(), 0) << "the second chance is offered at full speed";
    ASSERT_TRUE(RunUntil([] { return Sight::Locate("ReviveCancelButton").has_value(); }, 10));
    Drive("tap ReviveCancelButton");
    ASSERT_TRUE(RunUntil([] { return Tutorial().CurrentStep() == Step::Done; }, 30));
    EXPECT_EQ(Slowdown(), 0);
    EXPECT_FALSE(Sight::ShowsText("USE YOUR SKILL!"));
}

// The rating popup coming over the menu on the same visit gets the finger first; then the lesson is back.
TEST_F(SkillsTutorialTest, APopupOverTheMenuGetsTheFingerFirst) {
    BootAt(11);
    DropCardsAndReturn();
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
    Find<UiService>().rateUsScreen->Show();
    RunSeconds(0.5);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Sight::Locate("SkillsHand"));
    Drive("tap DeclineButton\nwait 0.5");
    EXPECT_TRUE(OverlayShown());
    TapTheHand();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Upgrade);
}

// Nothing to learn yet, or another lesson holding the menu: a lesson waits, its flag unset.
TEST_F(SkillsTutorialTest, ALessonWaitsForAMenuItCanHave) {
    BootAt(3);
    Tutorial().skillsTab->unlockLevel = 10;
    DropCardsAndReturn();
    EXPECT_EQ(Tutorial().CurrentStep(), Step::Armed) << "the tab is still locked";
    EXPECT_FALSE(TutorialSkills::IsTutorialFinished());

    // On the next start the cards are waiting: the skills lesson has the menu, and the lootboxes wait.
    BootAt(11);
    ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
    LootboxDataService& lootboxes = Find<LootboxDataService>();
    lootboxes.AddLootbox(lootboxes.Create(101));
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(0.5);
    EXPECT_EQ(Find<TutorialLootboxes>().CurrentStep(), TutorialLootboxes::Step::Armed);
    EXPECT_FALSE(TutorialLootboxes::IsTutorialFinished());
    EXPECT_TRUE(Sight::ShowsText("LEARN A SKILL"));
}

// The caption on the menu, on tall, common and short windows, with the banner and without: on the screen,
// clear of the money, the level's panel and every button but the tab it points at.
class SkillsCaptionRoomTest : public SkillsTutorialTest, public testing::WithParamInterface<IVec2> {
protected:
    SkillsCaptionRoomTest() { options.engine.windowSize = GetParam(); }
};

TEST_P(SkillsCaptionRoomTest, OnTheMenuTheCaptionCoversNothingItNeeds) {
    for (const bool banner : {false, true}) {
        Boot([=] {
            Profile::CurrentLevelIndex.Set(11);
            Profile::NoAdsEnabled.Set(!banner);
            Profile::SkillsTutorialFinished.Set(false);
            Prefs::DeleteKey("INVENTORY");
            Prefs::DeleteKey("Skills");
        });
        DropCardsAndReturn();
        // With ads on, a full-screen one comes first.
        if (banner) Drive("until button Skip 6\ntap Skip\nwait 0.5");
        ASSERT_EQ(Tutorial().CurrentStep(), Step::Open);
        ASSERT_EQ(Integration::IsBannerShown(), banner);
        ASSERT_TRUE(Tutorial().caption);
        const Rect caption = Tutorial().caption->WorldRect();
        ExpectCaptionCoversNothingOnTheMenu(caption, GetParam(), banner, "SkillsTab");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SkillsCaptionRoomTest,
                         testing::Values(IVec2{540, 1260}, IVec2{540, 960}, IVec2{720, 960}),
                         [](const auto& info) { return fmt::format("w{}x{}", info.param.x, info.param.y); });

}  // namespace
