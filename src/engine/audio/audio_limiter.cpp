/*
 * Undoes the headroom of the mix and holds the result under the ceiling with one gain for both
 * channels, which keeps the stereo balance. The gain carries over between calls, so successive
 * buffers must go through the same limiter in order.
 */
#include "engine/audio/audio_limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// `count` is in single samples, two to a frame; an odd last one is left untouched.
void AudioLimiter::Process(int16_t* samples, size_t count) {
    constexpr float kFullScale = 32768;
    constexpr float kMakeUp = 1 / kHeadroom;
    // Per frame, the share of the way back to full gain.
    const float release = 1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)));
    for (size_t frame = 0; frame + 1 < count; frame += 2) {
        const float left = static_cast<float>(samples[frame]) * kMakeUp / kFullScale;
        const float right = static_cast<float>(samples[frame + 1]) * kMakeUp / kFullScale;
        const float peak = std::max(std::abs(left), std::abs(right));
        // Recover first, then cut, so that this frame is already within the ceiling. A peak of
        // 1.38 brings the gain down to 0.69 / 1.38 = 0.5 at once.
        gain += (1 - gain) * release;
        if (peak * gain > kCeiling) gain = kCeiling / peak;
        const auto out = [this](float value) {
            return static_cast<int16_t>(std::clamp(std::lround(value * gain * kFullScale), -32768L, 32767L));
        };
        samples[frame] = out(left);
        samples[frame + 1] = out(right);
    }
}
