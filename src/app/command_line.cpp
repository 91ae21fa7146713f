/*
 * Turns the arguments into a CommandLine, hands it to the caller's body and maps the outcome to an
 * exit status. The private Parse sets defaults, registers the options over them, lets
 * ArgumentParser overwrite them, then checks and converts what CLI11 took as plain text. Problems
 * travel as exceptions up to RunProgram, which alone prints them and picks the status.
 */
#include "app/command_line.h"

#include <csignal>
#include <filesystem>
#include <random>

#include "app/argument_parser.h"
#include "engine/base/data.h"
#include "engine/platform/application.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFailure = 1;
constexpr int kBadInput = 2;
constexpr int64_t kLatestClock = 200'000'000'000;  // still a four-digit year

// An empty XDG_DATA_HOME counts as unset. With it at /data the result is /data/anvilroad; without
// it, a HOME of /home/u gives /home/u/.local/share/anvilroad. With neither, the path is relative
// to the working directory.
std::string DefaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/anvilroad";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/anvilroad";
}

// For "540x960" the cross is at 3, so the halves are "540" and "960". For "540" there is no cross:
// the first half is the whole text and the second is empty. The std::min calls keep substr from
// throwing on a start past the end.
IVec2 ParseSize(std::string_view text) {
    constexpr int kSmallest = 64, kLargest = 8192;
    const size_t cross = std::min(text.find('x'), text.size());
    const IVec2 size(ParseInt(text.substr(0, cross)).value_or(0),
                     ParseInt(text.substr(std::min(cross + 1, text.size()))).value_or(0));
    // A half that did not parse has become 0, which is below the smallest size, so this one
    // comparison also rejects malformed text.
    if (size != glm::clamp(size, kSmallest, kLargest))
        throw UsageError(fmt::format("--size: \"{}\" is not WxH with both from {} to {}", text, kSmallest, kLargest));
    return size;
}

// A file in the way means that no save can ever be kept there. A folder that can't be written to just now
// may be later: the game starts, and says so.
void CheckDataDirectory(const std::string& directory) {
    std::error_code error;
    // Climbs to the nearest ancestor that exists. If only /a exists, /a/b/c passes after two steps
    // up; if /a/b is a file, it throws and names /a/b.
    for (fs::path place = fs::absolute(directory, error); !place.empty(); place = place.parent_path()) {
        const fs::file_status status = fs::status(place, error);
        if (fs::exists(status)) {
            if (fs::is_directory(status)) return;
            throw UsageError(
                fmt::format("--data-dir: {} can't hold the save, since {} is not a folder", directory, place.string()));
        }
        // The root is its own parent, so without this the climb would never end.
        if (place == place.parent_path()) return;
    }
}

// Empty when help or the version has been printed instead.
std::optional<CommandLine> Parse(Program program, int argc, char** argv) {
    CommandLine line;
    EngineOptions& engine = line.game.engine;
    engine.interactive = program == Program::Game;
    engine.dataDirectory = DefaultDataDirectory();
    std::string size = "540x960";
    // Random for each run unless --seed replaces it.
    int64_t seed = std::random_device()();

    ArgumentParser app(program == Program::Game
                           ? "Anvil Road: merge elements into weapons and fight down an endless road."
                           : "Plays Anvil Road from a script, with no display, as fast as it can.",
                       fmt::format("{} {}", Application::kName, Application::Version()));
    app.Option("--data-dir", engine.dataDirectory, "Where the save and the logs live");
    app.ExistingFile("--services", line.game.servicesFile, "How the outside services behave");
    app.Option("--size", size, "The window's size, WxH");
    app.Flag("--development", engine.development, "Behave as a development build: console, bot, extra logs");
    app.Flag("--showcase", line.game.showcase, "Open the scene that shows off the engine instead of the game");
    app.Option("--seed", seed, "Seed of every generator that the game does not seed itself");
    // The game never registers these two, so CLI11 refuses them there as unexpected arguments.
    if (program == Program::Driver) {
        app.Option("--clock", engine.pinnedClock, "Unix time at which the wall clock starts", 0, kLatestClock);
        app.Required("SCRIPT", line.script, "The script, or - for standard input");
    }
    if (!app.Parse(argc, argv)) return std::nullopt;
    if (engine.dataDirectory.empty()) throw UsageError("--data-dir: the name is empty");
    CheckDataDirectory(engine.dataDirectory);
    engine.windowSize = ParseSize(size);
    // The conversion wraps, so a negative seed is accepted: -1 becomes the largest uint64_t.
    engine.seed = static_cast<uint64_t>(seed);
    return line;
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const CommandLine&)>& body) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { Application::RequestQuit(); });
    try {
        // An empty result means that the help or version was printed, which still counts as
        // success and skips the body.
        if (const auto line = Parse(program, argc, argv)) body(*line);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program == Program::Game ? "anvilroad" : "anvilroad-drive", error.what());
        // DataError counts as bad input too, so a mistake in the data files gives status 2, like a
        // mistyped option.
        const bool isBadInput = dynamic_cast<const UsageError*>(&error) || dynamic_cast<const DataError*>(&error);
        return isBadInput ? kBadInput : kFailure;
    }
}
