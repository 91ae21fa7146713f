// Plays every effect and piece of music, on two pools of sources that grow to the busiest moment.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/core/sound/sounds.h"

class GameMusicService;

class SoundPlayService : public Component {
public:
    // These use the service that woke last. Without one they play nothing.
    static void PlaySound(const AudioClip& clip, float volume = 1) { PlayPooledSound(clip, volume); }
    static PooledSound PlayPooledSound(const AudioClip& clip, float volume = 1);
    static PooledSound PlayPooledMusic(const AudioClip& clip, float volume = 1);

    static const ::CommonGameSounds& CommonGameSounds() { return Sounds::Common(); }

    int basePoolSize = 10;
    int baseMusicPoolSize = 3;
    Ref<GameMusicService> gameMusicService;

private:
    struct Pool {
        AudioGroup group;
        std::deque<Ref<AudioSource>> idle;
        std::vector<std::shared_ptr<Ref<AudioSource>>> loans;
    };

    void Wake() override;
    void Update() override;

    void Grow(Pool& pool);
    PooledSound Lend(Pool& pool, const AudioClip& clip, float volume);
    static void TakeBackStopped(Pool& pool);

    Pool effects{AudioGroup::Effects};
    Pool music{AudioGroup::Music};
};
