// Plays one clip at a time. It keeps time by the unscaled clock, with or without a sound device.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;  // clip and loop are read by Play
    bool loop = false;
    float volume = 1;  // 0 to 1; may change while the clip plays
    AudioGroup group = AudioGroup::Effects;
    bool playOnEnable = false;

    // From the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // For the frame loop: hands the volumes of the playing sources to the device, and starts the loops that were
    // already playing when it came up.
    static void UpdateAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    float Gain() const;

    double endTime = 0;
    uint64_t voice = 0;
};
