/*
 * Plays the game with random moves until the time is up or the game logs an error. Each turn draws
 * a kind of move by weight, notes it, carries it out through the driver or the platform layer, and
 * then compares the error count with the one before. The note comes before the act, so the move
 * that raised an error stands last in the list that the failure prints. The choices all come from
 * one generator, which is what lets a seed repeat a run.
 */
#include "drive/monkey.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "standins/standins.h"

namespace {

constexpr size_t kMovesRemembered = 30;
constexpr double kHour = 3600;

// How often each kind of move comes, out of the sum of them all.
enum class MoveKind { TapButton, TapAnywhere, Drag, Hold, Wait, Leave, Clock, Ads };
// The weights add up to 100, so each reads as a percentage. The sum is computed when drawing, so a
// changed weight needs no other to balance it.
constexpr std::pair<MoveKind, int> kWeights[] = {
    {MoveKind::TapButton, 40}, {MoveKind::TapAnywhere, 12}, {MoveKind::Drag, 25}, {MoveKind::Hold, 3},
    {MoveKind::Wait, 14},      {MoveKind::Leave, 2},        {MoveKind::Clock, 2}, {MoveKind::Ads, 2}};

constexpr const char* kAdOutcomes[] = {"interactive", "watched", "skipped", "fails", "unavailable"};

std::string Where(Vec2 point) {
    const Vec2 window = glm::round(Screen::ToWindow(point));
    return fmt::format("{},{}", window.x, window.y);
}

}  // namespace

void Monkey::Play(double seconds) {
    // A player's phone has no services debug panel: the development build's button to it is put away.
    if (GameObject* debugButton = Scenes::FindObject("SdkDebugCanvas")) debugButton->SetActive(false);
    const int64_t end = Time::FrameCount() + static_cast<int64_t>(std::ceil(seconds / Driver::kFrame));
    // Only frames bring the end nearer, so each move has to run at least one. The last move may
    // run past the end.
    while (Time::FrameCount() < end) {
        const int errorsBefore = Log::ErrorCount();
        Move();
        CheckLog(errorsBefore);
    }
}

void Monkey::Move() {
    int total = 0;
    for (const auto& [kind, weight] : kWeights) total += weight;
    int roll = random.Next(total);
    MoveKind chosen = MoveKind::Wait;
    for (const auto& [kind, weight] : kWeights) {
        // Walks down the weights: a roll of 55 loses 40, then 12, and the remaining 3 is under 25,
        // so it is a drag.
        if (roll < weight) {
            chosen = kind;
            break;
        }
        roll -= weight;
    }
    switch (chosen) {
        case MoveKind::TapButton: return TapSomething();
        case MoveKind::TapAnywhere: {
            const Vec2 point = AnyPoint();
            Note("tap " + Where(point));
            return driver.Tap(point);
        }
        case MoveKind::Drag: return DragSomething();
        case MoveKind::Hold: return HoldSomething();
        case MoveKind::Wait: {
            const double seconds = random.Range(0.05F, 4);
            Note(fmt::format("wait {:.2f}", seconds));
            return driver.Wait(seconds);
        }
        case MoveKind::Leave: return LeaveAndComeBack();
        case MoveKind::Clock: return JumpTheClock();
        case MoveKind::Ads: return ChangeTheAds();
    }
}

void Monkey::TapSomething() {
    const std::vector<Sight::Thing> buttons = Sight::Buttons();
    // With nothing to choose from, a short wait still lets frames pass, and a button may appear.
    if (buttons.empty()) {
        Note("wait 0.2");
        return driver.Wait(0.2);
    }
    const Sight::Thing& button = buttons[random.Next(static_cast<int>(buttons.size()))];
    Note("tap " + button.name);
    driver.Tap(button.position);
}

// Half the time a drag that a player would try: one item onto another, or onto the hero.
void Monkey::DragSomething() {
    const std::vector<Sight::Tile> tiles = Sight::Tiles();
    if (tiles.empty()) {
        // Without tiles the drag goes between two arbitrary points, for screens that have no
        // board.
        const Vec2 from = AnyPoint(), to = AnyPoint();
        Note(fmt::format("drag {} {}", Where(from), Where(to)));
        return driver.Drag(from, to);
    }
    const std::optional<Vec2> hero = Sight::Locate("Hero");
    std::vector<std::pair<const Sight::Tile*, const Sight::Tile*>> sensible;  // none for the hero
    for (const Sight::Tile& from : tiles) {
        if (!from.item) continue;
        // Pairs are ordered, so each item is paired with the others both ways: three items and a
        // hero give 3 + 6 = 9 choices.
        if (hero) sensible.emplace_back(&from, nullptr);
        for (const Sight::Tile& onto : tiles)
            if (&onto != &from && onto.item) sensible.emplace_back(&from, &onto);
    }
    if (!sensible.empty() && random.Next(2) == 0) {
        const auto [from, onto] = sensible[random.Next(static_cast<int>(sensible.size()))];
        Note(fmt::format("drag {} {}", from->name, onto ? onto->name : "Hero"));
        // The hero is present here, because a pair without a second tile is added only when he was
        // found.
        return driver.Drag(from->position, onto ? onto->position : *hero);
    }
    // The other drags may start from an empty tile or end where they began, which a sensible
    // player would not try. If the hero is there, one in three goes to him.
    const Sight::Tile& from = tiles[random.Next(static_cast<int>(tiles.size()))];
    const bool toHero = hero && random.Next(3) == 0;
    const Sight::Tile& onto = tiles[random.Next(static_cast<int>(tiles.size()))];
    Note(fmt::format("drag {} {}", from.name, toHero ? "Hero" : onto.name));
    driver.Drag(from.position, toHero ? *hero : onto.position);
}

void Monkey::HoldSomething() {
    const std::vector<Sight::Thing> buttons = Sight::Buttons();
    // The button's position is read before the press and kept, so the hold stays put even if the
    // button moves.
    const Vec2 point = buttons.empty() || random.Next(2) == 0
                           ? AnyPoint()
                           : buttons[random.Next(static_cast<int>(buttons.size()))].position;
    const double seconds = random.Range(0.3F, 3);
    Note(fmt::format("press {}, wait {:.2f}, release", Where(point), seconds));
    driver.Press(point);
    driver.Wait(seconds);
    driver.Release();
}

// Away for a moment, or for a night: the wall clock runs on while the game is paused.
void Monkey::LeaveAndComeBack() {
    // One absence in three lasts up to twelve hours, the others at most 20 seconds.
    const double away = random.Next(3) == 0 ? random.Range(1, 12 * kHour) : random.Range(0.5F, 20);
    Note(fmt::format("background, {:.0f} s away, foreground", away));
    Application::SetFocus(false);
    Application::SetPaused(true);
    Prefs::Save();
    driver.RunFrames(2);
    // Shifted while still paused, so the game finds the whole absence behind it when it resumes.
    // The frames run before and after let it react to each change.
    WallClock::Shift(away);
    Application::SetPaused(false);
    Application::SetFocus(true);
    driver.RunFrames(2);
}

// Players set their phone's clock, forward and back.
void Monkey::JumpTheClock() {
    // One jump in four goes back, by up to two hours; the others go forward, by up to thirty,
    // which can cross into another day.
    const double shift = random.Next(4) == 0 ? -random.Range(1, 2 * kHour) : random.Range(1, 30 * kHour);
    Note(fmt::format("clock {:.0f}", shift));
    WallClock::Shift(shift);
    driver.RunFrames();
}

void Monkey::ChangeTheAds() {
    // The two outcomes are drawn separately, so one kind of ad may fail while the other works.
    const char* rewarded = kAdOutcomes[random.Next(static_cast<int>(std::size(kAdOutcomes)))];
    const char* interstitial = kAdOutcomes[random.Next(static_cast<int>(std::size(kAdOutcomes)))];
    // Doubled braces come out single, as in {"rewarded":"watched","interstitial":"fails"}.
    const std::string json = fmt::format(R"({{"rewarded":"{}","interstitial":"{}"}})", rewarded, interstitial);
    Note("services " + json);
    StandIns::Get().Merge(json);
    driver.RunFrames();
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size(Screen::Size());
    return {random.Range(0, size.x), random.Range(0, size.y)};
}

void Monkey::Note(std::string move) {
    // Drops the oldest note at the limit, so a long run keeps only its latest moves.
    if (lastMoves.size() == kMovesRemembered) lastMoves.pop_front();
    lastMoves.push_back(fmt::format("frame {}: {}", Time::FrameCount(), move));
    Log::Info("Monkey: {}", move);
}

void Monkey::CheckLog(int errorsBefore) const {
    // Compares counts instead of searching the log, so errors from before this move do not end the
    // run.
    if (Log::ErrorCount() == errorsBefore) return;
    std::string error;
    // Each match replaces the one before, so the last error in the list is the one reported.
    for (const LogEntry& entry : Log::Recent())
        if (entry.level == LogLevel::Error) error = entry.Line();
    std::string moves;
    for (const std::string& move : lastMoves) moves += "\n  " + move;
    // Leaves Play at once. RunScript catches it and adds the script line and what the screen
    // shows.
    throw ScriptFailure(fmt::format("the game logged an error: {:.400}\nThe last moves:{}", error, moves));
}
