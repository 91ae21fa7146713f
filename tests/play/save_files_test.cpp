// The files that make up the save, as a player finds them: copied alone, without the log beside them.
#include <filesystem>

#include "engine/platform/prefs_file.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

constexpr double kLevelSeconds = 900;

class SaveFilesTest : public GameTest {
protected:
    // A development build, whose bot plays the level.
    SaveFilesTest() { options.engine.development = true; }

    void PlayALevel() {
        Object listener;
        bool finished = false;
        GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(&listener, [&] { finished = true; });
        Drive("option UseBot true");
        ASSERT_TRUE(RunUntil([&] { return finished; }, kLevelSeconds)) << Drive("look");
        Drive("option UseBot false");
        RunFrames();
    }

    // prefs.sqlite copied on its own, as the game runs.
    PrefsValues FileAlone() {
        const fs::path copy = copies.path + "/copy";
        fs::create_directories(copy);
        fs::copy_file(directory.path + "/prefs.sqlite", copy / "prefs.sqlite", fs::copy_options::overwrite_existing);
        return PrefsFile(copy.string()).Load();
    }

    TemporaryDirectory copies;
};

TEST_F(SaveFilesTest, TheSaveFileAloneHoldsEveryFinishedLevel) {
    Boot([] { Profile::CurrentLevelIndex.Set(5); });
    Drive("option UseBot false");
    for (int level = 6; level <= 7; ++level) {
        PlayALevel();
        const int reached = Profile::CurrentLevelIndex.Get();
        ASSERT_GE(reached, level - 1);
        EXPECT_EQ(std::get<int64_t>(FileAlone().at(std::string(Profile::CurrentLevelIndex.key))), reached);
    }
}

}  // namespace
