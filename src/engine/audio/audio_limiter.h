// Keeps the sum of every voice under a ceiling. Each voice is mixed at a quarter of its level, so that
// several loud ones together still fit in the device's samples, and the limiter brings the sum back up to
// the voices' own level, turning it down at once wherever it would pass the ceiling and letting it rise
// again over a fifth of a second. One sound alone, below the ceiling, comes out as it went in.
#pragma once

#include <cstddef>
#include <cstdint>

class AudioLimiter {
public:
    // What each voice is scaled by before the mix; the limiter undoes it.
    static constexpr float kHeadroom = 0.25f;
    // Of full scale: -3.2 dB, so that the peaks stay under -3 dB.
    static constexpr float kCeiling = 0.69f;
    static constexpr float kReleaseSeconds = 0.2f;

    explicit AudioLimiter(int sampleRate) : sampleRate(sampleRate) {}

    // Interleaved stereo frames, in place.
    void Process(int16_t* samples, size_t count);

    float Gain() const { return gain; }

private:
    int sampleRate;
    float gain = 1;  // below 1 while it holds a loud sum down
};
