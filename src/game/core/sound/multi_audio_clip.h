// A sound as the game knows it: one or more clips and a volume. Sounds::Get finds one by name.
#pragma once

#include <vector>

#include "game/core/sound/pooled_sound.h"

struct AudioClip;

class MultiAudioClip {
public:
    // The argument scales the set's own volume.
    void Play(float volumeScale = 1) const;
    // These two play one clip, and throw for a set that plays together.
    PooledSound PlayPooled(float volumeScale = 1) const;
    PooledSound PlayPooledMusic(float volumeScale = 1) const;
    // On the caller's own source, outside the pools.
    void PlayOn(AudioSource& source) const;

    const AudioClip& GetRandom() const;

    std::vector<const AudioClip*> clips;
    bool playTogether = false;  // every clip at once, and not one at random
    float volume = 1;

private:
    const AudioClip& GetSingle() const;
};
