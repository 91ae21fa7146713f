// Cross-fades between the music of the menu and that of the road.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/sound/multi_audio_clip.h"

class GameMusicService : public Component {
public:
    // Starts the menu's music and follows the levels from then on. For when the pools are ready.
    void Init();
    void Play(const MultiAudioClip& clip);

    const MultiAudioClip* menuClip = nullptr;
    const MultiAudioClip* fightClip = nullptr;
    float fadeSpeed = 1;  // volume per second of game time

private:
    void Update() override;

    void OnLevelStarted() { Play(*fightClip); }
    void OnMoveToMenu() { Play(*menuClip); }

    PooledSound currentSource;
    float targetSourceVolume = 0;
    std::vector<PooledSound> fadingSources;
};
