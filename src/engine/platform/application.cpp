/*
 * Holds the program's focus, pause, clipboard and device facts for one run and raises events as
 * they change. The setters store the new value before they raise, so a handler that asks sees the
 * new state.
 */
#include "engine/platform/application.h"

#include <csignal>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/platform/input.h"

namespace {

struct ApplicationState {
    DeviceFacts device;
    std::string dataDirectory;
    int targetFrameRate = 0;
    bool focused = true;
    bool paused = false;
    std::string clipboard;
    Event<bool> onFocus, onPause;
    Event<> onQuit;
    Event<const std::string&> onClipboardChanged;
};

ApplicationState& State() { return PerRun<ApplicationState>(); }

// Kept out of the per-run state because a signal handler may write little more than a flag of this
// type. It therefore outlasts a run until ClearQuitRequest.
volatile std::sig_atomic_t quitRequested = 0;

}  // namespace

namespace Application {

const char* Version() { return ANVILROAD_VERSION; }
DeviceFacts& Device() { return State().device; }
std::string& DataDirectory() { return State().dataDirectory; }
int& TargetFrameRate() { return State().targetFrameRate; }

Event<bool>& OnFocus() { return State().onFocus; }
Event<bool>& OnPause() { return State().onPause; }
Event<>& OnQuit() { return State().onQuit; }

bool HasFocus() { return State().focused; }
bool IsPaused() { return State().paused; }

void SetFocus(bool focused) {
    // The exchange stores the new value and yields the old one; if they match, no event is raised.
    if (std::exchange(State().focused, focused) == focused) return;
    // Only asks for the release: the lifts appear in the next Input::BeginFrame.
    if (!focused) Input::ReleaseAllPointers();
    OnFocus().RaiseGuarded(focused);
}

void SetPaused(bool paused) {
    if (std::exchange(State().paused, paused) != paused) OnPause().RaiseGuarded(paused);
}

void RequestQuit() { quitRequested = 1; }
bool IsQuitRequested() { return quitRequested != 0; }
void ClearQuitRequest() { quitRequested = 0; }

void SetClipboardText(const std::string& text) {
    State().clipboard = text;
    // Raised even when the text is the same as before.
    OnClipboardChanged()(text);
}

const std::string& ClipboardText() { return State().clipboard; }
Event<const std::string&>& OnClipboardChanged() { return State().onClipboardChanged; }

}  // namespace Application
