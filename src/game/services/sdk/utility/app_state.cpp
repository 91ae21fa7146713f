/*
 * Turns platform signals into the SDK's own foreground, background, focus and pause events, and
 * looks up stored preferences. HasNativeHelper picks the source for both AppState and AppUtility:
 * the native helper on Android, the engine elsewhere.
 */
#include "game/services/sdk/utility/app_state.h"

#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/vendors/native_helper.h"

namespace QuorvaleSDK {

namespace {

bool HasNativeHelper() { return Application::Device().platform == RuntimePlatform::Android; }

}  // namespace

void AppState::Initialize(GameObject& root) {
    // Only one source is subscribed to; with both, a single switch to the background could raise
    // OnBackground twice.
    if (!HasNativeHelper()) {
        Application::OnFocus().Add(&root, [](bool hasFocus) { (hasFocus ? OnForeground : OnBackground)(); });
        return;
    }
    Vendor<INativeHelper>().OnForeground.Add(&root, [] {
        Quorvale::Logger().LogInfo("AppStateListenerAndroid: App state: Foreground");
        OnForeground();
    });
    Vendor<INativeHelper>().OnBackground.Add(&root, [] {
        Quorvale::Logger().LogInfo("AppStateListenerAndroid: App state: Background");
        OnBackground();
    });
}

void AppEventsDispatcher::Wake() {
    Application::OnFocus().Add(this, [this](bool hasFocus) { OnFocus(hasFocus); });
    Application::OnPause().Add(this, [this](bool isPaused) { OnPause(isPaused); });
}

std::string AppUtility::GetCachedStringValue(const std::string& key) {
    return HasNativeHelper() ? Vendor<INativeHelper>().GetPreferenceString(key) : "";
}

// The fallback of -1 is handed to both stores, so a stored 0 can be told from a missing key.
int AppUtility::GetCachedIntValue(const std::string& key) {
    return HasNativeHelper() ? Vendor<INativeHelper>().GetPreferenceInt(key, -1) : Prefs::GetInt(key, -1);
}

}  // namespace QuorvaleSDK
