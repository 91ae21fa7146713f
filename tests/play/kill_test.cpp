// The game killed outright at random moments of play, SIGKILL and no goodbye. The next start works, the save
// holds what one whole frame of the same play left, and no frame spends money on something that is missing. A
// run repeats exactly, so the play is watched frame by frame here first. ANVILROAD_KILLS sets the number of
// kills; a soak sets hundreds.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "game/core/profile/profile.h"
#include "game/items/inventory/inventory.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultKills = 8;
constexpr int64_t kClock = 1'800'000'000;
constexpr int kSeed = 3;
constexpr double kLongestKillSeconds = 4;

// The bot wins levels, then the monkey spends and plays.
constexpr const char* kPlay =
    "until button DisableBotButton 5\ntap DisableBotButton\n"
    "option UseBot true\nuntil pref CurrentLv 11 3600\noption UseBot false\nmonkey 900\n";

// Whatever is bought, won or paid for: whole numbers, then the records from kFirstRecord on.
const std::vector<std::string_view> kWorth = {Profile::Money.key,
                                              Profile::CurrentLevelIndex.key,
                                              Profile::HealthLevel.key,
                                              Profile::AttackLevel.key,
                                              Profile::EarningsLevel.key,
                                              Profile::UnlockedTilesCount.key,
                                              Profile::IsFirstLootbox.key,
                                              Profile::LastLootboxDropLevel.key,
                                              Profile::IsFreeReviveUsed.key,
                                              Inventory::kInventoryKey,
                                              Profile::kLootboxesKey,
                                              "Perks_Field",
                                              "Skills",
                                              "Skins",
                                              "Elements"};
const size_t kFirstRecord = std::ranges::find(kWorth, Inventory::kInventoryKey) - kWorth.begin();

// One text per key: a whole number as it stands, a text quoted, nothing for a missing key.
using Worth = std::vector<std::string>;

std::string Describe(const PrefsValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}f", *real);
    return "\"" + std::get<std::string>(value) + "\"";
}

Worth WorthIn(const PrefsValues& save) {
    Worth worth;
    for (const std::string_view key : kWorth) {
        const auto value = save.find(key);
        worth.push_back(value == save.end() ? "" : Describe(value->second));
    }
    return worth;
}

Worth WorthInPlay() {
    Worth worth;
    for (size_t i = 0; i < kWorth.size(); ++i) {
        if (!Prefs::HasKey(kWorth[i])) worth.emplace_back();
        else if (i >= kFirstRecord) worth.push_back("\"" + Prefs::GetString(kWorth[i]) + "\"");
        else worth.push_back(std::to_string(Prefs::GetInt(kWorth[i])));
    }
    return worth;
}

std::string Join(const Worth& worth) {
    std::string text;
    for (size_t i = 0; i < worth.size(); ++i) text += fmt::format("\n  {}: {:.200}", kWorth[i], worth[i]);
    return text;
}

int Kills() {
    const char* kills = std::getenv("ANVILROAD_KILLS");
    return kills ? std::atoi(kills) : kDefaultKills;
}

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void CopySave(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite.backup"})
        if (fs::exists(from / file)) fs::copy_file(from / file, to / file, fs::copy_options::overwrite_existing);
}

// The driver on that save, with the same seed and clock as the play watched here.
pid_t StartDriver(const fs::path& save, const fs::path& script) {
    const pid_t child = fork();
    if (child != 0) return child;
    const std::string program = (BuildFolder() / "anvilroad-drive").string();
    const std::string seed = std::to_string(kSeed), clock = std::to_string(kClock);
    freopen("/dev/null", "w", stdout);
    execl(program.c_str(), program.c_str(), "--development", "--data-dir", save.c_str(), "--seed", seed.c_str(),
          "--clock", clock.c_str(), script.c_str(), nullptr);
    _exit(127);
}

int ExitStatus(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class KillTest : public GameTest {
protected:
    KillTest() {
        options.engine.development = true;
        options.engine.seed = kSeed;
        options.engine.pinnedClock = kClock;
    }

    // A save at level 8, made by the bot, with money to spend.
    void MakeSave() {
        std::ofstream(scripts / "save.drive") << "until pref CurrentLv 8 14400\npref MoneyAmount 20000\n";
        std::ofstream(scripts / "play.drive") << kPlay;
        std::ofstream(scripts / "start.drive") << "until button DisableBotButton 5\ntap DisableBotButton\n"
                                                  "until button StartButton 30\n";
        ASSERT_EQ(ExitStatus(StartDriver(base, scripts / "save.drive")), 0);
    }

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

    // Money goes only with what it pays for.
    void CheckWhole(const Worth& before, const Worth& after) {
        const auto changed = [&](std::string_view key) {
            const size_t index = std::ranges::find(kWorth, key) - kWorth.begin();
            return before[index] != after[index];
        };
        const int spent = std::atoi(before[0].c_str()) - std::atoi(after[0].c_str());
        int others = 0;
        for (const std::string_view key : kWorth) others += key != Profile::Money.key && changed(key);
        EXPECT_TRUE(spent <= 0 || others > 0) << "money spent on nothing in a frame: " << Join(after);
        ++changes;
    }

    TemporaryDirectory folder;
    fs::path base = folder.path + "/base";
    fs::path scripts = folder.path;
    std::set<Worth> frames;
    int changes = 0;
};

TEST_F(KillTest, TheNextStartWorksAndTheSaveHoldsWholeFramesOnly) {
    MakeSave();
    WatchThePlay();
    ASSERT_GT(changes, 20) << "the play changed too little to be worth killing";

    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> delayMs(50, static_cast<int>(kLongestKillSeconds * 1000));
    for (int kill = 0; kill < Kills(); ++kill) {
        const fs::path save = folder.path + fmt::format("/kill{}", kill);
        CopySave(base, save);
        const pid_t child = StartDriver(save, scripts / "play.drive");
        usleep(delayMs(random) * 1000);
        ::kill(child, SIGKILL);
        ExitStatus(child);

        const Worth left = WorthIn(PrefsFile(save.string()).Load());
        EXPECT_TRUE(frames.contains(left))
            << "kill " << kill << " left a save that no whole frame made: " << Join(left);
        ASSERT_EQ(ExitStatus(StartDriver(save, scripts / "start.drive")), 0) << "kill " << kill;
        const std::string log = ReadWholeFile(save / "game.log");
        EXPECT_EQ(("\n" + log).find("\nE "), std::string::npos) << "kill " << kill << ":\n" << log;
        fs::remove_all(save);
    }
}

}  // namespace
