// Whether the application is in the foreground, and its focus and pause events.
#pragma once

#include "engine/scene/component.h"

namespace QuorvaleSDK {

// On Android the native helper tells; elsewhere focus stands in for it.
class AppState : public Object {
public:
    static inline Event<> OnForeground;
    static inline Event<> OnBackground;

    // Listens for as long as the object lives.
    static void Initialize(GameObject& root);
};

class AppEventsDispatcher : public Component {
public:
    Event<bool> OnFocus;
    Event<bool> OnPause;
    Event<> OnDispatcherDestroy;

private:
    void Wake() override;
    void OnDestroy() override { OnDispatcherDestroy(); }
};

// What the consent platform has stored: empty, or -1, where there is nothing.
namespace AppUtility {

std::string GetCachedStringValue(const std::string& key);
int GetCachedIntValue(const std::string& key);

}  // namespace AppUtility

}  // namespace QuorvaleSDK
