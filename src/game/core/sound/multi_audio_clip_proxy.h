// A sound slot, such as "the swing of whatever I hold". Animations play the slot for a character,
// and that character's PlayerSounds answers with the sound that it has there now.
#pragma once

#include "engine/base/event.h"
#include "game/core/sound/pooled_sound.h"

class GameObject;

class MultiAudioClipProxy {
public:
    void Play(const GameObject* source, float volume = 1) const;
    // Null if the character has nothing in this slot, or the slot is not pooling.
    PooledSound PlayPooled(const GameObject* source, float volume = 1) const;

    bool isPooling = false;

    Event<const MultiAudioClipProxy*, const GameObject*, float> OnPlay;
    // Whoever plays puts its sound in the last argument.
    Event<const MultiAudioClipProxy*, const GameObject*, float, PooledSound*> OnPlayPooled;
};
