// One run of the engine, from an empty scene to shutdown. The order of a frame is in engine.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/maths.h"
#include "engine/base/object.h"

class Window;

struct EngineOptions {
    std::string dataDirectory;  // empty: no files, and a store that lives in memory
    IVec2 windowSize{540, 960};
    bool interactive = false;  // a visible window and a sound device
    bool development = false;
    uint64_t seed = 0;
    std::optional<int64_t> pinnedClock;  // Unix seconds
};

enum class Draw { No, Yes };

// Only one exists at a time. Its end destroys every object and all PerRun state.
class Engine : public Object {
public:
    explicit Engine(EngineOptions engineOptions);
    Engine(const Engine&) = delete;
    ~Engine() override;

    // Does nothing while the application is paused.
    void RunFrame(double realSeconds, Draw draw = Draw::No);
    // Draws the scene as it stands. A run with no window gets an offscreen one on first use.
    void DrawNow();
    // Plays in the visible window until the application is asked to quit. The callback runs after each frame shown.
    void RunInteractively(const std::function<void()>& afterEachFrame = {});
    // Raises the pause and quit events and commits the store, as closing the window does.
    void Quit();

private:
    void Open();
    void Close();
    void Simulate();
    void CommitStore();

    EngineOptions options;
    std::unique_ptr<Window> window;
    bool hasDrawn = false;
    bool wasLoading = false;  // at the end of the last frame drawn
};
