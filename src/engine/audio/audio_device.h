// The sound device. Nothing in the game depends on there being one: while it is closed, every call
// here does nothing.
#pragma once

#include <cstdint>

struct AudioClip;

namespace AudioDevice {

// One playing of a clip. It means nothing once the clip has ended; 0 never means anything.
using Voice = uint64_t;

// For the rest of the run. Without a device this logs a warning, and the game is silent.
void Open();

Voice Play(const AudioClip& clip, bool loop, float gain);
void SetGain(Voice voice, float gain);
void Stop(Voice voice);

}  // namespace AudioDevice
