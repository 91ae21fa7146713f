/*
 * Drives Prefs through whole engine starts on a temporary directory, so that values are checked
 * after a trip to the disk. A test sets values, lets frames run or quits, then calls Restart and
 * compares; some also damage or copy the files themselves. What would end or cripple the test
 * process, such as SIGKILL, dropped privileges or a file size limit, happens in a child made by
 * Fork, and StatusOf brings back how it ended. The tests share directory, save and engine.
 */
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "support/engine_test.h"
#include "support/small_disk.h"

namespace fs = std::filesystem;

namespace {

class PrefsTest : public FrameTest {
protected:
    Engine& CurrentEngine() override { return *engine; }

    void Restart() {
        engine.reset();
        engine.emplace(EngineOptions{.dataDirectory = directory});
    }

    // Leaves a save, and a backup of it, with that much money: the start that reads it renews the backup once
    // it is safely under way, at a quit here.
    void SaveMoney(int money) {
        Restart();
        Prefs::SetInt("money", money);
        RunFrames();
        Restart();
        engine->Quit();
        engine.reset();
    }

    // Runs the body in a process of its own, whose exit status is what the body returns.
    static pid_t Fork(const std::function<int()>& body) {
        // The parent returns at once with the child's id. The child never goes back into the test:
        // _exit skips the destructors of the fixture's objects, so its copy of root isn't
        // destroyed under the parent, and 100 stands for an exception that escaped the body.
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            _exit(body());
        } catch (...) {
            _exit(100);
        }
    }

    // Waits for the child to end and reaps it. A child ended by a signal has no exit status and
    // gives -1.
    static int StatusOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryDirectory root;
    // The ?, # and % have a meaning in a URI, so a path put into one unescaped would name another
    // file.
    std::string directory = root.path + "/my saves?#%";
    std::string save = directory + "/prefs.sqlite";
    // Declared after root, so it is destroyed first, while root still exists.
    std::optional<Engine> engine;
};

TEST_F(PrefsTest, ValuesAndDeletionsSurviveARestart) {
    // The length is given because the text holds a zero byte, at which a plain literal would stop
    // after 11 characters.
    const std::string text("it's \"odd\"\n\0;", 13);
    Restart();
    Prefs::SetInt("Has New Lootbox", -7);
    Prefs::SetFloat("volume", 0.33f);
    Prefs::SetString("'); DROP TABLE prefs; --", text);
    Prefs::SetInt("gone", 1);
    RunFrames();
    Prefs::DeleteKey("gone");
    engine->Quit();

    Restart();
    EXPECT_EQ(Prefs::GetInt("Has New Lootbox"), -7);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.33f);
    EXPECT_EQ(Prefs::GetString("'); DROP TABLE prefs; --"), text);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetFloat("Has New Lootbox"), -7);
    EXPECT_EQ(Prefs::GetString("volume", "other kind"), "other kind");

    Prefs::DeleteAll();
    Prefs::SetInt("kept", 1);
    RunFrames();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("volume"));
    EXPECT_TRUE(Prefs::HasKey("kept"));
}

TEST_F(PrefsTest, AValueOfAnotherKindIsReportedOnceAndANumberInAnotherFormKeepsItsWorth) {
    Restart();
    Prefs::SetFloat("MoneyAmount", 1234.75f);
    Prefs::SetString("CurrentLv", "12");
    Prefs::SetString("HealthLv", "twelve");
    Prefs::SetFloat("AttackLv", 5e20f);
    Prefs::SetString("SoundVolume", "0.5");
    Prefs::SetInt("Skills", 7);
    // A fraction is cut off, text that is a number is read as one, other text gives the default,
    // and 5e20 is held at INT_MAX since it doesn't fit an int.
    EXPECT_EQ(Prefs::GetInt("MoneyAmount"), 1234);
    EXPECT_EQ(Prefs::GetInt("CurrentLv"), 12);
    EXPECT_EQ(Prefs::GetInt("HealthLv", 3), 3);
    EXPECT_EQ(Prefs::GetInt("AttackLv"), INT_MAX);
    EXPECT_EQ(Prefs::GetFloat("SoundVolume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("Skills"), "");
    for (const char* key : {"MoneyAmount", "CurrentLv", "HealthLv", "AttackLv", "SoundVolume", "Skills"})
        EXPECT_TRUE(Logged(fmt::format("W The saved \"{}\" is", key))) << key;

    const size_t lines = Log::Recent().size();
    EXPECT_EQ(Prefs::GetInt("MoneyAmount"), 1234);
    EXPECT_EQ(Log::Recent().size(), lines);
}

TEST_F(PrefsTest, AKilledGameKeepsWholeFramesOnly) {
    std::mt19937 random(1);
    int bought = 0;
    for (int round = 0; round < 25; ++round) {
        engine.reset();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = Fork([&]() -> int {
            // Every other round is killed while it plays; the rest may still be opening the save.
            if (round % 2 == 0) close(ready[1]);
            Restart();
            for (bool isFirst = true;; isFirst = false) {
                // Each frame takes 10 from money and adds 1 to level, so level 7 goes with money
                // -70. A frame stored in part would break that tie; the 9000 bytes of padding make
                // its write larger, with more room to be cut short.
                Prefs::SetInt("money", Prefs::GetInt("money") - 10);
                Prefs::SetString("padding", std::string(9000, static_cast<char>('a' + Prefs::GetInt("level") % 26)));
                Prefs::SetInt("level", Prefs::GetInt("level") + 1);
                RunFrames();
                if (isFirst && round % 2 == 1) close(ready[1]);
            }
        });
        // The read returns 0 only when every copy of the write end is closed, so the parent has to
        // close its own before waiting for the child's.
        close(ready[1]);
        char unused = 0;
        ASSERT_EQ(read(ready[0], &unused, 1), 0);
        close(ready[0]);
        usleep(random() % 6000);
        kill(child, SIGKILL);
        ASSERT_EQ(StatusOf(child), -1);

        Restart();
        ASSERT_EQ(Log::ErrorCount(), 0) << "round " << round;
        ASSERT_EQ(Prefs::GetInt("money"), -10 * Prefs::GetInt("level"));
        // Levels kept by earlier rounds must still be there. An odd round signals after its first
        // frame, so it must add at least one: 12 before round 3 means 13 or more after it.
        ASSERT_GE(Prefs::GetInt("level"), bought + round % 2);
        bought = Prefs::GetInt("level");
    }
}

// A player who copies prefs.sqlite, or loses its -wal beside it, keeps what the last checkpoint held.
TEST_F(PrefsTest, TheFileAloneHoldsWhatACheckpointOrAQuitLeft) {
    const auto fileAlone = [&] {
        const std::string copy = root.path + "/copy";
        fs::create_directories(copy);
        fs::copy_file(save, copy + "/prefs.sqlite", fs::copy_options::overwrite_existing);
        return PrefsFile(copy).Load();
    };
    Restart();
    for (int level = 1; level <= 3; ++level) {
        Prefs::SetInt("level", level);
        Prefs::SetString("padding", std::string(100'000, static_cast<char>('a' + level)));
        if (level == 2) Prefs::Checkpoint();
        RunFrames();
        if (level == 2) {
            EXPECT_EQ(fs::file_size(save + "-wal"), 0u) << "the log was kept after the checkpoint";
        }
    }
    // Level 3 came after the checkpoint and is still only in the log, so the lone file says 2; the
    // quit below then brings 4 into it.
    EXPECT_EQ(std::get<int64_t>(fileAlone().at("level")), 2);
    Prefs::SetInt("level", 4);
    engine->Quit();
    EXPECT_EQ(std::get<int64_t>(fileAlone().at("level")), 4);
}

TEST_F(PrefsTest, ADamagedSaveIsSetAsideAndTheBackupTakesItsPlace) {
    SaveMoney(40);
    const std::string good = ReadWholeFile(save);
    // The order matters, as the endings are numbered by event. Each start must find the backup
    // still good after the one before it used it. An empty file is listed because SQLite takes one
    // for a valid empty database and reports no damage.
    const std::pair<std::string, std::string> damages[] = {
        {".damaged", "not a database, but long enough to be taken for one"},
        {".damaged2", ""},
        {".damaged3", good.substr(0, 5000)},
        {".damaged4", good.substr(0, 4096) + std::string(good.size() - 4096, 'x')},
    };
    for (const auto& [ending, bytes] : damages) {
        engine.reset();
        std::ofstream(save, std::ios::binary) << bytes;
        Restart();
        EXPECT_EQ(Prefs::GetInt("money"), 40) << ending;
        EXPECT_EQ(ReadWholeFile(save + ending), bytes) << ending;
        EXPECT_TRUE(Logged("going on from the backup")) << ending;
    }
    Prefs::SetInt("money", 41);
    RunFrames();
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 41);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PrefsTest, OnlyTheLastFewDamagedFilesAreKept) {
    SaveMoney(40);
    for (int event = 1; event <= 30; ++event) {
        engine.reset();
        std::ofstream(save) << fmt::format("damage number {} of a long run of them", event);
        std::ofstream(save + "-wal") << "";
        Restart();
        ASSERT_EQ(Prefs::GetInt("money"), 40) << event;
    }
    std::set<std::string> kept;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            kept.insert(entry.path().filename().string());
    // Three events are kept, each with the -wal that lay beside it. Numbers go on rising after
    // older files are removed, so the thirtieth is .damaged30 and not a reused lower number.
    EXPECT_EQ(kept, (std::set<std::string>{"prefs.sqlite.damaged28", "prefs.sqlite.damaged28-wal",
                                           "prefs.sqlite.damaged29", "prefs.sqlite.damaged29-wal",
                                           "prefs.sqlite.damaged30", "prefs.sqlite.damaged30-wal"}));
    EXPECT_EQ(ReadWholeFile(save + ".damaged30"), "damage number 30 of a long run of them");
}

TEST_F(PrefsTest, WithTheBackupDamagedTooBothAreKeptAndPlayStartsAfresh) {
    SaveMoney(40);
    std::ofstream(save) << std::string(200, 'a');
    std::ofstream(directory + "/prefs.backup.sqlite") << std::string(200, 'b');
    SaveMoney(1);

    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 1);
    EXPECT_EQ(ReadWholeFile(save + ".damaged"), std::string(200, 'a'));
    EXPECT_EQ(ReadWholeFile(save + ".damaged-backup"), std::string(200, 'b'));
}

TEST_F(PrefsTest, ASecondCopyIsRefusedAndLeavesTheFirstAlone) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t first = Fork([&] {
        Restart();
        Log::Error("the first copy's line");
        close(started[1]);
        return pause();
    });
    close(started[1]);
    char unused = 0;
    ASSERT_EQ(read(started[0], &unused, 1), 0);
    close(started[0]);

    EXPECT_THROW(Restart(), SaveInUseError);
    EXPECT_NE(ReadWholeFile(directory + "/game.log").find("the first copy's line"), std::string::npos);
    kill(first, SIGKILL);
    // kill only sends the signal; the wait makes sure the process, and with it its hold on the
    // save, is gone before the next start.
    StatusOf(first);
    EXPECT_NO_THROW(Restart());
}

TEST_F(PrefsTest, AReadOnlySaveIsReadReportedOnceAndWrittenWhenItCanBe) {
    SaveMoney(40);
    const pid_t child = Fork([&] {
        // Permissions mean nothing to root.
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0) {
            fs::permissions(root.path, fs::perms::all);
            // As the new owner of the files, the process can still change their permissions after
            // setuid, which it can't undo; hence the child.
            for (const auto& entry : fs::recursive_directory_iterator(root.path))
                if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return 1;
            if (setuid(kNobody) != 0) return 1;
        }
        const auto allowWriting = [&](fs::perm_options change) {
            // The directory counts too, as SQLite creates its -wal beside the database.
            for (const std::string& path : {directory, save}) fs::permissions(path, fs::perms::owner_write, change);
        };
        allowWriting(fs::perm_options::remove);
        Restart();
        Prefs::SetInt("money", Prefs::GetInt("money") + 1);
        RunSeconds(7);
        allowWriting(fs::perm_options::add);
        RunSeconds(3);
        // The 10 sets a finished run apart from the 1 and 100 of a failed one, so 11 means exactly
        // one error logged in all that time. There is no quit here: the 41 has to be written while
        // the frames run.
        return 10 + Log::ErrorCount();
    });
    EXPECT_EQ(StatusOf(child), 11);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 41);
}

TEST_F(PrefsTest, AFullDiskLosesNothingOnceThereIsRoom) {
    SaveMoney(40);
    const pid_t child = Fork([&] {
        Restart();
        // Without this, the first write past the limit would kill the process instead of failing
        // with EFBIG.
        signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Only the soft limit drops to one byte; the hard one stays, so the process may raise it
        // again.
        const rlimit full{1, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        Prefs::SetInt("money", 0);
        RunSeconds(5);
        Prefs::SetInt("level", 1);
        setrlimit(RLIMIT_FSIZE, &room);
        engine->Quit();  // doesn't wait for the next retry
        return 10 + Log::ErrorCount();
    });
    EXPECT_EQ(StatusOf(child), 11);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money", -1), 0);
    EXPECT_EQ(Prefs::GetInt("level"), 1);
}

// A disk already full when the game starts, or one that becomes read-only: the save is read, the trouble is told on
// standard error in the player's words, and what was played is written as soon as it can be.
TEST_F(PrefsTest, ASmallDiskFullOrReadOnlyAtTheStartLosesNothingOnceItCanBeWritten) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    const struct {
        const char* trouble;
        std::function<void(bool)> block;
    } troubles[] = {{"the disk is full", [&](bool on) { on ? disk.Fill() : disk.Free(); }},
                    {"can't be written to", [&](bool on) { disk.SetReadOnly(on); }}};
    directory = disk.Path() + "/save";
    save = directory + "/prefs.sqlite";
    for (const auto& [trouble, block] : troubles) {
        SCOPED_TRACE(trouble);
        SaveMoney(40);
        block(true);
        testing::internal::CaptureStderr();
        Restart();
        ASSERT_EQ(Prefs::GetInt("money"), 40) << "the save wasn't read";
        Prefs::SetInt("money", 41);
        RunSeconds(5);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(trouble), std::string::npos) << told;
        ASSERT_TRUE(Prefs::SavingProblem());
        EXPECT_NE(Prefs::SavingProblem()->find(trouble), std::string::npos) << *Prefs::SavingProblem();

        block(false);
        EXPECT_TRUE(RunUntil([] { return !Prefs::SavingProblem(); }, 10));
        Prefs::SetInt("money", 42);
        RunFrames();
        engine.reset();
        Restart();
        EXPECT_EQ(Prefs::GetInt("money"), 42);
        TakeErrors("Progress cannot be saved");
        // The engine has to let go of the disk before the directory is removed. After the last
        // round it must also be gone before disk, a local, is destroyed ahead of the fixture's
        // engine. The removal lets the next trouble start without a save.
        engine.reset();
        fs::remove_all(directory);
    }
}

}  // namespace
