/*
 * Picks the clips of a set and hands them to SoundPlayService or to the caller's source. The
 * pooled calls go through GetSingle, which rejects a set that plays together, because they return
 * one PooledSound.
 */
#include "game/core/sound/multi_audio_clip.h"

#include "engine/base/random.h"
#include "game/core/sound/sound_play_service.h"

void MultiAudioClip::Play(float volumeScale) const {
    // The volumes multiply: a set at 0.5 played with a scale of 0.5 sounds at 0.25.
    if (!playTogether) return SoundPlayService::PlaySound(GetRandom(), volume * volumeScale);
    for (const AudioClip* clip : clips) SoundPlayService::PlaySound(*clip, volume * volumeScale);
}

PooledSound MultiAudioClip::PlayPooled(float volumeScale) const {
    return SoundPlayService::PlayPooledSound(GetSingle(), volume * volumeScale);
}

PooledSound MultiAudioClip::PlayPooledMusic(float volumeScale) const {
    return SoundPlayService::PlayPooledMusic(GetSingle(), volume * volumeScale);
}

void MultiAudioClip::PlayOn(AudioSource& source) const {
    // One random clip, even if playTogether is on.
    source.clip = &GetRandom();
    source.volume = volume;
    source.Play();
}

// Needs a set with at least one clip, and no null ones, because the picked pointer is
// dereferenced.
const AudioClip& MultiAudioClip::GetRandom() const { return *Random::Pick(clips); }

const AudioClip& MultiAudioClip::GetSingle() const {
    if (playTogether) throw std::logic_error("PlayPooled for many sources is not implemented");
    return GetRandom();
}
