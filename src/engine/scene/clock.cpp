/*
 * Keeps a run's game, real, fixed-step and wall clocks in one shared state. BeginFrame advances
 * game and real time by a capped step; NextFixedStep is then called until it returns false, so
 * that fixed time catches up with game time. The wall clock follows the system's or, once pinned,
 * the real clock, plus an offset either way.
 */
#include "engine/scene/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/per_run.h"

namespace {

struct Clocks {
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inFixedStep = false;

    bool wallPinned = false;
    int64_t wallOffset = 0;
};

Clocks& State() { return PerRun<Clocks>(); }

int64_t ToTicks(double seconds) { return std::llround(seconds * WallClock::kTicksPerSecond); }

}  // namespace

namespace Time {

double Now() { return State().now; }
float Delta() { return State().inFixedStep ? kFixedStep : State().delta; }
double UnscaledNow() { return State().unscaledNow; }
float UnscaledDelta() { return State().unscaledDelta; }
float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(scale, 0.0f); }
int64_t FrameCount() { return State().frame; }

void BeginFrame(double realSeconds) {
    Clocks& clocks = State();
    // A frame of 0.25 s counts as 0.1, and at scale 0.5 adds 0.05 to game time. A negative one
    // counts as 0.
    const double step = std::clamp<double>(realSeconds, 0, kLongestFrame);
    clocks.unscaledDelta = static_cast<float>(step);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.unscaledNow += step;
    clocks.now += step * clocks.scale;
    ++clocks.frame;
}

bool NextFixedStep() {
    Clocks& clocks = State();
    // With now at 0.05 and fixedNow at 0, two steps run and the third call returns false, leaving
    // a fraction of 0.5. That last call also puts Delta back to the frame's own.
    clocks.inFixedStep = clocks.fixedNow + kFixedStep <= clocks.now;
    if (clocks.inFixedStep) clocks.fixedNow += kFixedStep;
    return clocks.inFixedStep;
}

float FixedStepFraction() { return static_cast<float>((State().now - State().fixedNow) / kFixedStep); }

}  // namespace Time

namespace WallClock {

int64_t FileTime() {
    const Clocks& clocks = State();
    if (clocks.wallPinned) return clocks.wallOffset + ToTicks(clocks.unscaledNow);
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return kUnixEpochTicks + sinceEpoch.count() + clocks.wallOffset;
}

double UnixSeconds() { return static_cast<double>(FileTime() - kUnixEpochTicks) / kTicksPerSecond; }

void Pin(int64_t unixSeconds) {
    Clocks& clocks = State();
    clocks.wallPinned = true;
    // Taking off the real time already run makes FileTime start at the pinned moment. Earlier
    // shifts are overwritten; later ones add to it.
    clocks.wallOffset = kUnixEpochTicks + unixSeconds * kTicksPerSecond - ToTicks(clocks.unscaledNow);
}

void Shift(double seconds) { State().wallOffset += ToTicks(seconds); }

}  // namespace WallClock
