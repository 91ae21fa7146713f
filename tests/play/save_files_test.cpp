// The files that make up the save, as a player finds them: copied alone, without the log beside them.
#include <filesystem>

#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "support/game_test.h"
#include "support/small_disk.h"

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

    // prefs.sqlite, or another file of the folder, copied on its own as the game runs.
    PrefsValues FileAlone(const char* name = "prefs.sqlite") {
        const fs::path copy = copies.path + "/copy";
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy_file(directory.path + "/" + name, copy / "prefs.sqlite");
        return PrefsFile(copy.string()).Load();
    }

    static int Gems() {
        return Scenes::Current().container.Resolve<Inventory>().GetItemsCount(ItemsDatabase::Get().Named("Gems"));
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

// One byte changed in the inventory, between its quotes or inside one of its entries: the start takes the record
// from the backup, and leaves the backup as it was.
TEST_F(SaveFilesTest, ARecordThatCantBeReadIsTakenFromTheBackupAndTheBackupKept) {
    const std::string good = R"({"Data":["{\"Count\":40,\"ArchetypeId\":1002}"]})";
    const std::string damages[] = {R"({"Data":["{\"Count\":40,\"ArchetypeId\":1002}"})",
                                   R"({"Data":["{\"Count\":40,\"ArchetypeId\":1992}"]})"};
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        Boot([&] { Prefs::SetString(Inventory::kInventoryKey, good); });
        Boot();  // a good start, whose backup is made when it is safely under way
        ASSERT_EQ(Gems(), 40);
        Prefs::Save();
        ASSERT_EQ(std::get<std::string>(FileAlone("prefs.backup.sqlite").at(Inventory::kInventoryKey)), good);

        PrefsFile(directory.path).Write({{Inventory::kInventoryKey, damaged}}, {Inventory::kInventoryKey});
        Boot();
        EXPECT_EQ(Gems(), 40) << "the inventory was lost";
        EXPECT_TRUE(Logged("it is taken from the backup"));
        TakeErrors("is dropped");  // an entry that names no kind says so itself
        Prefs::Save();
        EXPECT_EQ(std::get<std::string>(FileAlone("prefs.backup.sqlite").at(Inventory::kInventoryKey)), good)
            << "the backup was renewed from the damaged save";
        Boot();
        EXPECT_EQ(Gems(), 40);
        Prefs::DeleteAll();
    }
}

// Started on a full disk, the game plays on with the trouble in sight, and saves all of it once there is room.
TEST_F(SaveFilesTest, AFullDiskIsInSightUntilThereIsRoomAndThenEverythingIsSaved) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    options.engine.dataDirectory = disk.Path() + "/save";
    Boot([] { Profile::CurrentLevelIndex.Set(5); });
    disk.Fill();
    Boot();
    Drive("option UseBot false");
    PlayALevel();
    const std::string notice = "Your progress can't be saved: the disk is full";
    EXPECT_NE(Drive("look").find(notice), std::string::npos);

    disk.Free();
    EXPECT_TRUE(RunUntil([&] { return Drive("look").find(notice) == std::string::npos; }, 10)) << Drive("look");
    const int reached = Profile::CurrentLevelIndex.Get();
    EXPECT_GE(reached, 5);
    Boot();
    EXPECT_EQ(Profile::CurrentLevelIndex.Get(), reached);
    TakeErrors("Progress cannot be saved");
}

}  // namespace
