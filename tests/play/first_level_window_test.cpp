// The real game in a real window, played with a real pointer through the first level, the result, an
// upgrade and the start of the next level. See first_level_window.sh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

TEST(RealWindowFirstLevel, IsWonWithAPointerThenTheResultAnUpgradeAndTheNextLevelFollow) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    TemporaryDirectory folder;
    const std::string errors = folder.path + "/stderr";
    const int status =
        std::system(fmt::format("{} {} >/dev/null 2>{}", (build / "play" / "first_level_window.sh").string(),
                                build.string(), errors)
                        .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadWholeFile(errors);
}

}  // namespace
