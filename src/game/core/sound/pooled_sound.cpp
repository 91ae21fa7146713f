/*
 * Reaches the borrowed source through a weak handle at each call, so once the loan ends IsPlaying
 * is false and Stop does nothing.
 */
#include "game/core/sound/pooled_sound.h"

#include "engine/audio/audio_source.h"

AudioSource* PooledSound::Source() const {
    const auto source = loan.lock();
    return source ? source->Get() : nullptr;
}

bool PooledSound::IsPlaying() const {
    const AudioSource* source = Source();
    return source && source->IsPlaying();
}

void PooledSound::Stop() const {
    if (AudioSource* source = Source()) source->Stop();
}
