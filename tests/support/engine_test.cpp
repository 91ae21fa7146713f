/*
 * Steps the engine in whole frames of a sixtieth of a second and gathers logged errors until a
 * test claims them or its end turns the rest into failures.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"

void FrameTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) CurrentEngine().RunFrame(kFrame);
}

void FrameTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool FrameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last, so 0.5 seconds allow 30
    // frames and 31 tests.
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

bool FrameTest::Logged(std::string_view text) {
    return std::ranges::any_of(Log::Recent(),
                               [&](const LogEntry& entry) { return entry.Line().find(text) != std::string::npos; });
}

int FrameTest::TakeErrors(std::string_view text) {
    return static_cast<int>(
        std::erase_if(errors, [&](const std::string& error) { return error.find(text) != std::string::npos; }));
}

void FrameTest::WatchLog() {
    const auto note = [this](const LogEntry& entry) {
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    };
    // Reads back what was logged before the listener is added: EngineTest builds its engine before
    // its constructor's body gets here.
    for (const LogEntry& entry : Log::Recent()) note(entry);
    Log::OnEntry().Add(&logListener, note);
}

void FrameTest::TearDown() {
    constexpr size_t kShown = 5;
    for (size_t i = 0; i < std::min(errors.size(), kShown); ++i) ADD_FAILURE() << "Error in the log: " << errors[i];
}

EngineTest::EngineTest() : engine({.seed = 1, .pinnedClock = 1'800'000'000}) { WatchLog(); }

TemporaryDirectory::TemporaryDirectory() : path(std::filesystem::temp_directory_path() / "anvilroad-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code, remove_all does not throw on a failed removal, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
