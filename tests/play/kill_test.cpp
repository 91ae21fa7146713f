// The game killed outright at random moments of play, SIGKILL and no goodbye, each time on a fresh copy of one save.
// The next start works, the save holds what one whole frame of the same play left, and no frame spends money on
// something that is missing. ANVILROAD_KILLS sets the number of kills; a soak sets hundreds.
#include <unistd.h>

#include <csignal>
#include <random>

#include "engine/base/assets.h"
#include "play/kill_fixture.h"

namespace kills {
namespace {

constexpr int kDefaultKills = 8;
constexpr double kLongestKillSeconds = 4;

class FreshCopyKillTest : public KillTest {
protected:
    // Every whole frame of the play, from the save.
    void WatchThePlay() {
        CopySave(base, directory.path);
        Launch();
        Worth last = WorthInPlay();
        frames.insert(last);
        Object watcher;
        CurrentDriver().OnFrame.Add(&watcher, [this, &last] {
            Worth now = WorthInPlay();
            if (now == last) return;
            CheckWhole(last, now);
            frames.insert(now);
            last = std::move(now);
        });
        Drive(kPlay);
    }

    std::set<Worth> frames;
};

TEST_F(FreshCopyKillTest, TheNextStartWorksAndTheSaveHoldsWholeFramesOnly) {
    MakeSave();
    WatchThePlay();
    ASSERT_GT(changes, 20) << "the play changed too little to be worth killing";

    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> delayMs(50, static_cast<int>(kLongestKillSeconds * 1000));
    for (int kill = 0; kill < Count("ANVILROAD_KILLS", kDefaultKills); ++kill) {
        const fs::path save = folder.path + fmt::format("/kill{}", kill);
        CopySave(base, save);
        ASSERT_TRUE(fs::exists(save / "prefs.backup.sqlite")) << "the kills would have no backup";
        const pid_t child = StartDriver(save, scripts / "play.drive");
        usleep(delayMs(random) * 1000);
        ::kill(child, SIGKILL);
        ExitStatus(child);

        const Worth left = WorthIn(Inspect(save));
        EXPECT_TRUE(frames.contains(left))
            << "kill " << kill << " left a save that no whole frame made: " << Join(left);
        ASSERT_EQ(ExitStatus(StartDriver(save, scripts / "start.drive")), 0) << "kill " << kill;
        const std::string log = ReadWholeFile(save / "game.log");
        EXPECT_EQ(ErrorsIn(log), "") << "kill " << kill << ":\n" << log;
        fs::remove_all(save);
    }
}

}  // namespace
}  // namespace kills
