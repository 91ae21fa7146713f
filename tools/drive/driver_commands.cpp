/*
 * Turns the words of one script line into an action for RunScript to call. Arguments are read and
 * captured while parsing; the game, the screen and the preferences are touched only when the
 * action runs. Commands that Parse does not handle itself go to three parsers in turn, each
 * returning null for a command that is not its own. Set-up is either queued for the boot or
 * applied at once, and reports go to the output as JSON.
 */
#include <ostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/measures.h"
#include "drive/monkey.h"
#include "drive/script_line.h"
#include "drive/sight.h"
#include "engine/base/data.h"
#include "engine/console/debug_console.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/scene/clock.h"
#include "standins/standins.h"

namespace {

// The text decides the type: an integer first, then a float, but only if it is written with a
// point, and otherwise a string. So 12 is stored as an integer and 1.5 as a float.
void SetPref(const std::string& key, const std::string& value) {
    if (const auto integer = ParseInt(value)) Prefs::SetInt(key, *integer);
    else if (const auto real = ParseFloat(value); real && value.find('.') != value.npos) Prefs::SetFloat(key, *real);
    else Prefs::SetString(key, value);
}

// One letter, digit or sign, or a key by its name, as the window reports them.
char KeyNamed(const std::string& name) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"Enter", '\r'}, {"Backspace", '\b'}, {"Tab", '\t'}, {"Space", ' '}, {"Escape", '\x1b'}};
    for (const auto& [keyName, key] : kNamed)
        if (name == keyName) return key;
    // The size is in bytes, so a letter that takes several in UTF-8 is refused as well.
    if (name.size() != 1)
        throw UsageError("a key is one letter, digit or sign, or Enter, Backspace, Tab, Space, Escape");
    return name[0];
}

// The game's complaint about a script's argument is the script's mistake.
template <class Complaint, class Action>
void BlameScriptFor(const Action& action) {
    // Only the named exception type becomes a UsageError, which RunScript then marks with the
    // line; others pass through unchanged.
    try {
        action();
    } catch (const Complaint& complaint) {
        throw UsageError(complaint.what());
    }
}

}  // namespace

Driver::Action Driver::Parse(ScriptLine& line) {
    const std::string command = line.Word();
    if (command == "wait") return [this, seconds = line.Seconds()] { Wait(seconds); };
    if (command == "monkey") {
        return [this, seconds = line.Seconds()] {
            CurrentGame();
            // Each run of moves differs from the last, and repeats with the seed.
            Monkey(*this, static_cast<int64_t>(options.engine.seed) * 1'000'003 + Time::FrameCount()).Play(seconds);
        };
    }
    if (command == "until" || command == "expect" || command == "play") {
        auto condition = ParseCondition(line);
        // `expect` reads no duration: with 0 seconds its condition is tested once, on the current
        // frame.
        const double seconds = command == "expect" ? 0 : line.Seconds();
        const bool playing = command == "play";
        return [this, condition, seconds, playing] {
            if (!(playing ? PlayUntil(condition, seconds) : RunUntil(condition, seconds)))
                throw ScriptFailure("that did not come true");
        };
    }
    // An empty action means "not mine", so a parser that knows the command must return a callable
    // one.
    for (const auto parser : {&Driver::ParseInput, &Driver::ParseSetUp, &Driver::ParseReport})
        if (Action action = (this->*parser)(command, line)) return action;
    throw UsageError(fmt::format("there is no command \"{}\"", command));
}

// The result is called again and again, between frames or moves, so it looks at the state anew
// each time.
std::function<bool()> Driver::ParseCondition(ScriptLine& line) {
    const std::string kind = line.Word();
    // Negates a whole condition, which may itself be a `not`. A `not log` that finds its line
    // still takes it from the queue.
    if (kind == "not") return [inner = ParseCondition(line)] { return !inner(); };
    const std::string subject = line.Word();
    if (kind == "text") return [subject] { return Sight::ShowsText(subject); };
    if (kind == "button") return [subject] { return Sight::ShowsButton(subject); };
    if (kind == "object") return [subject] { return Sight::Locate(subject).has_value(); };
    if (kind == "log") return [this, subject] { return TakeLogLine(subject); };
    // Holds from the given number upwards: with 50, both 50 and 70 pass.
    if (kind == "pref") return [subject, least = line.Integer()] { return Prefs::GetInt(subject) >= least; };
    if (kind == "record")
        return [subject, part = line.Word()] { return Prefs::GetString(subject).find(part) != std::string::npos; };
    throw UsageError(fmt::format("\"{}\" is not one of text, button, object, log, pref, record, not", kind));
}

Driver::Action Driver::ParseInput(const std::string& command, ScriptLine& line) {
    // Targets here are looked up when the action runs, not when the line is read, because earlier
    // lines may move them or bring them up.
    if (command == "tap") return [this, target = line.Word()] { Tap(Locate(target)); };
    if (command == "press") return [this, target = line.Word()] { Press(Locate(target)); };
    if (command == "move") return [this, target = line.Word()] { Move(Locate(target)); };
    if (command == "release") return [this] { Release(); };
    if (command == "drag") {
        const std::string from = line.Word();
        // Both ends are located before the finger goes down, so a missing target fails without a
        // half-made drag.
        return [this, from, to = line.Word()] { Drag(Locate(from), Locate(to)); };
    }
    if (command != "key") return nullptr;
    // Checked while parsing, so an unknown key is refused before the game is booted for it.
    const char key = KeyNamed(line.Word());
    return [this, key] {
        CurrentGame();
        Input::FeedKey(key);
        RunFrames();
    };
}

Driver::Action Driver::ParseSetUp(const std::string& command, ScriptLine& line) {
    if (command == "restart") return [this] { Restart(); };
    // Changes only the stored options; it neither boots a game nor runs a frame.
    if (command == "development") return [this] { options.engine.development = true; };
    if (command == "pref") {
        const std::string key = line.Word();
        // The value is the rest of the line, so it may hold spaces.
        return [this, key, value = std::string(line.Rest())] { BeforeBootOrNow([=] { SetPref(key, value); }); };
    }
    if (command == "services") {
        return [this, json = std::string(line.Rest())] {
            BeforeBootOrNow([json] { BlameScriptFor<DataError>([&] { StandIns::Get().Merge(json); }); });
        };
    }
    if (command == "clock") {
        // A shift queued before the boot is in place when the queue runs, ahead of the first
        // frame.
        return [this, seconds = line.Number()] { BeforeBootOrNow([=] { WallClock::Shift(seconds); }); };
    }
    if (command == "option") {
        const std::string name = line.Word();
        // The value is optional; without one, the console is handed nullopt.
        return [this, name, value = line.AtEnd() ? std::nullopt : std::optional(line.Word())] {
            CurrentGame();
            BlameScriptFor<std::invalid_argument>([&] { DebugConsole::Get().Invoke(name, value); });
            RunFrames();
        };
    }
    if (command != "background" && command != "foreground") return nullptr;
    // Focus goes before the pause and returns after it ends. Preferences are saved both ways. No
    // frame is run here, so the lines that follow decide how long the game stays away.
    return [this, leaving = command == "background"] {
        CurrentGame();
        if (leaving) Application::SetFocus(false);
        Application::SetPaused(leaving);
        if (!leaving) Application::SetFocus(true);
        Prefs::Save();
    };
}

Driver::Action Driver::ParseReport(const std::string& command, ScriptLine& line) {
    const auto answerWith = [this](auto report) -> Action {
        // Boots the game if there is none yet. The endl also flushes, so a program reading the
        // answers through a pipe gets each one at once.
        return [this, report] { output << report(CurrentGame().engine).Dump() << std::endl; };
    };
    if (command == "look") return answerWith([](Engine&) { return Sight::Describe(); });
    if (command == "stats") return answerWith([](Engine&) { return Measures::Statistics(); });
    if (command == "screenshot")
        return [this, path = line.Word()] { Measures::SaveScreenshot(CurrentGame().engine, path); };
    if (command != "render") return nullptr;
    const int frames = line.Integer();
    // TimeFrames takes quantiles of its timings, and an empty list has none.
    if (frames < 1) throw UsageError("there must be at least one frame");
    return answerWith([frames](Engine& engine) { return Measures::TimeFrames(engine, frames); });
}
