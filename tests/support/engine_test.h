// A fixture with the bare engine and an empty scene, stepped at 60 frames a second.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

// Steps frames and watches the log. A test fails if it leaves an error in the log unclaimed.
class FrameTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void RunFrames(int count = 1);
    // Real seconds, whatever the time scale.
    void RunSeconds(double seconds);
    // Whether the condition came true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    // Whether a recent log line contains the text.
    static bool Logged(std::string_view text);
    // Claims the errors logged so far that contain the text, and says how many there were.
    int TakeErrors(std::string_view text = {});

    virtual Engine& CurrentEngine() = 0;
    // Call for each new engine.
    void WatchLog();
    void TearDown() override;

private:
    Object logListener;
    std::vector<std::string> errors;
};

class EngineTest : public FrameTest {
protected:
    EngineTest();

    Engine& CurrentEngine() override { return engine; }

    Engine engine;
};

// A fresh folder that is removed with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    std::string path;
};
