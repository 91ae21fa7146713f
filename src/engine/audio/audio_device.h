// The sound device. Nothing in the game depends on there being one: while it is closed, or still opening, every
// call here does nothing.
#pragma once

#include <cstdint>
#include <string>

struct AudioClip;

namespace AudioDevice {

// One playing of a clip. It means nothing once the clip has ended; 0 never means anything.
using Voice = uint64_t;

// For the rest of the run. Finding the device can take longer than the first frame, so it is looked for beside the
// game's thread, which carries on meanwhile; FinishOpening hears the answer. Without a device the game is silent.
void Open();
// For the frame loop, once a frame. True in the frame in which the device has come up, so that the sounds that
// were meant to be heard all along, the music, can start. Without a device, logs a warning once.
bool FinishOpening();
bool IsOpening();
// For reports: the name of SDL's driver for the open device, or why there is none; empty while opening.
const std::string& Describe();

Voice Play(const AudioClip& clip, bool loop, float gain);
void SetGain(Voice voice, float gain);
void Stop(Voice voice);

}  // namespace AudioDevice
