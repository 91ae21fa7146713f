/*
 * Turns a save, or the prefs of the running game, into a list of texts that can be compared, and
 * runs the driver on saves in processes of its own. WorthIn and WorthInPlay walk the same list of
 * keys in the same order, so a position means the same key in both, and the functions that pick
 * out, count or print entries rely on that. MakeSave writes the scripts and builds the base save
 * with two runs of the driver, so it must come before anything that copies the save or plays a
 * script.
 */
#include "play/kill_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/platform/prefs.h"
#include "game/core/profile/profile.h"
#include "game/items/inventory/inventory.h"

namespace kills {

namespace {

// Whole numbers, then the records from kFirstRecord on.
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
                                              Profile::LastEntryTime.key,
                                              Profile::kLootboxesKey,
                                              "Perks_Field",
                                              "Skills",
                                              "Skins",
                                              "Elements"};
// Found by search, 9 as the list stands: keys before it are read as whole numbers in WorthInPlay,
// keys from it on as text. A new key must go on the side that fits its type.
const size_t kFirstRecord = std::ranges::find(kWorth, Inventory::kInventoryKey) - kWorth.begin();
const size_t kLastEntry = std::ranges::find(kWorth, Profile::LastEntryTime.key) - kWorth.begin();

// Must write a value just as WorthInPlay does, or equal saves would compare as different: 250
// gives 250, a text gets quotes. The f keeps a real number from passing for a whole one.
std::string Describe(const PrefsValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}f", *real);
    return "\"" + std::get<std::string>(value) + "\"";
}

// The driver is looked for beside the running test's own binary, whatever the working directory.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

Worth WorthIn(const PrefsValues& save) {
    Worth worth;
    for (const std::string_view key : kWorth) {
        const auto value = save.find(key);
        // A missing key gives an empty text, while a stored empty text gives a pair of quotes, so
        // the two stay apart.
        worth.push_back(value == save.end() ? "" : Describe(value->second));
    }
    return worth;
}

Worth WorthInPlay() {
    Worth worth;
    for (size_t i = 0; i < kWorth.size(); ++i) {
        // Asked first, so that a missing key is not taken for a stored 0 or an empty text.
        if (!Prefs::HasKey(kWorth[i])) worth.emplace_back();
        else if (i >= kFirstRecord) worth.push_back("\"" + Prefs::GetString(kWorth[i]) + "\"");
        else worth.push_back(std::to_string(Prefs::GetInt(kWorth[i])));
    }
    return worth;
}

std::string Join(const Worth& worth) {
    std::string text;
    // Records are cut at 200 characters, so two saves may print alike and still differ.
    for (size_t i = 0; i < worth.size(); ++i) text += fmt::format("\n  {}: {:.200}", kWorth[i], worth[i]);
    return text;
}

// Money is the first key of the list. A missing entry is empty and reads as 0.
int MoneyIn(const Worth& worth) { return std::atoi(worth[0].c_str()); }

// The reference points into the list passed in, which must outlive it.
const std::string& LastEntryIn(const Worth& worth) { return worth[kLastEntry]; }

int Count(const char* variable, int fallback) {
    const char* count = std::getenv(variable);
    // A variable that is set but holds no number gives 0, not the fallback.
    return count ? std::atoi(count) : fallback;
}

void CopySave(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // SQLite keeps recent commits in the -wal file until a checkpoint, so a copy without it could
    // lose the latest changes.
    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.backup.sqlite"})
        if (fs::exists(from / file)) fs::copy_file(from / file, to / file, fs::copy_options::overwrite_existing);
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    // The target is deleted first, so that no older file mixes with the copy.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

PrefsValues Inspect(const fs::path& save) {
    const fs::path copy = save.string() + ".inspected";
    CopyFolder(save, copy);
    // The PrefsFile is a temporary and is gone by the end of this line, before its folder is
    // removed.
    PrefsValues values = PrefsFile(copy.string()).Load();
    fs::remove_all(copy);
    return values;
}

pid_t StartDriver(const fs::path& save, const fs::path& script, int64_t clock) {
    const pid_t child = fork();
    // The parent returns at once with the child's id, and ExitStatus must later collect it. What
    // follows runs in the child.
    if (child != 0) return child;
    const std::string program = (BuildFolder() / "anvilroad-drive").string();
    // Named strings, so that the pointers handed to execl stay valid.
    const std::string seed = std::to_string(kSeed), startClock = std::to_string(clock);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(program.c_str(), program.c_str(), "--development", "--data-dir", save.c_str(), "--seed", seed.c_str(),
          "--clock", startClock.c_str(), script.c_str(), nullptr);
    // Reached only if execl fails. _exit skips the exit handlers and buffered output inherited
    // from the test, and 127 shows up in ExitStatus.
    _exit(127);
}

int ExitStatus(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal, as by SIGKILL, gives -1, which no normal exit can.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ErrorsIn(const std::string& log, const std::vector<std::string>& allowed) {
    std::string errors;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that begin with E and a space count as errors, and a line is excused if any
        // allowed part occurs anywhere in it.
        if (!line.starts_with("E ")) continue;
        if (std::ranges::none_of(allowed,
                                 [&](const std::string& part) { return line.find(part) != std::string::npos; }))
            errors += line + "\n";
    }
    return errors;
}

// Seed, clock and development mode match what StartDriver passes by default, so that the play
// watched here and the driver's run alike.
KillTest::KillTest() {
    acceptPrivacy = false;  // as the driver, which starts with what the save holds
    options.engine.development = true;
    options.engine.seed = kSeed;
    options.engine.pinnedClock = kClock;
}

void KillTest::MakeSave() {
    std::ofstream(scripts / "save.drive")
        << "until pref CurrentLv 8 14400\npref MoneyAmount 20000\npref EarningsLv 20\n";
    std::ofstream(scripts / "play.drive") << kPlay;
    std::ofstream(scripts / "start.drive") << "until button DisableBotButton 5\ntap DisableBotButton\n"
                                              "until button StartButton 30\n";
    // Each run is waited for, since both work on the same folder.
    ASSERT_EQ(ExitStatus(StartDriver(base, scripts / "save.drive")), 0);
    // A second start leaves the backup that a damaged save would go back to.
    ASSERT_EQ(ExitStatus(StartDriver(base, scripts / "start.drive")), 0);
}

int Others(const Worth& before, const Worth& after) {
    int others = 0;
    // Starts at 1 to leave out the money. Both lists must hold one entry for each key.
    for (size_t i = 1; i < kWorth.size(); ++i) others += before[i] != after[i];
    return others;
}

void KillTest::CheckWhole(const Worth& before, const Worth& after) {
    // A fall from 20000 to 19500 passes only if some other key changed in the same step.
    EXPECT_TRUE(MoneyIn(before) <= MoneyIn(after) || Others(before, after) > 0)
        << "money spent on nothing in a frame: " << Join(after);
    // Counts calls, so a caller should call this only when something changed.
    ++changes;
}

}  // namespace kills
