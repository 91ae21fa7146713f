/*
 * Runs the game from a script, one line at a time: a line is parsed into an action, the action
 * runs, and a failure is rethrown with the line's number and text. The game is created by the
 * first call to CurrentGame, and set-up asked for earlier waits in a queue until then. Waiting,
 * conditions and finger moves all go through RunFrames, which runs frames of fixed length and
 * raises OnFrame after each. Log lines are gathered on the way for the `log` conditions.
 */
#include "drive/driver.h"

#include <ctime>
#include <istream>

#include "app/command_line.h"
#include "drive/autoplay.h"
#include "drive/script_line.h"
#include "drive/sight.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/ui_system.h"
#include "game/core/screens/ui_drag_event.h"

namespace {

// A `log` condition looks back over the lines not yet matched, up to these last few minutes of play: a long run
// that matches none, as the monkey's, then holds no more of its log than this.
constexpr size_t kLogLinesKept = 5'000;
constexpr int kDragFrames = 8;

// Unwinds the script when a signal asks the program to quit.
struct Interrupted {};

// Rounds up, so 0.06 s, or 3.6 frames, takes 4. The small subtraction keeps floating-point error
// from turning a whole number of frames into one more.
int64_t FramesIn(double seconds) { return static_cast<int64_t>(std::ceil(seconds / Driver::kFrame - 1e-6)); }

}  // namespace

Driver::Driver(GameOptions gameOptions, std::ostream& answers) : options(std::move(gameOptions)), output(answers) {
    // Even unpinned, the wall clock must keep pace with the frames rather than with the machine.
    if (!options.engine.pinnedClock) options.engine.pinnedClock = std::time(nullptr);
    // Wraps the caller's own hook, which is copied before it is replaced. The log is hooked up
    // first, so that what the later steps log can be matched too.
    options.beforeBoot = [this, callers = options.beforeBoot] {
        Log::OnEntry().Add(this, [this](const LogEntry& entry) {
            if (unmatchedLog.size() == kLogLinesKept) unmatchedLog.pop_front();
            unmatchedLog.push_back(entry.Line());
        });
        for (const LogEntry& early : Log::Recent()) unmatchedLog.push_back(early.Line());
        if (callers) callers();
        // The exchange empties the queue, so a later boot does not repeat the set-up.
        for (const Action& action : std::exchange(beforeBoot, {})) action();
    };
}

Driver::~Driver() { Quit(); }

Game& Driver::CurrentGame() {
    if (!game) {
        game = std::make_unique<Game>(options);
        // Raised once `game` is set, so a handler may call CurrentGame without booting a second
        // time.
        OnBooted();
    }
    return *game;
}

void Driver::Quit() {
    if (!game) return;
    game->engine.Quit();
    // The next boot starts from the time at which this game stopped, rounded up so that the clock
    // does not step back: 1000.2 becomes 1001.
    options.engine.pinnedClock = static_cast<int64_t>(std::ceil(WallClock::UnixSeconds()));
    game.reset();
}

// Boots first if need be, so that queued set-up is used, then quits. The next boot is left to
// whatever next needs the game.
void Driver::Restart() {
    CurrentGame();
    Quit();
}

void Driver::RunScript(std::istream& script) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        const std::string place = fmt::format("line {}: {}", ++number, Trim(text));
        try {
            ScriptLine line(text);
            if (line.AtEnd()) continue;
            const Action action = Parse(line);
            line.End();
            action();
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("{}: {}", place, error.what()));
        } catch (const ScriptFailure& failure) {
            throw ScriptFailure(fmt::format("{}: {}\n{}", place, failure.what(), DescribeSituation()));
        } catch (const Interrupted&) {
            // A request to quit ends the script quietly, without a failure.
            return;
        }
    }
    // A script that only prepares still boots the game, which puts its queued set-up to use.
    CurrentGame();
}

std::string Driver::DescribeSituation() const {
    constexpr size_t kLogLinesShown = 12;
    std::string text = "Visible texts:";
    for (const Sight::Thing& label : Sight::Texts()) text += fmt::format(" \"{}\"", label.text);
    text += "\nButtons in reach:";
    for (const Sight::Thing& button : Sight::Buttons()) text += " " + button.name;
    text += "\nLast log lines:";
    const auto& log = Log::Recent();
    // The minimum keeps the unsigned subtraction from wrapping when the log is shorter than the
    // excerpt.
    for (size_t i = log.size() - std::min(log.size(), kLogLinesShown); i < log.size(); ++i)
        text += fmt::format("\n  {:.240}", log[i].Line());
    return text;
}

void Driver::RunFrames(int64_t count) {
    Engine& engine = CurrentGame().engine;
    for (int64_t i = 0; i < count; ++i) {
        if (Application::IsQuitRequested()) throw Interrupted();
        // The wall clock is moved by hand while the game is paused, a frame's worth at a time.
        if (Application::IsPaused()) WallClock::Shift(kFrame);
        engine.RunFrame(kFrame);
        OnFrame();
    }
}

void Driver::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

// The condition is tested before the first frame and after each one: 0.05 s allows 3 frames and 4
// tests, and 0 s one test with no frame run.
bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    CurrentGame();
    for (int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

bool Driver::PlayUntil(const std::function<bool()>& condition, double seconds) {
    CurrentGame();
    // A move takes a varying number of frames, so the limit is a frame count. It is checked
    // between moves, and the last move may run past it.
    const int64_t end = Time::FrameCount() + FramesIn(seconds);
    Autoplay player(*this);
    while (!condition()) {
        if (Time::FrameCount() >= end) return false;
        player.Move();
    }
    return true;
}

void Driver::Press(Vec2 position) {
    CurrentGame();
    Input::Feed({PointerEvent::Kind::Down, 0, finger = position});
    RunFrames(2);
}

void Driver::Move(Vec2 position) {
    CurrentGame();
    // Each step covers an equal share of what is left: over 80 pixels, 80/8, then 70/7, so 10 a
    // frame, and the last step lands on the target.
    for (int left = kDragFrames; left > 0; --left) {
        Input::Feed({PointerEvent::Kind::Move, 0, finger += (position - finger) / static_cast<float>(left)});
        RunFrames();
    }
    RunFrames();
}

void Driver::Release() {
    CurrentGame();
    Input::Feed({PointerEvent::Kind::Up, 0, finger});
    RunFrames(2);
}

void Driver::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // What is picked up by a long press is held still first, as a finger would.
    if (GameObject* pressed = Ui::HandlerAt(from))
        if (const UIDragEvent* gesture = pressed->Get<UIDragEvent>(); gesture && gesture->IsEnabled())
            Wait(gesture->dragHoldDelay + 0.05);
    Move(to);
    Release();
}

Vec2 Driver::Locate(const std::string& target) {
    CurrentGame();
    if (const auto position = Sight::Locate(target)) return *position;
    throw ScriptFailure(fmt::format("there is no \"{}\" on the screen", target));
}

void Driver::BeforeBootOrNow(Action action) {
    if (game) action();
    else beforeBoot.push_back(std::move(action));
}

// Takes the match and all lines before it out of the queue, so one line cannot satisfy two
// conditions and conditions must follow the log's order.
bool Driver::TakeLogLine(const std::string& part) {
    const auto match =
        std::ranges::find_if(unmatchedLog, [&](const auto& line) { return line.find(part) != line.npos; });
    if (match == unmatchedLog.end()) return false;
    unmatchedLog.erase(unmatchedLog.begin(), match + 1);
    return true;
}
