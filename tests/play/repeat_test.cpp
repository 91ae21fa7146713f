// A run of the driver repeats exactly: the same seed and script leave the same save and the same calls to
// the outside services, whatever the machine is doing meanwhile.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/assets.h"
#include "engine/platform/prefs_file.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

// The bot plays the first levels, then the monkey has a go at the menu and the next level.
constexpr const char* kScript = R"(development
until pref CurrentLv 3 3600
option UseBot false
monkey 90
background
clock 7200
foreground
wait 2
)";

struct Outcome {
    PrefsValues save;
    std::string services;
};

Outcome RunTheDriver(const TemporaryDirectory& folder) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    std::ofstream(folder.path + "/script.drive") << kScript;
    const std::string command =
        fmt::format("{}/anvilroad-drive --data-dir {}/data --seed 5 --clock 1800000000 {}/script.drive >/dev/null",
                    build.string(), folder.path, folder.path);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("the driver failed: " + command);
    PrefsValues save = PrefsFile(folder.path + "/data").Load();
    return {save, ReadWholeFile(folder.path + "/data/services.jsonl")};
}

TEST(RepeatTest, TheSameSeedAndScriptGiveTheSameSaveAndTheSameServiceCalls) {
    TemporaryDirectory first, second;
    const Outcome one = RunTheDriver(first);
    const Outcome two = RunTheDriver(second);
    EXPECT_GT(one.save.size(), 30U);
    EXPECT_NE(one.services.find("\"event\":\"game_complete_level\""), std::string::npos);
    EXPECT_TRUE(one.save == two.save);
    for (const auto& [key, value] : one.save) {
        const auto other = two.save.find(key);
        EXPECT_TRUE(other != two.save.end() && other->second == value) << key;
    }
    EXPECT_EQ(one.services, two.services);
}

}  // namespace
