// The two programs from the outside: their exit statuses, what they say on standard error, and the real window.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/assets.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;

// Starts the built programs through the shell and judges them by their exit status and what they
// print on standard error, which RunCommand gathers into an Outcome. A table of cases feeds
// scripts to the driver, a second test points it at data folders of several kinds, and a third
// hands the real window over to a shell script. The programs are looked for beside the test's own
// executable, so the folder the tests are started from doesn't matter. PlayButtonInWindow is the
// exception: it runs a driver inside this process to learn where the click has to land.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// The status stays -1 when the shell didn't exit normally. An exit status lies between 0 and 255,
// so the two can't be confused.
struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs a shell command line, with standard error kept.
Outcome RunCommand(const std::string& command, const TemporaryDirectory& folder) {
    const std::string errorFile = folder.path + "/stderr";
    // The redirections come last and so bind to the last command of the line. In "cd folder &&
    // driver" and in "echo script | driver" that is the driver, whose status is also the one the
    // shell returns.
    const int status = std::system(fmt::format("{} >/dev/null 2>{}", command, errorFile).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(errorFile)};
}

// Counts line ends, so a last line without one isn't counted.
int LineCount(const std::string& text) { return static_cast<int>(std::ranges::count(text, '\n')); }

// One row of the table. The expected status is 0 for a script that ran through, 1 for a line that
// failed while running, and 2 for an option, file or script line that was refused.
struct DriverCase {
    const char* name;
    const char* arguments;
    const char* script;
    int status;
    const char* said;  // on standard error
};

class DriverExitTest : public testing::TestWithParam<DriverCase> {};

TEST_P(DriverExitTest, ExitsWithItsStatusAndSaysWhy) {
    const DriverCase& run = GetParam();
    TemporaryDirectory folder;
    std::ofstream(folder.path + "/script.drive") << run.script;
    // Cut off inside the word true, so that it can't be parsed. It is written for every case, but
    // just the one that names it in its arguments uses it.
    std::ofstream(folder.path + "/broken.json") << "{\"online\": tru";
    // The cd lets a case name broken.json without a path, since the temporary folder isn't known
    // when the table is built.
    const std::string command =
        fmt::format("cd {} && {}/anvilroad-drive --data-dir {}/data {} {}/script.drive", folder.path,
                    BuildFolder().string(), folder.path, run.arguments, folder.path);
    const Outcome outcome = RunCommand(command, folder);
    EXPECT_EQ(outcome.status, run.status) << outcome.errors;
    EXPECT_NE(outcome.errors.find(run.said), std::string::npos) << outcome.errors;
    // A refusal has to fit in one line. A script that fails while running may say more, such as
    // the visible texts or the last log lines, so its lines aren't counted.
    if (run.status == 2) {
        EXPECT_EQ(LineCount(outcome.errors), 1) << outcome.errors;
    }
}

// /dev/zero has no end, so that case passes only if the driver gives up reading at a limit. The
// names become parts of the test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Programs, DriverExitTest,
    testing::Values(
        DriverCase{"Finished", "--showcase", "wait 0.1\n# a comment\n\nkey Enter\nkey q\nlook\n", 0, ""},
        DriverCase{"UnknownKey", "--showcase", "key Shift\n", 2, "a key is"},
        DriverCase{"UnknownOption", "--showcase --fast", "wait 0.1\n", 2, "--fast"},
        DriverCase{"BadSize", "--showcase --size 10x20", "wait 0.1\n", 2, "--size"},
        DriverCase{"UnknownCommand", "--showcase", "wait 0.1\njump 3\n", 2, "line 2: jump 3"},
        DriverCase{"MissingArgument", "--showcase", "until text\n", 2, "line 1"},
        DriverCase{"NegativeTime", "--showcase", "wait -1\n", 2, "negative"},
        DriverCase{"ExtraArgument", "--showcase", "release now\n", 2, "one argument too many"},
        DriverCase{"BrokenServicesFile", "--showcase --services broken.json", "wait 0.1\n", 2, "broken.json"},
        DriverCase{"EndlessServicesFile", "--showcase --services /dev/zero", "wait 0.1\n", 2, "/dev/zero: more than"},
        DriverCase{"MissingTarget", "--showcase", "wait 0.2\ntap NoSuchButton\n", 1, "Visible texts: "},
        DriverCase{"ConditionTimesOut", "--showcase", "until text \"GAME OVER\" 0.2\n", 1, "Last log lines:"},
        DriverCase{"PlayTimesOut", "--showcase", "play text \"GAME OVER\" 0.2\n", 1, "Buttons in reach: "}),
    [](const auto& test) { return std::string(test.param.name); });

// A data folder that is a file, or lies under one, can never hold the save: refused in one line. One that can't be
// written to just now may be later, so the game plays and says so.
TEST(DataFolderTest, OneThatCanNeverHoldTheSaveIsRefusedAndAReadOnlyOneIsTold) {
    TemporaryDirectory folder;
    std::ofstream(folder.path + "/file") << "not a folder";
    const auto run = [&](const std::string& data) {
        // The dash at the end has the driver read its script from standard input, which echo
        // fills.
        return RunCommand(
            fmt::format("echo 'wait 0.5' | {}/anvilroad-drive --data-dir '{}' -", BuildFolder().string(), data),
            folder);
    };
    for (const std::string& never : {folder.path + "/file", folder.path + "/file/save", std::string("/dev/null")}) {
        const Outcome outcome = run(never);
        EXPECT_EQ(outcome.status, 2) << never << ": " << outcome.errors;
        EXPECT_EQ(LineCount(outcome.errors), 1) << outcome.errors;
        EXPECT_NE(outcome.errors.find("can't hold the save"), std::string::npos) << outcome.errors;
    }

    // The refusals above need no special disk, so they come first and are checked even where this
    // one can't be had.
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    // The folder has to be made while the disk still takes writes. The other path, new, is left
    // unmade, so the loop covers both a folder that exists and one that can't be created.
    fs::create_directories(disk.Path() + "/save");
    disk.SetReadOnly(true);
    for (const std::string& readOnly : {disk.Path() + "/save", disk.Path() + "/new"}) {
        const Outcome outcome = run(readOnly);
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_NE(outcome.errors.find(fmt::format("the folder {} can't be written to", readOnly)), std::string::npos)
            << outcome.errors;
        EXPECT_NE(outcome.errors.find("The log " + readOnly + "/game.log can't be written"), std::string::npos)
            << outcome.errors;
    }
}

// Where the driver, at the window's size, sees the showcase's PLAY button.
Vec2 PlayButtonInWindow() {
    TemporaryDirectory folder;
    GameOptions options{.engine = {.dataDirectory = folder.path, .seed = 1}, .showcase = true};
    std::ostringstream answers;
    Driver driver(options, answers);
    std::istringstream script("wait 0.5");
    driver.RunScript(script);
    const std::optional<Vec2> play = Sight::Locate("PlayButton");
    // Thrown rather than expected, because without a position there is nothing to click and the
    // caller can't go on.
    if (!play) throw std::runtime_error("the showcase has no PLAY button");
    return glm::round(Screen::ToWindow(*play));
}

struct WindowCase {
    const char* name;
    const char* check;  // see real_window.sh
};

class RealWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(RealWindowTest, BehavesAsAPlayerExpects) {
    std::string check = GetParam().check;
    // The click is the one check that takes a position, passed on as two more arguments after its
    // name.
    if (check == "click") {
        const Vec2 play = PlayButtonInWindow();
        check += fmt::format(" {} {}", play.x, play.y);
    }
    TemporaryDirectory folder;
    const fs::path script = BuildFolder() / "play" / "real_window.sh";
    const Outcome outcome = RunCommand(fmt::format("{} {} {}", script.string(), BuildFolder().string(), check), folder);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(Programs, RealWindowTest,
                         testing::Values(WindowCase{"AnswersARealClick", "click"},
                                         WindowCase{"PlaysOnWithoutSound", "no-sound"},
                                         WindowCase{"RefusesWithoutOpenGlEs3", "no-gl"},
                                         WindowCase{"RefusesWithoutADisplay", "no-display"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
