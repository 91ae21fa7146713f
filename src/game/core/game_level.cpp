/*
 * Holds the latest level and its message bus in one per-run record.
 */
#include "game/core/game_level.h"

#include "engine/base/per_run.h"

namespace {

struct CurrentLevel {
    Ref<GameLevel> instance;
    std::unique_ptr<MessageBus> bus = std::make_unique<MessageBus>();
};

}  // namespace

GameLevel* GameLevel::Instance() { return PerRun<CurrentLevel>().instance; }

MessageBus& GameLevel::MessagesBus() { return *PerRun<CurrentLevel>().bus; }

// The bus left out of the initialiser takes its default, a new one, so earlier subscriptions are
// dropped.
void GameLevel::Wake() { PerRun<CurrentLevel>() = {.instance = this}; }
