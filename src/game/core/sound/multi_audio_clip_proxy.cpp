/*
 * Raises the slot's events with the slot itself as first argument, and leaves the playing to
 * subscribers.
 */
#include "game/core/sound/multi_audio_clip_proxy.h"

void MultiAudioClipProxy::Play(const GameObject* source, float volume) const { OnPlay(this, source, volume); }

PooledSound MultiAudioClipProxy::PlayPooled(const GameObject* source, float volume) const {
    PooledSound answer;
    // If no subscriber writes to the answer, it is returned as it was constructed.
    OnPlayPooled(this, source, volume, &answer);
    return answer;
}
