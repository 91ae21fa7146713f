#include "engine/loop/engine.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/camera/camera_director.h"
#include "engine/console/debug_console.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/render/gpu/gpu_object.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/pass/scene_pass.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/timeline/timeline_director.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

Engine::~Engine() { Close(); }

void Engine::Open() {
    Application::ClearQuitRequest();
    Application::Device().isDevelopmentBuild = options.development;
    Application::DataDirectory() = options.dataDirectory;
    Screen::SetWindowSize(options.windowSize);
    Random::Seed(options.seed);
    if (options.pinnedClock) WallClock::Pin(*options.pinnedClock);
    if (!options.dataDirectory.empty()) {
        std::error_code ignored;  // the store reports a folder that it can't write to
        std::filesystem::create_directories(options.dataDirectory, ignored);
        // The lock comes first, so that a second copy of the game leaves the first's log alone.
        Prefs::Lock(options.dataDirectory);
        Log::OpenFile(options.dataDirectory + "/game.log");
        Prefs::Open(options.dataDirectory);
    }
    if (options.interactive) window = std::make_unique<Window>(Window::Kind::Visible, options.windowSize);
    if (options.interactive) AudioDevice::Open();
}

void Engine::Close() {
    Scenes::UnloadAll();
    // The window goes last: whatever holds GL objects needs its context to free them.
    EndRun();
    GpuObject::ForgetAll();
    window.reset();
}

void Engine::RunFrame(double realSeconds, Draw draw) {
    if (Application::IsPaused()) return CommitStore();
    Time::BeginFrame(realSeconds);
    Scenes::ActivatePendingLoad();
    Simulate();
    if (draw == Draw::Yes) DrawNow();
    Routines::EndFrame();
    SceneRunner::Get().RunDestruction();
    CommitStore();
}

void Engine::Simulate() {
    SceneRunner& scene = SceneRunner::Get();

    Input::BeginFrame();
    DebugConsole::Get().Update();

    // Pointer events reach the console and the interface.
    Ui::DeliverPointers(!DebugConsole::Get().IsOpen());

    scene.RunStarts();
    while (Time::NextFixedStep()) {
        scene.RunFixedUpdates();

        Physics::Step();

        Routines::FixedUpdate();
    }
    Physics::PlaceBodies();
    scene.RunUpdates();
    Routines::Update();
    Tweens::Update();

    Animator::StepAll();

    TimelineDirector::StepAll();

    Ui::AdvanceClips();

    // What was activated during this frame starts before it is first seen.
    scene.RunStarts();
    scene.RunLateUpdates();

    CameraDirector::StepAll();

    ParticleSystem::StepAll();

    Ui::UpdateLayout();

    AudioSource::UpdateAll();
}

void Engine::DrawNow() {
    if (!window) window = std::make_unique<Window>(Window::Kind::Offscreen, Screen::WindowSize());

    Frame::DrawWorld();

    Ui::Draw();

    DebugConsole::Get().Draw();
    // A scene that waits to open leaves frames with little to do: they make its world's shaders ready, one a frame,
    // so that the frame that opens it need not. The first frame has the window to make, and is left alone. The
    // compiler is kept until the scene is open, since setting it up again costs more than a shader, and let go of
    // in the frame after, since the one that opens the scene has enough to do.
    const bool loading = Scenes::IsLoading();
    if (loading && std::exchange(hasDrawn, true)) Frame::PrepareAhead();
    if (!loading && !wasLoading) Shader::ReleaseCompiler();
    wasLoading = loading;
}

void Engine::CommitStore() {
    // A paused game may never be woken again, so it can't wait for a later retry.
    if (Application::IsPaused()) Prefs::Save();
    else Prefs::Commit();
}

void Engine::RunInteractively(const std::function<void()>& afterEachFrame) {
    using Clock = std::chrono::steady_clock;
    auto frameStart = Clock::now();
    while (!Application::IsQuitRequested()) {
        window->PumpEvents();
        if (Application::IsPaused()) {
            CommitStore();
            window->WaitForEvents();
            continue;
        }
        const auto previousStart = std::exchange(frameStart, Clock::now());
        RunFrame(std::chrono::duration<double>(frameStart - previousStart).count(), Draw::Yes);
        window->Present();
        if (afterEachFrame) afterEachFrame();

        // Where presenting does not wait for the display, this does; a little short, so as never to miss it.
        const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : Screen::RefreshRate();
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(960'000 / rate));
    }
}

void Engine::Quit() {
    Application::SetPaused(true);
    Application::OnQuit().RaiseGuarded();
    CommitStore();
}
