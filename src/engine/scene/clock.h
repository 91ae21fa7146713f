// The clocks. All but the wall clock stand still within a frame.
#pragma once

#include <cstdint>

namespace Time {

inline constexpr float kFixedStep = 0.02f;
// A longer frame is cut to this, so that nothing jumps past a distance or time window.
inline constexpr float kLongestFrame = 0.1f;

// Game time in seconds, which follows the scale. Inside a fixed step, Delta is kFixedStep.
double Now();
float Delta();

// Real time in seconds since the run began, whatever the scale.
double UnscaledNow();
float UnscaledDelta();

// Takes effect with the next frame. At 0 there are no fixed steps.
float Scale();
void SetScale(float scale);

int64_t FrameCount();

// For the frame loop.
void BeginFrame(double realSeconds);
// Enters the next fixed step that is due; false when there is none left in this frame.
bool NextFixedStep();
// How far this frame lies past the last fixed step, 0 to 1.
float FixedStepFraction();

}  // namespace Time

// UTC. It follows the system's clock unless it has been pinned; then it advances with the frames.
namespace WallClock {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kUnixEpochTicks = 116'444'736'000'000'000;

// Ticks of 100 ns since 1601.
int64_t FileTime();
double UnixSeconds();

void Pin(int64_t unixSeconds);
void Shift(double seconds);

}  // namespace WallClock
