// What the kill tests share: the save's worth as text, the driver in a process of its own that can be killed, and
// the play watched frame by frame in this one. A run repeats exactly, so a killed driver's save must be one that a
// whole frame of the same play, watched here, left.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/prefs_file.h"
#include "support/game_test.h"

namespace kills {

namespace fs = std::filesystem;

inline constexpr int64_t kClock = 1'800'000'000;
inline constexpr int kSeed = 3;

// The bot wins levels, then the monkey spends and plays.
inline constexpr const char* kPlay =
    "until button DisableBotButton 5\ntap DisableBotButton\n"
    "option UseBot true\nuntil pref CurrentLv 11 3600\noption UseBot false\nmonkey 900\n";

// One text for each key of what is bought, won or paid for: a whole number as it stands, a text quoted, nothing for
// a missing key.
using Worth = std::vector<std::string>;

Worth WorthIn(const PrefsValues& save);
Worth WorthInPlay();
std::string Join(const Worth& worth);
// How many of the keys other than the money changed.
int Others(const Worth& before, const Worth& after);
int MoneyIn(const Worth& worth);
const std::string& LastEntryIn(const Worth& worth);

// ANVILROAD_KILLS and the like, or the fallback.
int Count(const char* variable, int fallback);

// The save's files: the file, its log and its backup.
void CopySave(const fs::path& from, const fs::path& to);
// Every file of the folder, as it stands.
void CopyFolder(const fs::path& from, const fs::path& to);
// The save that a start would find, read from a copy, so that a recovery here leaves the folder to the next start.
PrefsValues Inspect(const fs::path& save);

// The driver on that save, a development build with the seed of the play watched here.
pid_t StartDriver(const fs::path& save, const fs::path& script, int64_t clock = kClock);
int ExitStatus(pid_t child);
// The errors of a start's log, but for those that the lines allowed name.
std::string ErrorsIn(const std::string& log, const std::vector<std::string>& allowed = {});

class KillTest : public GameTest {
protected:
    KillTest();

    // A save at level 8, made by the bot, with money to spend, earnings while away and a backup; and the scripts.
    void MakeSave();
    // Money goes only with what it pays for.
    void CheckWhole(const Worth& before, const Worth& after);

    TemporaryDirectory folder;
    fs::path base = folder.path + "/base";
    fs::path scripts = folder.path;
    int changes = 0;
};

}  // namespace kills
