// What the engine reports about the program and the device it runs on, and the events of its life.
#pragma once

#include <string>

#include "engine/base/event.h"

enum class RuntimePlatform { Android, IOS, Desktop };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

// The game behaves as it does on an Android phone. Tests may set other facts.
struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isDevelopmentBuild = false;
    bool isEditor = false;
    Reachability reachability = Reachability::ViaLocalNetwork;
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
};

namespace Application {

inline constexpr const char* kName = "Anvil Road";
const char* Version();

DeviceFacts& Device();
inline bool IsDevelopmentBuild() { return Device().isDevelopmentBuild; }
inline bool IsEditor() { return Device().isEditor; }
inline bool IsOnline() { return Device().reachability != Reachability::NotReachable; }

// Where the save and the logs live; empty in a run that keeps no files.
std::string& DataDirectory();

// Frames a second that the window aims at; 0 leaves it to the display.
int& TargetFrameRate();

// Raised between frames. Going to the background loses focus and then pauses; no frames run while
// paused. Quitting raises OnPause(true) and then OnQuit. The store commits after each.
Event<bool>& OnFocus();
Event<bool>& OnPause();
Event<>& OnQuit();

bool HasFocus();
bool IsPaused();
// Each raises its event if the state changes. Losing focus releases every press.
void SetFocus(bool focused);
void SetPaused(bool paused);

// Ends the run after this frame. Safe in a signal handler.
void RequestQuit();
bool IsQuitRequested();
void ClearQuitRequest();

// The system's clipboard while there is a window, otherwise one of our own.
void SetClipboardText(const std::string& text);
const std::string& ClipboardText();
Event<const std::string&>& OnClipboardChanged();

}  // namespace Application
