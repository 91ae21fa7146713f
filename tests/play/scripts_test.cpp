// Runs every .drive script in this folder against a new save. It fails if a line does, or if the
// game logs an error.
#include <filesystem>

#include "engine/base/assets.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

fs::path ScriptFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "play"; }

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ScriptFolder()))
        if (entry.path().extension() == ".drive") names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names;
}

class ScriptTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScriptTest, Runs) { Drive(ReadWholeFile(ScriptFolder() / (GetParam() + ".drive"))); }

INSTANTIATE_TEST_SUITE_P(Play, ScriptTest, testing::ValuesIn(ScriptNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
