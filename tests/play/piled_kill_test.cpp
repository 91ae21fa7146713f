// Kills piled on one folder, each run starting on what the last one left, hours later by the wall clock: at random
// moments, right after a claim of the offline earnings or the monkey's tap on an upgrade, and while a damaged save is
// being recovered. After each, a start works, and the save is one that a whole frame of the same run left, as the
// run replayed here from the same folder shows; in that replay every claim moves the time of leaving in the frame
// that pays it, so that no start pays the same hours twice. ANVILROAD_PILED_KILLS sets the number of kills.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

#include "drive/driver.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/clock.h"
#include "game/rewards/offline/offline_earnings.h"
#include "play/kill_fixture.h"

namespace kills {
namespace {

constexpr int kDefaultPiledKills = 8;
constexpr int64_t kHoursApart = 3;
constexpr int kLongestDelayMs = 1500;
constexpr double kLongestWaitSeconds = 4;  // for the moment that a kill waits for

// Takes the offline earnings first thing, then plays as the fresh copies do.
constexpr const char* kClaimFirst =
    "until button DisableBotButton 5\ntap DisableBotButton\n"
    "until button OfflineEarningsButton 5\ntap OfflineEarningsButton\nuntil text \"WELCOME BACK\" 2\nwait 0.5\n"
    "tap OfflineClaimButton\n"
    "option UseBot true\nuntil pref CurrentLv 11 3600\noption UseBot false\nmonkey 900\n";

enum class Moment { Random, AfterClaim, AfterPurchase, InRecovery };
constexpr Moment kMoments[] = {Moment::Random, Moment::AfterClaim, Moment::AfterPurchase, Moment::InRecovery};
constexpr const char* kMomentNames[] = {"at random", "after a claim", "after a purchase", "in a recovery"};

// The log of a running driver, read as it grows.
class LogWatch {
public:
    explicit LogWatch(fs::path log) : path(std::move(log)) {}

    // Whether a line holding one of the texts came before the time ran out.
    bool WaitFor(const std::vector<std::string>& texts, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (!file.is_open()) file.open(path);
            for (std::string line; file.is_open() && std::getline(file, line);) {
                if (file.eof()) {  // half a line: the rest comes later
                    file.clear();
                    file.seekg(-static_cast<std::streamoff>(line.size()), std::ios::cur);
                    break;
                }
                for (const std::string& text : texts)
                    if (line.find(text) != std::string::npos) return true;
            }
            file.clear();
            usleep(200);
        }
        return false;
    }

private:
    fs::path path;
    std::ifstream file;
};

bool AnyDamagedCopy(const fs::path& save, const std::set<fs::path>& before) {
    for (const auto& entry : fs::directory_iterator(save))
        if (entry.path().filename().string().find(".damaged") != std::string::npos && !before.contains(entry.path()))
            return true;
    return false;
}

std::set<fs::path> Files(const fs::path& save) {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(save)) files.insert(entry.path());
    return files;
}

int64_t UnixSecondsOf(const std::string& lastEntry) {
    const size_t digits = lastEntry.find_first_of("0123456789");
    if (digits == std::string::npos) return 0;
    const int64_t ticks = std::stoll(lastEntry.substr(digits));
    return (ticks - WallClock::kUnixEpochTicks) / WallClock::kTicksPerSecond;
}

class PiledKillTest : public KillTest {
protected:
    // The run from this folder, replayed until its save is the one that the kill left: what went wrong, or nothing.
    // It replays in a process of its own, as the driver does, so that nothing class-wide of one run reaches the next.
    std::string Replay(const fs::path& before, int64_t clock, const Worth& left) {
        const fs::path report = folder.path + "/replay.txt";
        fs::remove(report);
        const pid_t child = fork();
        if (child == 0) {
            std::ofstream(report) << Replayed(before, clock, left);
            _exit(0);
        }
        EXPECT_EQ(ExitStatus(child), 0) << "the replay ended badly";
        std::istringstream told(ReadWholeFile(report));
        int claims = 0;
        told >> claims;
        claimsReplayed += claims;
        std::string problems;
        std::getline(told, problems, '\0');
        return problems.substr(std::min<size_t>(1, problems.size()));
    }

    // The claims replayed, a space, then what went wrong.
    std::string Replayed(const fs::path& before, int64_t clock, const Worth& left) {
        CopyFolder(before, directory.path);
        GameOptions replayOptions = options;
        replayOptions.engine.pinnedClock = clock;
        std::ostringstream ignored;
        std::string problems;
        bool matched = false;
        int claims = 0, claimsInFrame = 0;
        {
            Driver replay(replayOptions, ignored);
            Object watcher;
            Worth last;
            replay.OnBooted.Add(&watcher, [&] {
                last = WorthInPlay();
                matched = last == left;
            });
            OfflineEarnings::OnClaimed.Add(&watcher, [&] { ++claimsInFrame; });
            replay.OnFrame.Add(&watcher, [&] {
                Worth now = WorthInPlay();
                if (claimsInFrame > 0) {
                    if (LastEntryIn(now) == LastEntryIn(last))
                        problems += "a claim left the time of leaving as it was\n";
                    if (MoneyIn(now) <= MoneyIn(last)) problems += "a claim paid nothing\n";
                    claims += std::exchange(claimsInFrame, 0);
                }
                if (MoneyIn(now) < MoneyIn(last) && Others(last, now) == 0)
                    problems += "money spent on nothing in a frame:" + Join(now) + "\n";
                last = std::move(now);
                matched = matched || last == left;
                if (matched) Application::RequestQuit();
            });
            std::istringstream script(kClaimFirst);
            try {
                if (!matched) replay.RunScript(script);
            } catch (const ScriptFailure&) {
                // The driver too stops at a line that fails, and quits.
            }
        }
        // What the run's end and its quit left, where the driver ended before its kill.
        if (!matched && WorthIn(Inspect(directory.path)) != left)
            problems += "the kill left a save that no whole frame made:" + Join(left) + "\n";
        return fmt::format("{} {}", claims, problems);
    }

    // Junk over the save, or the save cut short: the start sets it aside and goes on from the backup.
    static void Damage(const fs::path& save, int kill) {
        const fs::path file = save / "prefs.sqlite";
        const std::string bytes = ReadWholeFile(file);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (kill % 2 == 0) out << "not a save, but long enough to be taken for one " << kill;
        else out << bytes.substr(0, bytes.size() / 2);
    }

    int claimsReplayed = 0;
};

TEST_F(PiledKillTest, EveryStartWorksAndEveryRewardIsPaidOnce) {
    MakeSave();
    std::ofstream(scripts / "claim.drive") << kClaimFirst;
    const fs::path pile = folder.path + "/pile", before = folder.path + "/before";
    CopyFolder(base, pile);
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> delayMs(20, kLongestDelayMs);
    int64_t clock = kClock;
    int landed[std::size(kMoments)] = {}, cutShort = 0, done = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 0; kill < Count("ANVILROAD_PILED_KILLS", kDefaultPiledKills); ++kill) {
        const Moment moment = kMoments[kill % std::size(kMoments)];
        SCOPED_TRACE(fmt::format("kill {} {}", kill, kMomentNames[static_cast<int>(moment)]));
        // Hours after the last time of leaving, so that there are earnings to claim.
        clock = std::max(clock, UnixSecondsOf(LastEntryIn(WorthIn(Inspect(pile))))) + kHoursApart * 3600;
        if (moment == Moment::InRecovery) Damage(pile, kill);
        CopyFolder(pile, before);
        const std::set<fs::path> files = Files(pile);
        const std::string damaged = ReadWholeFile(pile / "prefs.sqlite");
        fs::remove(pile / "game.log");

        const pid_t child = StartDriver(pile, scripts / "claim.drive", clock);
        LogWatch log(pile / "game.log");
        bool isOnTime = true;
        switch (moment) {
            case Moment::Random: usleep(delayMs(random) * 1000); break;
            case Moment::AfterClaim: isOnTime = log.WaitFor({"[Offline Earnings] Save"}, kLongestWaitSeconds); break;
            case Moment::AfterPurchase:
                isOnTime = log.WaitFor({"Monkey: tap HealthUpgradeButton", "Monkey: tap AttackUpgradeButton",
                                        "Monkey: tap EarningsUpgradeButton"},
                                       kLongestWaitSeconds);
                break;
            case Moment::InRecovery: {
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                while (!AnyDamagedCopy(pile, files) && std::chrono::steady_clock::now() < end) usleep(50);
                isOnTime = AnyDamagedCopy(pile, files);
                break;
            }
        }
        ::kill(child, SIGKILL);
        ExitStatus(child);
        landed[static_cast<int>(moment)] += isOnTime;
        cutShort += moment == Moment::InRecovery && ReadWholeFile(pile / "prefs.sqlite") == damaged;

        const Worth left = WorthIn(Inspect(pile));
        EXPECT_EQ(Replay(before, clock, left), "");
        ASSERT_EQ(ExitStatus(StartDriver(pile, scripts / "start.drive", clock + 60)), 0);
        const std::string startLog = ReadWholeFile(pile / "game.log");
        const std::vector<std::string> allowed = {"cannot be read"};
        EXPECT_EQ(ErrorsIn(startLog, moment == Moment::InRecovery ? allowed : std::vector<std::string>{}), "")
            << startLog;
        ++done;
        if (HasFailure()) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string figures = fmt::format("{} kills in {:.0f} s; landed", done, seconds);
    for (size_t i = 0; i < std::size(kMoments); ++i) figures += fmt::format(" {} {},", landed[i], kMomentNames[i]);
    figures +=
        fmt::format(" {} of them before the damaged save was replaced; {} claims replayed", cutShort, claimsReplayed);
    RecordProperty("figures", figures);
    std::cout << figures << "\n";
    EXPECT_GT(claimsReplayed, 0) << "no claim was ever made";
}

}  // namespace
}  // namespace kills
