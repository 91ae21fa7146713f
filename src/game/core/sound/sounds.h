// Every sound set and slot of the game, by name, from data/sounds.json.
#pragma once

#include <string_view>

#include "game/core/sound/multi_audio_clip.h"
#include "game/core/sound/multi_audio_clip_proxy.h"

class DataNode;

// The sounds that many places share.
struct CommonGameSounds {
    // Only now and then, by painChance.
    void PlayPain() const;

    const MultiAudioClip* cashPay = nullptr;
    const MultiAudioClip* moneyPickup = nullptr;
    const MultiAudioClip* upgrade = nullptr;
    const MultiAudioClip* buttonClick = nullptr;
    const MultiAudioClip* dragBegin = nullptr;
    const MultiAudioClip* dragEnd = nullptr;
    const MultiAudioClip* fullInventory = nullptr;
    const MultiAudioClip* clockTick = nullptr;
    const MultiAudioClip* winSFX = nullptr;
    const MultiAudioClip* loseSFX = nullptr;
    const MultiAudioClip* death = nullptr;
    const MultiAudioClip* pain = nullptr;
    const MultiAudioClip* mergePerk = nullptr;
    float painChance = 0.5f;
};

// The first call in a run loads and checks the file.
namespace Sounds {

// Never null: an unknown name throws.
const MultiAudioClip* Get(std::string_view name);
// The same for a set that will be played pooled, which must not be one that plays together.
const MultiAudioClip* GetSingle(std::string_view name);
MultiAudioClipProxy* Slot(std::string_view name);
const CommonGameSounds& Common();

}  // namespace Sounds

// Lets other data files name a set or a slot.
void ReadValue(const DataNode& node, const MultiAudioClip*& set);
void ReadValue(const DataNode& node, MultiAudioClipProxy*& slot);
