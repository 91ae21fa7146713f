// The first level's prompts, and the overlay that every prompt shares, in the real gameplay scene.
#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/ui/tutorials/tutorial_begin.h"
#include "game/ui/tutorials/tutorial_hand.h"
#include "game/ui/tutorials/tutorial_merge.h"
#include "game/ui/tutorials/unmask_request_handler.h"
#include "support/game_test.h"

namespace {

class TutorialsTest : public GameTest {
protected:
    static TutorialBegin& Begin() { return Find<TutorialBegin>(); }

    static std::string TileHolding(std::string_view kind) {
        const auto& tiles = Find<MergeField>().AllTiles();
        for (size_t i = 0; i < tiles.size(); ++i)
            if (const ItemCraft* item = tiles[i]->PlacedItem(); item && item->itemObject->name == kind)
                return fmt::format("Tile{}", i);
        return {};
    }

    static Vec2 HandAt() { return *Sight::Locate("MergeHand"); }
    static Vec2 TileAt(const std::string& tile) { return *Sight::Locate(tile); }

    // The hand sits on the first item before the swipe starts, and on the second as it ends: within
    // half a tile of its middle.
    void ExpectHandFromTo(const std::string& from, const std::string& to) {
        ASSERT_TRUE(RunUntil([&] { return Begin().tutorialAnimator->HandMoveFraction() == 0; }, 3));
        EXPECT_LT(glm::distance(HandAt(), TileAt(from)), 60.0f);
        ASSERT_TRUE(RunUntil([&] { return Begin().tutorialAnimator->HandMoveFraction() == 1; }, 3));
        EXPECT_LT(glm::distance(HandAt(), TileAt(to)), 60.0f);
    }
};

TEST_F(TutorialsTest, TheFirstLevelIsPlayedByFollowingTheHandAndThePrompts) {
    Profile::Money.Set(0);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return !TileHolding("Wood").empty() && !TileHolding("Stone").empty(); }, 20));
    RunSeconds(1.5);
    ASSERT_TRUE(Begin().IsMergingShown());
    EXPECT_TRUE(Sight::ShowsText("MERGE"));
    ExpectHandFromTo(TileHolding("Wood"), TileHolding("Stone"));

    // Tapping elsewhere does no harm; the merge sends the hand on to the hero.
    Drive("tap 270,900\nwait 0.5");
    EXPECT_TRUE(Begin().IsMergingShown());
    const std::string axe = TileHolding("Stone");
    Drive(fmt::format("drag {} {}\nwait 1", TileHolding("Wood"), axe));
    ASSERT_EQ(TileHolding("StoneAxe"), axe);
    EXPECT_EQ(Begin().tutorialAnimator->State(), 2);

    Drive(fmt::format("drag {} Hero\nwait 1", axe));
    EXPECT_FALSE(Begin().IsMergingShown());
    ASSERT_TRUE(RunUntil([&] { return Begin().IsFightShown(); }, 10));
    Drive("until text \"TAP TO HIT!\" 1\ntap AttackButton\nwait 0.3\ntap AttackButton\nwait 0.3");
    EXPECT_TRUE(Begin().IsFightShown());
    Drive("tap AttackButton\nwait 0.3");
    EXPECT_FALSE(Begin().IsFightShown());
    EXPECT_FALSE(Sight::ShowsText("TAP TO HIT!"));
}

TEST_F(TutorialsTest, TheFirstLevelLostAndPlayedAgainShowsTheMergeAgain) {
    Profile::Money.Set(0);
    Boot();
    Drive("services {\"rewarded\": \"watched\"}");
    ASSERT_TRUE(RunUntil([&] { return !TileHolding("Wood").empty() && !TileHolding("Stone").empty(); }, 20));
    RunSeconds(1.5);
    Drive(fmt::format("drag {} {}\nwait 1", TileHolding("Wood"), TileHolding("Stone")));
    Drive(fmt::format("drag {} Hero\nwait 1", TileHolding("StoneAxe")));
    // No blows struck: the level is lost, the second chance turned down, and from the menu it starts again.
    Drive(
        "until text \"SECOND CHANCE\" 120\nwait 1\ntap ReviveCancelButton\nuntil text FAILED 120\n"
        "until text CONTINUE 20\ntap ContinueButton\nuntil text \"MAKE YOUR HERO STRONGER\" 20\n"
        "tap HealthUpgradeButton\nuntil button StartButton 20\ntap StartButton");
    ASSERT_EQ(Profile::CurrentLevelIndex.Get(), 0);
    ASSERT_TRUE(RunUntil([&] { return !TileHolding("Wood").empty() && !TileHolding("Stone").empty(); }, 20));
    RunSeconds(1.5);
    ASSERT_TRUE(Begin().IsMergingShown());
    // The two fresh elements, wherever they fell, are to be merged first: the hero takes no element.
    const std::string wood = TileHolding("Wood");
    const std::string stone = TileHolding("Stone");
    ASSERT_TRUE(RunUntil([&] { return Begin().tutorialAnimator->HandMoveFraction() == 0; }, 3));
    const bool fromWood = glm::distance(HandAt(), TileAt(wood)) < 60.0f;
    ExpectHandFromTo(fromWood ? wood : stone, fromWood ? stone : wood);
    Drive(fmt::format("drag {} {}\nwait 1", TileHolding("Wood"), TileHolding("Stone")));
    EXPECT_EQ(Begin().tutorialAnimator->State(), 2);
}

TEST_F(TutorialsTest, AfterTheFirstLevelTheUpgradeIsTheOnlyWayOnAndThenTheNextLevelIsPointedAt) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Begin().IsMergingShown(); }, 20));
    // Lost, with the money for the upgrade.
    Profile::Money.Set(1000);
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(1);
    const std::string look = Drive("look");
    EXPECT_NE(look.find("HealthUpgradeButton"), std::string::npos) << look;
    EXPECT_EQ(look.find("StartButton"), std::string::npos) << "the overlay shuts out the rest";
    EXPECT_TRUE(Sight::ShowsText("MAKE YOUR HERO STRONGER"));
    // The hand points at that button, not at where the cards stood before the menu laid them out.
    const Vec2 hand = *Sight::Locate("UpgradeHand");
    const Vec2 button = *Sight::Locate("HealthUpgradeButton");
    EXPECT_LT(glm::distance(hand, button), 40.0f) << hand.x << "," << hand.y << " vs " << button.x << "," << button.y;

    Drive("tap HealthUpgradeButton\nwait 0.5");
    EXPECT_LT(Profile::Money.Get(), 1000);
    EXPECT_FALSE(Sight::ShowsText("MAKE YOUR HERO STRONGER"));
    EXPECT_TRUE(Begin().IsContinueShown());
    // The first level, played again, takes the prompt that pointed at its start away.
    Drive("tap StartButton\nwait 1");
    EXPECT_FALSE(Begin().IsContinueShown());
    EXPECT_FALSE(Sight::ShowsText("NEXT LEVEL!"));

    // Lost again, and now with no money: the prompt comes all the same, and its button takes its usual way,
    // the upgrade for a video.
    Drive("services {\"rewarded\": \"watched\"}");
    Profile::Money.Set(0);
    const int level = Profile::HealthLevel.Get();
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    ASSERT_TRUE(RunUntil([] { return Sight::ShowsText("MAKE YOUR HERO STRONGER"); }, 5));
    const std::string poor = Drive("look");
    EXPECT_NE(poor.find(R"("name":"HealthUpgradeButton","text":"FREE")"), std::string::npos) << poor;
    Drive("tap HealthUpgradeButton\nwait 0.5");
    EXPECT_FALSE(Sight::ShowsText("MAKE YOUR HERO STRONGER"));
    EXPECT_TRUE(Begin().IsContinueShown());
    EXPECT_TRUE(RunUntil([&] { return Profile::HealthLevel.Get() == level + 1; }, 10));
    EXPECT_EQ(Profile::Money.Get(), 0);
}

TEST_F(TutorialsTest, TheNextLevelsPromptComesBackAfterARestartAndGoesWithThatLevel) {
    BootAtLevel(1);
    RunSeconds(1);
    EXPECT_TRUE(Begin().IsContinueShown());
    EXPECT_TRUE(Sight::ShowsText("NEXT LEVEL!"));
    Drive("tap StartButton\nwait 1");
    EXPECT_FALSE(Begin().IsContinueShown());
}

TEST_F(TutorialsTest, TheOverlayKeepsAHoleUntilToldOtherwiseAndCanBlockUnseen) {
    Boot();
    const UnmaskRequestHandler& handler = Find<UnmaskRequestHandler>();
    GameObject* start = Scenes::FindObject("StartButton", Search::IncludeInactive);
    ASSERT_TRUE(start && start->Get<Button>());
    Button& attack = *start->Get<Button>();
    UiRect& hole = UiRect::Of(*attack.object);
    const auto request = [](GameMessages::UnmaskRequest message) { GameLevel::Publish(message); };

    request({.enableFade = true, .fitTarget = &hole, .image = attack.image, .fitTarget2 = &hole});
    EXPECT_TRUE(handler.root->IsActive());
    EXPECT_EQ(handler.unmask->first.target.Get(), &hole);
    EXPECT_FALSE(handler.unmask->second.enabled) << "a second hole with no shape stays shut";

    request({});
    EXPECT_FALSE(handler.root->IsActive());
    request({.enableFade = true, .disableVisualBlackOverlay = true});
    EXPECT_TRUE(handler.root->IsActive());
    EXPECT_EQ(handler.unmask->first.target.Get(), &hole);
    EXPECT_EQ(handler.overlayGroup->alpha, 0);
    EXPECT_TRUE(handler.unmask->Covers({5, 5}));
    request({});
}

// A development build whose bot plays: no prompt at all.
class BotTutorialsTest : public TutorialsTest {
protected:
    BotTutorialsTest() { options.engine.development = true; }
};

TEST_F(BotTutorialsTest, TheBotIsNeverPrompted) {
    Boot();
    Drive("option UseBot true");
    bool prompted = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            prompted = prompted || Begin().IsMergingShown() || Begin().IsFightShown() || Begin().IsContinueShown() ||
                       Sight::ShowsText("MAKE YOUR HERO STRONGER") || Find<TutorialMergeSecond>().IsHintShown();
            return Profile::CurrentLevelIndex.Get() >= 2;
        },
        600));
    EXPECT_FALSE(prompted);
    EXPECT_FALSE(TutorialMergeSecond::IsTutorialFinished()) << "kept for the player";
}

}  // namespace
