// Every screen at every phone's shape, from a tablet's 3:4 to the tallest phones' 9:21, as the driver's look
// sees it: each label, picture, button and health bar lies wholly inside the window, no two buttons overlap,
// and in a fight both fighters stand inside it. The level is the hundredth, whose enemy carries a dozen perks
// while the offers stand beside the fight.
#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/base/json.h"
#include "engine/camera/camera_director.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/no_internet_popup.h"
#include "game/core/settings/global_settings.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_result.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/perks_skills/perks/ui/enemy_perks_list.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/popups/settings_screen.h"
#include "support/game_test.h"

namespace {

// The name ends up in test names and failure messages, the size becomes the window that the game
// opens with.
struct Shape {
    const char* name;
    IVec2 size;
};

// In window pixels, from the top left.
struct Box {
    // The text tells apart boxes whose objects share a name.
    std::string name, text;
    Rect rect;
};

// The look gives a corner and a size, and Rect wants two corners: x 10, y 20, w 100, h 50 becomes
// min (10, 20) and max (110, 70). The list of buttons is not read here, as the checks take from it
// a point and no size.
std::vector<Box> Boxes(const Json& list) {
    std::vector<Box> boxes;
    for (const Json& entry : list.Items()) {
        const Vec2 corner(entry["x"].AsFloat(), entry["y"].AsFloat());
        boxes.push_back({entry["name"].AsString(),
                         entry["text"].AsString(),
                         {corner, corner + Vec2(entry["w"].AsFloat(), entry["h"].AsFloat())}});
    }
    return boxes;
}

std::string Named(const Box& box) { return box.text.empty() ? box.name : fmt::format("{} \"{}\"", box.name, box.text); }

// Three pages of perks on the hero's board: the hundredth level's enemies are given a dozen or more to match.
std::string FullPerksBoard() {
    // Nine archetypes spread over sixteen tiles, so the first seven taken on a page come round
    // again on its tiles 9 to 15. Those repeats leave pairs on the board, which the two merges of
    // the hundredth level's test need.
    constexpr int kSingles[] = {1210, 1240, 1260, 1280, 1410, 1420, 1440, 1450, 1480};
    std::string fields;
    for (int page = 0; page < 3; ++page) {
        std::string perks;
        // Each page starts three archetypes further on: tile 0 holds 1210 on the first page, 1280
        // on the second and 1440 on the third. Tiles run row by row, four to a row, so tile 6 lies
        // at x 2, y 1.
        for (int tile = 0; tile < 16; ++tile)
            perks += fmt::format("{}{{\"archetypeID\":{},\"coordX\":{},\"coordY\":{}}}", tile ? "," : "",
                                 kSingles[(tile + page * 3) % 9], tile % 4, tile / 4);
        fields += fmt::format("{}{{\"unlockedTiles\":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15],\"perks\":[{}]}}",
                              page ? "," : "", perks);
    }
    return fmt::format("{{\"fields\":[{}]}}", fields);
}

// A crystal box in the first slot, its timer not yet started.
constexpr const char* kLootboxInSlot =
    R"({"lootboxDatas":[{"id":102,"config":{"lootboxID":102,"lootboxName":"CRYSTAL BOX","lootboxColor":[0.54,0.42,1,1],)"
    R"("dropChance":0.3,"openTime":10800,"gemsOpenCost":40,"canOpenForRV":true,"itemsCount":[{"Chance":1,"Count":0}],)"
    R"("moneyConfig":null,"gemsConfig":null,"perksConfig":null,"elementConfig":null,"skillsConfig":null,"keysConfig":null},)"
    R"("isValid":true,"isStartedOpening":false,"startOpenTime":{"value":0},"endOpenTime":{"value":0},"overrideOpenTime":0},)"
    R"(null,null]})";

// Each test brings up one screen after another and calls ExpectFramed on it once it stands still.
// The checks read only what the driver's look reports at that moment, so a screen must be waited
// for before it is measured.
class FramingTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    // Set in the constructor, so that the size is in place before a test's body calls Boot or
    // Launch.
    FramingTest() { options.engine.windowSize = GetParam().size; }

    // What look prints, checked against the window.
    void ExpectFramed(const std::string& screen, bool fighting = false) {
        const std::string where = fmt::format("{} at {}", screen, GetParam().name);
        const Json seen = Json::Parse(Drive("look"));
        // For a 540 by 960 window the bounds run from (-1, -1) to (541, 961).
        const Rect window{Vec2(-1), Vec2(GetParam().size) + 1.0f};  // a pixel of rounding
        const auto inside = [&](const Rect& rect) {
            return rect.min.x >= window.min.x && rect.min.y >= window.min.y && rect.max.x <= window.max.x &&
                   rect.max.y <= window.max.y;
        };
        const std::vector<Box> rects = Boxes(seen["rects"]);
        // With no rects at all, the checks below would pass without having looked at anything.
        EXPECT_FALSE(rects.empty()) << where;
        for (const Box& box : rects)
            EXPECT_TRUE(inside(box.rect)) << where << ": " << Named(box) << " leaves the window";

        // The look gives a button as a point, so its extent comes from the rect with the same name
        // and text that holds the point, give or take a pixel. The point tells apart buttons that
        // share both name and text.
        std::vector<Box> buttons;
        for (const Json& button : seen["buttons"].Items()) {
            const Vec2 point(button["x"].AsFloat(), button["y"].AsFloat());
            for (const Box& box : rects)
                if (box.name == button["name"].AsString() && box.text == button["text"].AsString() &&
                    Rect{box.rect.min - 1.0f, box.rect.max + 1.0f}.Contains(point)) {
                    buttons.push_back(box);
                    // The first match is enough: a second one would add the button twice, and it
                    // would then seem to overlap itself.
                    break;
                }
        }
        // A button that found no rect would otherwise drop out of the overlap check unseen.
        EXPECT_EQ(buttons.size(), seen["buttons"].Items().size()) << where << ": a button without its rect";
        for (size_t a = 0; a < buttons.size(); ++a)
            for (size_t b = a + 1; b < buttons.size(); ++b) {
                // One of the two is shrunk by a pixel on each side, so that neighbours may touch.
                // A button from x 10 to 110 counts as 11 to 109: one that begins at 110 passes,
                // one that begins at 100 in the same row fails.
                const Rect first{buttons[a].rect.min + 1.0f, buttons[a].rect.max - 1.0f};
                EXPECT_FALSE(first.Overlaps(buttons[b].rect))
                    << where << ": " << Named(buttons[a]) << " overlaps " << Named(buttons[b]);
            }

        if (!fighting) return;
        // The count comes first because the loop below checks only the fighters that are listed,
        // and would say nothing of one that is missing.
        const std::vector<Box> fighters = Boxes(seen["fighters"]);
        for (const char* name : {"Hero", "Enemy"})
            EXPECT_EQ(std::ranges::count(fighters, std::string(name), &Box::name), 1) << where << ": " << name;
        for (const Box& fighter : fighters)
            EXPECT_TRUE(inside(fighter.rect)) << where << ": the " << fighter.name << " stands outside";
    }

    // Until the camera has done moving to what it now shows.
    void UntilTheCameraSettles() {
        // There may be no main camera yet, which counts as not settled. A timeout here ends only
        // this helper: the failure is recorded and the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return CameraDirector::Main() && !CameraDirector::Main()->IsBlending(); }, 5));
        RunSeconds(0.5);  // its damping
    }

    EnemyStageProcessor& Stages() { return Find<EnemyStageProcessor>(); }
    bool Merging() {
        // The state may be null, which counts as not merging, so this can be polled while the
        // stages change.
        const auto* state = Stages().CurrentState();
        return state && state->status == EnemyStageProcessor::EnemyStageStatus::MERGE;
    }

    // The icons of the enemy's perks in window pixels.
    static std::vector<Rect> PerkIcons() {
        std::vector<Rect> icons;
        for (const Ref<PerkSimpleDisplay>& icon : Find<EnemyPerksList>().Displays()) {
            // Icons that are gone or hidden are left out, so the size of the result is the number
            // of icons on show.
            if (!icon || !icon->object->IsActiveInHierarchy()) continue;
            const Rect rect = UiRect::Of(*icon->object).WorldRect();
            const Vec2 a = Screen::ToWindow(rect.min), b = Screen::ToWindow(rect.max);
            // The corners are sorted again after the conversion, since an axis that flips between
            // world and window would turn min into max.
            icons.push_back({glm::min(a, b), glm::max(a, b)});
        }
        return icons;
    }

    // No icon of the enemy's perks lies over a button, a health bar or a label.
    void ExpectPerksClear(const std::string& where) {
        // With no icons on show this passes without a check, which is why the fight's step counts
        // them first.
        const Json seen = Json::Parse(Drive("look"));
        const std::vector<Box> rects = Boxes(seen["rects"]);
        for (const Rect& icon : PerkIcons()) {
            const Rect inner{icon.min + 1.0f, icon.max - 1.0f};
            for (const Box& box : rects) {
                // A rect counts as a button by its name alone here, unlike in ExpectFramed, where
                // text and place must match too.
                const bool isButton = std::ranges::any_of(
                    seen["buttons"].Items(), [&](const Json& button) { return button["name"].AsString() == box.name; });
                // What is left over, a rect without text that is neither button nor health bar,
                // may lie under an icon. That also keeps an icon's own picture from counting
                // against it.
                if (!isButton && box.name != "HealthBar" && box.text.empty()) continue;
                EXPECT_FALSE(inner.Overlaps(box.rect)) << where << ": a perk's icon over " << Named(box);
            }
        }
    }
};

// One run goes through all these screens in turn, so each popup is closed and seen to be gone
// before the next step: one left open would be measured along with the following screen.
TEST_P(FramingTest, TheHundredthLevelFromTheMenuThroughTheChestBoardFightAndRevive) {
    const std::string board = FullPerksBoard();
    Boot([&] {
        // The index counts from zero, so 99 is the hundredth level.
        Profile::CurrentLevelIndex.Set(99);
        Profile::HealthLevel.Set(400);
        Prefs::SetString("Perks_Field", board);
        Prefs::SetInt("REVIEW_OFFERED", 1);
        Prefs::SetInt("LootboxTutorialFinished", 1);
        Prefs::SetString("Lootboxes_Json", kLootboxInSlot);
    });
    Drive(R"(services {"interstitial": "unavailable", "remoteConfig": {"RVOFRS": "1", "RV_OFFRS_MN_LV": "0"}})");
    Drive("wait 1");
    ExpectFramed("the menu");

    Drive("tap SettingsButton\nuntil button SettingsCloseButton 3");
    ExpectFramed("the settings");
    Drive("tap SettingsCloseButton\nuntil not button SettingsCloseButton 3");
    // Shown by hand, so that it comes at this step and does not hang on the game's own occasion
    // for it.
    Find<RateUsScreen>().Show();
    Drive("until button RateButton 3");
    ExpectFramed("the rating offer");
    Drive("tap DeclineButton\nuntil not button RateButton 3");

    Drive("tap LootboxesTab\nuntil object LootboxSlot0 3\ntap LootboxSlot0\nuntil text \"START OPENING\" 3");
    ExpectFramed("a lootbox's popup");
    // The start button is waited for after the change of tab, since the next step taps it.
    Drive("tap LootboxPopupClose\nuntil not button LootboxPopupClose 3\ntap UpgradesTab\nuntil button StartButton 3");

    Drive("tap StartButton\nuntil button ChestChoice0 20");
    UntilTheCameraSettles();
    ExpectFramed("the chest");
    Drive("tap ChestChoice0");
    // The fight's checks need the board, so the test stops here if the merging stage does not
    // come.
    ASSERT_TRUE(RunUntil([&] { return Merging(); }, 30));
    UntilTheCameraSettles();
    ExpectFramed("the board", true);
    ExpectPerksClear(fmt::format("the board at {}", GetParam().name));
    // Two merges in a row: the second word takes the place of the first, and stands whole on the screen.
    int merges = 0;
    // The handler writes to merges by reference, so the counter is declared before the listener
    // and outlives it.
    Object listener;
    GameLevel::Subscribe<GameMessages::Merged>(&listener, [&](const GameMessages::Merged&) { ++merges; });
    MergeFirstPair();
    // Only two frames pass between the merges, so that the second comes while the word of the
    // first may still be up.
    RunFrames(2);
    MergeFirstPair();
    RunFrames(2);
    // Without two merges that really happened, the check for a single word below would prove
    // nothing.
    ASSERT_EQ(merges, 2) << "the board had no two pairs to merge";
    EXPECT_LE(Scenes::FindAll<MergeResult>().size(), 1u);
    ExpectFramed("the board after two merges", true);

    ASSERT_TRUE(ArmHero());
    ASSERT_TRUE(RunUntil([&] { return Stages().IsFighting(); }, 10));
    // The offer joins the fight later than the fighters do, and the frame is to be measured with
    // it in place.
    Drive("until object RewardDisplay 15");
    UntilTheCameraSettles();
    EXPECT_GE(PerkIcons().size(), 12u) << "the enemy carries fewer perks than it should here";
    ExpectFramed("the fight", true);
    ExpectPerksClear(fmt::format("the fight at {}", GetParam().name));

    Find<LightPauseScreen>().Show();
    Drive("until button ResumeButton 3");
    ExpectFramed("the pause");
    Drive("tap ResumeButton\nuntil not button ResumeButton 3");

    PlayerController& hero = *Ref(PlayerController::player);
    // The blow is far beyond any health the hero could have at this level, and IgnoreBlock keeps a
    // block from stopping it, so the revive offer follows at once.
    GameLevel::Publish(GameMessages::DamageRequest{
        .Dealer = PlayerController::enemy, .Receiver = &hero, .Amount = 1e9f, .IgnoreBlock = true});
    Drive("until button ReviveFreeButton 10");
    ExpectFramed("the revive");
}

TEST_P(FramingTest, AWonLevelsResult) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(2);
        Profile::HealthLevel.Set(20);
        Profile::AttackLevel.Set(20);
        Prefs::SetInt("REVIEW_OFFERED", 1);
    });
    Drive(R"(services {"interstitial": "unavailable", "remoteConfig": {"FATALITY_CH": "0", "FATALITY_BOSS": "0"}})");
    // The word COMPLETED comes before the continue button, so the button is waited for too and
    // gets measured with the rest.
    Drive("wait 1\ntap StartButton\nplay text COMPLETED 150\nuntil button ContinueButton 6");
    UntilTheCameraSettles();
    ExpectFramed("the result");
}

TEST_P(FramingTest, TheMoneyEarnedAwayAndTheLostConnection) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(3);
        Prefs::SetInt("EarningsLv", 40);
        Prefs::SetInt("REVIEW_OFFERED", 1);
    });
    // The first start must reach the menu before the restart, so that there is an earlier visit to
    // count from. The clock then moves on, and only after that is the earnings button expected.
    Drive("until button StartButton 10\nrestart\nclock 18000\nuntil button OfflineEarningsButton 10");
    Drive("tap OfflineEarningsButton\nuntil button OfflineClaimButton 3");
    ExpectFramed("the money earned away");
    Drive("tap OfflineClaimButton\nuntil not button OfflineClaimButton 3");
    GlobalSettings::InternetRequired.Set(true);
    // The popup is raised by hand, as nothing in this test takes the services offline.
    Find<NoInternetPopup>().Show();
    Drive("until button CheckConnectionButton 3");
    ExpectFramed("the lost connection");
}

TEST_P(FramingTest, TheFirstLevelsFinishingMove) {
    BootAtLevel(0);
    // Each enemy of the first level falls at once, until the last one offers the finishing move.
    for (int enemy = 0; enemy < 3 && !Sight::ShowsText("TAP IN THE GREEN!"); ++enemy) {
        ASSERT_TRUE(RunUntil([&] { return Merging(); }, 30)) << enemy;
        ASSERT_TRUE(ArmHero());
        Drive("until button AttackButton 10\nkey K\nuntil not button AttackButton 10");
        (void)RunUntil([&] { return Merging() || Sight::ShowsText("TAP IN THE GREEN!"); }, 15);
    }
    // The wait at the end of a round ignores its own timeout, and the loop may also run out of
    // rounds, so this is where a missing offer is caught.
    ASSERT_TRUE(Sight::ShowsText("TAP IN THE GREEN!"));
    UntilTheCameraSettles();
    ExpectFramed("the finishing move", true);
}

TEST_P(FramingTest, ThePrivacyWindow) {
    // Must be set before Launch, so that the window stays open for the test to measure.
    acceptPrivacy = false;
    Launch();
    Drive("until button AcceptButton 20");
    ExpectFramed("the privacy window");
    // With room around it, as on a common phone: the icon clear of the top, the window of the sides and foot.
    const Vec2 window(GetParam().size);
    int seen = 0;
    for (const Box& box : Boxes(Json::Parse(Drive("look"))["rects"])) {
        if (box.name == "app_icon") {
            EXPECT_GE(box.rect.min.y, 0.06f * window.y) << "the icon at the top";
            ++seen;
        } else if (box.name == "AcceptButton") {
            EXPECT_LE(box.rect.max.y, 0.94f * window.y) << "the window at the foot";
            EXPECT_GE(box.rect.min.x, 0.05f * window.x) << "the window at the side";
            ++seen;
        }
    }
    // One icon and one button: if either were missing or renamed, its checks above would be
    // skipped in silence.
    EXPECT_EQ(seen, 2);
}

// Each shape runs all five tests, twenty in all. GoogleTest takes only letters, digits and
// underscores in these names, hence 9x19_5 for 9:19.5.
INSTANTIATE_TEST_SUITE_P(Shapes, FramingTest,
                         testing::Values(Shape{"3x4", {768, 1024}}, Shape{"9x16", {540, 960}},
                                         Shape{"9x19_5", {540, 1170}}, Shape{"9x21", {540, 1260}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
