/*
 * Keeps one character's clip for each slot and plays it when the slot is played for that
 * character. ReplaceClip subscribes to the slot's events, and both handlers find their clip
 * through ClipFor.
 */
#include "game/core/sound/player_sounds.h"

void PlayerSounds::ReplaceClip(MultiAudioClipProxy* proxy, const MultiAudioClip* clip) {
    if (!proxy) throw std::invalid_argument("ReplaceClip needs a sound slot");
    // The old entry and subscriptions go first; otherwise a second replacement would play the
    // sound twice.
    clips.erase(proxy);
    proxy->OnPlay.RemoveAll(this);
    proxy->OnPlayPooled.RemoveAll(this);
    if (!clip) return;

    clips[proxy] = clip;
    proxy->OnPlay.Add(this, &PlayerSounds::OnPlay);
    // isPooling is read at this moment, so a later change counts only from the next ReplaceClip.
    if (proxy->isPooling) proxy->OnPlayPooled.Add(this, &PlayerSounds::OnPlayPooled);
}

const MultiAudioClip* PlayerSounds::ClipFor(const MultiAudioClipProxy* proxy, const GameObject* source) const {
    const auto mapped = clips.find(proxy);
    // Characters can share a slot and all hear its events, so the source decides who answers.
    return source == object && mapped != clips.end() ? mapped->second : nullptr;
}

void PlayerSounds::OnPlay(const MultiAudioClipProxy* proxy, const GameObject* source, float volume) {
    if (const MultiAudioClip* clip = ClipFor(proxy, source)) clip->Play(volume);
}

void PlayerSounds::OnPlayPooled(const MultiAudioClipProxy* proxy, const GameObject* source, float volume,
                                PooledSound* answer) {
    // Without a clip the answer is left alone, so it can't wipe out another character's sound.
    if (const MultiAudioClip* clip = ClipFor(proxy, source)) *answer = clip->PlayPooled(volume);
}
