// What one character has in each sound slot. It sits on the object that carries the animator.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/core/sound/multi_audio_clip_proxy.h"

class PlayerSounds : public Component {
public:
    // A null clip empties the slot.
    void ReplaceClip(MultiAudioClipProxy* proxy, const MultiAudioClip* clip);

private:
    const MultiAudioClip* ClipFor(const MultiAudioClipProxy* proxy, const GameObject* source) const;
    void OnPlay(const MultiAudioClipProxy* proxy, const GameObject* source, float volume);
    void OnPlayPooled(const MultiAudioClipProxy* proxy, const GameObject* source, float volume, PooledSound* answer);

    std::map<const MultiAudioClipProxy*, const MultiAudioClip*> clips;
};
