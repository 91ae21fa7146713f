// A sound that is playing on a source borrowed from a pool.
#pragma once

#include <memory>

#include "engine/base/object.h"

class AudioSource;

// Safe to keep: it reads as null once the source has gone back to its pool, so it can never touch
// someone else's sound.
class PooledSound {
public:
    PooledSound() = default;
    explicit PooledSound(std::weak_ptr<Ref<AudioSource>> sourceLoan) : loan(std::move(sourceLoan)) {}

    AudioSource* Source() const;
    explicit operator bool() const { return Source() != nullptr; }

    bool IsPlaying() const;
    void Stop() const;

private:
    std::weak_ptr<Ref<AudioSource>> loan;
};
