// One run of Anvil Road: the engine, the data, the stand-in services and the two scenes.
#pragma once

#include <functional>
#include <string>

#include "engine/loop/engine.h"

struct GameOptions {
    EngineOptions engine;
    std::string servicesFile;  // empty: assets/data/services.json
    // Opens the showcase scene instead of the game: a figure, a ragdoll, a fire and a themed window.
    bool showcase = false;
    // Runs when the store is open and the stand-ins are set up, before anything has read them.
    std::function<void()> beforeBoot;
};

// Leaves the boot scene awake, ready for the first frame.
class Game {
public:
    explicit Game(const GameOptions& options);

    Engine engine;
};
