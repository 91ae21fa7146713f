/*
 * Keeps one current music source and fades earlier ones out. Init subscribes to the level
 * messages, whose handlers call Play; that moves a playing source to fadingSources and starts the
 * new one silent. Update then raises the current source and lowers the others at the same speed.
 */
#include "game/core/sound/game_music_service.h"

#include "engine/audio/audio_source.h"
#include "game/core/game_level.h"
#include "game/core/messages/level_messages.h"

void GameMusicService::Init() {
    GameLevel::Subscribe<GameMessages::LevelStartedNotification>(this, &GameMusicService::OnLevelStarted);
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, &GameMusicService::OnMoveToMenu);
    // Calls the handler directly to start the music, so menuClip must be set before Init.
    OnMoveToMenu();
}

void GameMusicService::Play(const MultiAudioClip& clip) {
    // Quick changes can leave several sources fading at once, hence a list.
    if (currentSource.IsPlaying()) fadingSources.push_back(currentSource);
    currentSource = clip.PlayPooledMusic();
    if (AudioSource* source = currentSource.Source()) {
        // It starts again from silence: the device has already heard the set's own volume.
        targetSourceVolume = std::exchange(source->volume, 0.0f);
        source->Play();
    }
}

void GameMusicService::Update() {
    const float step = fadeSpeed * Time::Delta();
    if (AudioSource* source = currentSource.Source())
        source->volume = MoveTowards(source->volume, targetSourceVolume, step);

    for (const PooledSound& fading : fadingSources) {
        AudioSource* source = fading.Source();
        if (!source) continue;
        source->volume = MoveTowards(source->volume, 0, step);
        if (Approximately(source->volume, 0)) source->Stop();
    }
    // Removed after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(fadingSources, [](const PooledSound& fading) { return !fading.IsPlaying(); });
}
