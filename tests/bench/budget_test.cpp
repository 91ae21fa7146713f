// The budgets that hold on any machine: what a frame draws, and a scene and a log in memory that do not grow from
// level to level.
#include <malloc.h>

#include "bench/runs.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "support/game_test.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's own, beside its malloc
#endif

namespace {

constexpr int kTriangles = 20'000;
constexpr int kDrawCalls = 80;

// What the program's heap holds now. The address sanitizer keeps freed blocks aside for a while, which the
// resident size would count.
size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

class BudgetTest : public GameTest {
protected:
    // The figures of `render` after the script has run.
    Json Render(const std::string& script) {
        std::string output = Drive(script + "\nrender 20");
        output.erase(output.find_last_not_of('\n') + 1);
        return Json::Parse(output.substr(output.rfind('\n') + 1));
    }
};

TEST_F(BudgetTest, TheMenuTheBoardAndAFightOnABossLevelDrawWithinTheBudget) {
    BootAtLevel(41);  // every sixth level has a boss
    const std::pair<const char*, const char*> moments[] = {
        {"menu", "wait 1"},
        {"board", "tap StartButton\nwait 3"},
        {"fight", "play button AttackButton 120\ntap AttackButton"},
        {"blows landing", "tap AttackButton\ntap AttackButton\ntap AttackButton"},
    };
    for (const auto& [moment, script] : moments) {
        SCOPED_TRACE(moment);
        const Json drawn = Render(script);
        EXPECT_GT(drawn["triangles"].AsInt(), 1000) << "the world is drawn at all";
        EXPECT_LE(drawn["triangles"].AsInt(), kTriangles);
        EXPECT_LE(drawn["drawCalls"].AsInt(), kDrawCalls);
    }
}

// Weapons, effects, enemies and coins that outlive their level pile up over a long game, with their handlers and
// tweens.
TEST_F(BudgetTest, LevelsPlayedLeaveTheSameObjectsBehindThemItemsAndSceneryAside) {
    BootAtLevel(200);
    const auto play = [&](int levels) {
        for (int i = 0; i < levels; ++i) BenchRuns::PlayLevel(CurrentDriver());
        Drive("wait 2");
        return BenchRuns::SteadyStatistics();
    };
    // The first levels make what is made on first use: the result's reward card, the popup asking for a rating.
    const Json before = play(3);
    const Json after = play(3);
    for (const char* measure : {"objects", "subscriptions", "tweens"})
        EXPECT_EQ(after[measure].AsInt(), before[measure].AsInt()) << measure;
    EXPECT_EQ(after["errors"].AsInt(), 0);
}

// A long run logs hundreds of thousands of lines; they go to the log file, and memory holds only the latest.
TEST_F(BudgetTest, ALongRunsLogGoesToItsFileAndMemoryHoldsOnlyTheLatestLines) {
    Boot();
    const auto logAndMeasure = [&](int lines) {
        for (int i = 0; i < lines; ++i)
            Log::Info("The cart rolls on past milestone {} of the anvil road, its wheels creaking as before", i);
        Drive("wait 0.1");
        return static_cast<double>(HeapBytes()) / (1 << 20);
    };
    const double settled = logAndMeasure(20'000);  // whatever is kept is full by now
    const double after = logAndMeasure(200'000);
    EXPECT_LT(after - settled, 3) << "megabytes held for 200,000 lines of log";
}

}  // namespace
