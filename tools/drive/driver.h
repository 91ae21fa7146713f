// Plays the game from script commands, a sixtieth of a second a frame. docs/DRIVING.md lists them.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/base/event.h"

class ScriptLine;

// A target that is not there, or something awaited or expected that did not come true.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game boots at the first command that needs it, so a script can open by preparing a save.
class Driver : public Object {
public:
    static constexpr double kFrame = 1.0 / 60;

    Driver(GameOptions gameOptions, std::ostream& answers);
    // Quits the game as closing the window does.
    ~Driver() override;

    // Throws UsageError for a bad line and ScriptFailure for a failed one.
    void RunScript(std::istream& script);

    Game& CurrentGame();
    void Restart();
    void RunFrames(int64_t count = 1);
    void Wait(double seconds);
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    // The same, while merging, equipping and attacking as a player would.
    bool PlayUntil(const std::function<bool()>& condition, double seconds);

    // A finger, in screen pixels. Each of these runs the frames that it takes.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);

    // After each boot.
    Event<> OnBooted;
    // After each frame that the driver runs, once the store has committed it.
    Event<> OnFrame;

private:
    // A line is parsed whole before anything is done.
    using Action = std::function<void()>;

    Action Parse(ScriptLine& line);
    Action ParseInput(const std::string& command, ScriptLine& line);
    Action ParseSetUp(const std::string& command, ScriptLine& line);
    Action ParseReport(const std::string& command, ScriptLine& line);
    std::function<bool()> ParseCondition(ScriptLine& line);

    Vec2 Locate(const std::string& target);
    void BeforeBootOrNow(Action action);
    bool TakeLogLine(const std::string& part);
    std::string DescribeSituation() const;
    void Quit();

    GameOptions options;
    std::ostream& output;
    std::unique_ptr<Game> game;
    std::vector<Action> beforeBoot;
    std::deque<std::string> unmatchedLog;
    Vec2 finger{0};
};
