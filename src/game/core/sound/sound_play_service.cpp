/*
 * Hands out idle audio sources to play clips and takes them back once they fall silent. A source
 * moves from its pool's idle queue to the loans in Lend, and back in TakeBackStopped, which Update
 * runs on both pools. The loan's shared_ptr stays in the pool, and callers get only a weak handle
 * to it.
 */
#include "game/core/sound/sound_play_service.h"

#include "engine/base/per_run.h"
#include "game/core/sound/game_music_service.h"

namespace {

Ref<SoundPlayService>& Instance() { return PerRun<Ref<SoundPlayService>>(); }

}  // namespace

PooledSound SoundPlayService::PlayPooledSound(const AudioClip& clip, float volume) {
    SoundPlayService* service = Instance();
    return service ? service->Lend(service->effects, clip, volume) : PooledSound();
}

PooledSound SoundPlayService::PlayPooledMusic(const AudioClip& clip, float volume) {
    SoundPlayService* service = Instance();
    return service ? service->Lend(service->music, clip, volume) : PooledSound();
}

void SoundPlayService::Wake() {
    Instance() = this;
    for (int i = 0; i < basePoolSize; ++i) Grow(effects);
    for (int i = 0; i < baseMusicPoolSize; ++i) Grow(music);
    if (gameMusicService) gameMusicService->Init();
}

void SoundPlayService::Update() {
    TakeBackStopped(effects);
    TakeBackStopped(music);
}

void SoundPlayService::Grow(Pool& pool) {
    AudioSource& source = object->Add<AudioSource>();
    source.group = pool.group;
    source.loop = pool.group == AudioGroup::Music;
    pool.idle.emplace_back(&source);
}

PooledSound SoundPlayService::Lend(Pool& pool, const AudioClip& clip, float volume) {
    // As the scene is torn down, a parting sound has no pool to grow.
    if (!IsActiveAndEnabled() && pool.idle.empty()) return {};
    if (pool.idle.empty()) Grow(pool);
    // Taken from the front and returned to the back, so the source that has been idle longest is
    // used next.
    const Ref<AudioSource> source = pool.idle.front();
    pool.idle.pop_front();
    source->clip = &clip;
    source->volume = volume;
    source->Play();
    return PooledSound(pool.loans.emplace_back(std::make_shared<Ref<AudioSource>>(source)));
}

// Ending a loan is what empties the handles to it.
void SoundPlayService::TakeBackStopped(Pool& pool) {
    // The predicate both queues the source as idle and drops its loan, so no source is left in
    // both lists.
    std::erase_if(pool.loans, [&pool](const auto& loan) {
        if ((*loan)->IsPlaying()) return false;
        pool.idle.push_back(*loan);
        return true;
    });
}
