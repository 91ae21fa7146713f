#include "bench/runs.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/measures.h"
#include "drive/sight.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/render/gpu/render_target.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "game/items/crafting/item_craft.h"
#include "game/ui/result/level_complete_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimedFrames = 240;
constexpr int kStartFramesInMenu = 60;  // a second of the menu still counts as the start
constexpr int kSimulatedFrames = 3600;
constexpr int kLevelsPlayed = 3;
constexpr int kTapEvery = 12;  // frames between two hits: a quick thumb
constexpr double kLevelSeconds = 400;
constexpr int64_t kKillEvery = 30 * 60;  // frames; the key that knocks the enemy down

double Rounded(double figure) { return std::round(figure * 100) / 100; }

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Since the kernel started the process, so that loading the program counts too. Good to a hundredth.
double SecondsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field;) ++i;  // the 22nd field is the start, in clock ticks since boot
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The median and the 99th percentile of frame times, with the most that a frame drew.
class FrameTimes {
public:
    void Add(Clock::duration span) {
        milliseconds.push_back(Milliseconds(span));
        const RenderStats& drawn = RenderStats::Current();
        triangles = std::max(triangles, drawn.triangles);
        drawCalls = std::max(drawCalls, drawn.drawCalls);
    }

    Json Report() {
        std::ranges::sort(milliseconds);
        const auto at = [&](double fraction) {
            if (milliseconds.empty()) return 0.0;
            const auto index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(milliseconds.size())));
            return Rounded(milliseconds[std::clamp<size_t>(index, 1, milliseconds.size()) - 1]);
        };
        double total = 0;
        for (const double each : milliseconds) total += each;
        const double mean = milliseconds.empty() ? 0 : total / static_cast<double>(milliseconds.size());
        return Json::MakeObject({{"frames", static_cast<int64_t>(milliseconds.size())},
                                 {"medianMs", at(0.5)},
                                 {"p99Ms", at(0.99)},
                                 {"meanMs", Rounded(mean * 1000) / 1000},
                                 {"triangles", triangles},
                                 {"drawCalls", drawCalls}});
    }

private:
    std::vector<double> milliseconds;
    int triangles = 0;
    int drawCalls = 0;
};

// A finger that taps the attack button every few frames while it is there.
class Thumb {
public:
    void Frame() {
        if (++frame % kTapEvery == 2 && down) {
            Input::Feed({PointerEvent::Kind::Up, 0, *down});
            down.reset();
        } else if (frame % kTapEvery == 0 && !down) {
            down = Sight::Locate("AttackButton");
            if (down) Input::Feed({PointerEvent::Kind::Down, 0, *down});
        }
    }

private:
    int frame = 0;
    std::optional<Vec2> down;
};

// A failure, with what was on the screen at the time.
ScriptFailure Stuck(std::string_view what) {
    std::string buttons;
    for (const Sight::Thing& button : Sight::Buttons()) buttons += " " + button.name;
    std::string texts;
    for (const Sight::Thing& label : Sight::Texts()) texts += " \"" + label.text + "\"";
    return ScriptFailure(fmt::format("{}; buttons:{}; texts:{}", what, buttons, texts));
}

bool Fighting() { return Sight::ShowsButton("AttackButton"); }
bool InMenu() { return Sight::ShowsButton("StartButton"); }

// The finishing move waits for a tap anywhere, which lands in the green or not.
bool FinishOff(Driver& driver) {
    if (!Sight::ShowsText("TAP IN THE GREEN")) return false;
    driver.Wait(0.3);
    driver.Tap(*Sight::Locate("270,700"));
    return true;
}

// Plays until the fight's buttons show; false if the level ended first.
bool ReachFight(Driver& driver) {
    const auto fightOrEnd = [] { return Fighting() || InMenu() || Sight::ShowsText("TAP IN THE GREEN"); };
    while (driver.PlayUntil(fightOrEnd, kLevelSeconds) && FinishOff(driver)) {
    }
    return Fighting();
}

// Plays on until the menu is back, whether the level is won or lost, closing whatever ends it on the way.
void ReachMenu(Driver& driver) {
    static constexpr std::string_view kLeavers[] = {"ContinueButton", "NoThanksButton", "CloseButton",
                                                    "CloseAdButton",  "DeclineButton",  "ChestChoice0"};
    Autoplay player(driver);
    const int64_t end = Time::FrameCount() + static_cast<int64_t>(kLevelSeconds / Driver::kFrame);
    int64_t nextKill = Time::FrameCount() + kKillEvery;
    while (!InMenu()) {
        if (Time::FrameCount() >= end) throw Stuck("the menu did not come back");
        // The player merges only equal items, so a board that needs a recipe would hold it up for ever.
        if (Time::FrameCount() >= nextKill) {
            Input::FeedKey('k');
            nextKill += kKillEvery;
        }
        const auto leaver = std::ranges::find_if(kLeavers, [](auto name) { return Sight::ShowsButton(name); });
        if (leaver != std::end(kLeavers)) driver.Tap(*Sight::Locate(*leaver));
        else if (!FinishOff(driver)) player.Move();
    }
}

// A tap as the menu slides in may come too early to count, so the button is tapped until the menu goes.
void StartLevel(Driver& driver) {
    ReachMenu(driver);
    for (int tries = 0; InMenu(); ++tries) {
        if (tries == 10) throw Stuck("the start button does nothing");
        driver.Wait(0.5);
        driver.Tap(*Sight::Locate("StartButton"));
    }
}

int CountTree(const GameObject& object) {
    int count = 1;
    for (const GameObject* child : object.Children()) count += CountTree(*child);
    return count;
}

// The objects that may rightly differ from one visit of the menu to the next: the items on the board or in a
// hand (an item loose in the world is counted), the scenery and traffic that the road streams past, and the cards
// of the last level's rewards, which the next result replaces.
int ChangingObjects(const GameObject& object) {
    if ((object.Get<ItemCraft>() && object.Parent()) || object.Get<DropItemCardSetup>() ||
        object.name.starts_with("world_"))
        return CountTree(object);
    int count = 0;
    for (const GameObject* child : object.Children()) count += ChangingObjects(*child);
    return count;
}

}  // namespace

namespace BenchRuns {

Json SteadyStatistics() {
    Json statistics = Measures::Statistics();
    int changing = 0;
    for (const GameObject* root : Scenes::Roots()) changing += ChangingObjects(*root);
    statistics.Set("objects", statistics["objects"].AsInt() - changing);
    statistics.Set("itemsAndScenery", changing);
    return statistics;
}

}  // namespace BenchRuns

namespace {

std::ostringstream& Discarded() {
    static std::ostringstream answers;
    return answers;
}

}  // namespace

namespace BenchRuns {

void PlayLevel(Driver& driver) {
    StartLevel(driver);
    ReachMenu(driver);
}

Json EmptyWindow(const EngineOptions& options) {
    Engine engine(options);
    engine.DrawNow();
    Frame::Finish();
    const double started = SecondsSinceLaunch();
    FrameTimes times;
    for (int i = 0; i < kTimedFrames; ++i) {
        const auto start = Clock::now();
        engine.RunFrame(Driver::kFrame, Draw::Yes);
        Frame::Finish();
        times.Add(Clock::now() - start);
    }
    return Json::MakeObject({{"startSeconds", Rounded(started * 1000) / 1000},
                             {"peakMb", Rounded(PeakMegabytes())},
                             {"frame", times.Report()}});
}

Json VisibleEmptyWindow(const EngineOptions& options) {
    Engine engine(options);
    Window window(Window::Kind::Visible, options.windowSize);
    ClearSurface(Color::Hex(0x000000));
    window.Present();
    return Json::MakeObject({{"firstFrameSeconds", Rounded(SecondsSinceLaunch() * 1000) / 1000}});
}

Json VisibleGame(GameOptions options) {
    options.engine.interactive = true;
    ::Game game(options);
    std::vector<double> shown;  // seconds since the launch, as each frame was shown
    std::optional<size_t> menuFrame;
    game.engine.RunInteractively([&] {
        shown.push_back(SecondsSinceLaunch());
        if (!menuFrame && InMenu()) menuFrame = shown.size() - 1;
        if (!menuFrame && shown.size() > 20 * 60) throw Stuck("the menu did not come");
        if (menuFrame && shown.size() >= *menuFrame + kStartFramesInMenu + kTimedFrames && !AudioDevice::IsOpening())
            Application::RequestQuit();
    });
    // Each frame costs the time since the one before; the steady ones are those after the start.
    const size_t startEnd = *menuFrame + kStartFramesInMenu;
    Json::Array start;
    double slowest = 0;
    for (size_t i = 1; i <= startEnd; ++i) {
        const double frame = Rounded((shown[i] - shown[i - 1]) * 1000);
        start.emplace_back(frame);
        slowest = std::max(slowest, frame);
    }
    std::vector<double> steady;
    for (size_t i = startEnd + 1; i < shown.size(); ++i) steady.push_back((shown[i] - shown[i - 1]) * 1000);
    std::ranges::nth_element(steady, steady.begin() + static_cast<ptrdiff_t>(steady.size() / 2));
    return Json::MakeObject({{"firstFrameSeconds", Rounded(shown[0] * 1000) / 1000},
                             {"menuSeconds", Rounded(shown[*menuFrame] * 1000) / 1000},
                             {"slowestStartMs", slowest},
                             {"steadyMs", Rounded(steady[steady.size() / 2])},
                             {"startMs", std::move(start)},
                             {"sound", AudioDevice::Describe()},
                             {"peakMb", Rounded(PeakMegabytes())}});
}

Json Game(const GameOptions& options) {
    Driver driver(options, Discarded());
    Engine& engine = driver.CurrentGame().engine;
    // As the window would: each frame drawn and shown, a sixtieth of a second apart.
    for (int frame = 0; !InMenu(); ++frame) {
        if (frame > 20 * 60) throw Stuck("the menu did not come");
        const auto start = Clock::now();
        engine.RunFrame(Driver::kFrame, Draw::Yes);
        Frame::Finish();
        if (!InMenu()) std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
    }
    const double started = SecondsSinceLaunch();

    const auto timeFrames = [&](bool hitting) {
        FrameTimes times;
        Thumb thumb;
        for (int i = 0; i < kTimedFrames; ++i) {
            if (hitting) thumb.Frame();
            const auto start = Clock::now();
            engine.RunFrame(Driver::kFrame, Draw::Yes);
            Frame::Finish();
            times.Add(Clock::now() - start);
        }
        return times.Report();
    };
    Json menu = timeFrames(false);
    StartLevel(driver);
    driver.Wait(3);
    Json board = timeFrames(false);
    if (!ReachFight(driver)) throw Stuck("the fight did not begin");
    Json fight = timeFrames(true);
    return Json::MakeObject({{"startSeconds", Rounded(started * 1000) / 1000},
                             {"menu", std::move(menu)},
                             {"board", std::move(board)},
                             {"fight", std::move(fight)},
                             {"objects", Measures::Statistics()["objects"]},
                             {"peakMb", Rounded(PeakMegabytes())}});
}

Json Simulation(const GameOptions& options) {
    Driver driver(options, Discarded());
    Engine& engine = driver.CurrentGame().engine;
    FrameTimes times;
    Thumb thumb;
    int frames = 0;
    for (int levels = 0; frames < kSimulatedFrames && levels < 20; ++levels) {
        StartLevel(driver);
        while (frames < kSimulatedFrames && ReachFight(driver)) {
            for (; frames < kSimulatedFrames && Fighting(); ++frames) {
                thumb.Frame();
                const auto start = Clock::now();
                engine.RunFrame(Driver::kFrame, Draw::No);
                times.Add(Clock::now() - start);
            }
        }
    }
    Json report = times.Report();
    const double mean = report["meanMs"].AsDouble();
    report.Set("timesRealTime", mean > 0 ? Rounded(1000 * Driver::kFrame / mean) : 0.0);
    return report;
}

Json Growth(const GameOptions& options) {
    Driver driver(options, Discarded());
    Json report = Json::MakeObject();
    for (const int level : {40, 200}) {
        ReachMenu(driver);
        Prefs::SetInt("CurrentLv", level);
        for (int i = 0; i < kLevelsPlayed; ++i) PlayLevel(driver);
        driver.Wait(2);  // what the level left behind has gone
        report.Set(std::to_string(level), SteadyStatistics());
    }
    return report;
}

}  // namespace BenchRuns
