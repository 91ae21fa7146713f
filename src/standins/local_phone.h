// Stand-ins for the phone itself: its notifications, its store, its web view and our helper library.
#pragma once

#include <map>

#include "game/services/vendors/web.h"
#include "standins/standin_context.h"

// Declares the phone's services as three classes that share the context but no other state. The
// notification and review class keeps nothing between calls, the web platform keeps its pages, and
// the helper answers from the settings or from Prefs. Dialogs opened on their behalf live in the
// scene and not in these objects.
class LocalMobileKit : public StandIn<IMobileKit> {
public:
    explicit LocalMobileKit(StandInContext& shared) : StandIn(shared, "Phone") {}

    void RequestNotificationPermission(int options, bool showPrePermissionDialog,
                                       std::function<void(NotificationPermission)> done) override;
    void CancelAllNotifications() override { Record("cancel_notifications"); }
    void ScheduleNotification(const LocalNotification& notification,
                              std::function<void(std::optional<VendorError>)> done) override;
    void RequestStoreReview() override;
};

// Its pages are those of data/web_pages.json. A browser's address is only written down.
class LocalWebPlatform : public StandIn<IWebPlatform> {
public:
    // Ready to show: the paragraphs have already been joined into the text.
    struct Page {
        std::string title;
        std::string text;
    };

    explicit LocalWebPlatform(StandInContext& shared);

    IWebView& CreateWebView(const WebViewOptions& options) override;
    void OpenInBrowser(const std::string& url) override { Record("open_browser", {{"url", url}}); }

private:
    // Nested so that it may use the private pages and the protected parts of the platform; its
    // body is needed only where views are made.
    class View;

    // Filled by the constructor and only read after that.
    std::map<std::string, Page> pagesByUrl;
};

class LocalNativeHelper : public StandIn<INativeHelper> {
public:
    explicit LocalNativeHelper(StandInContext& shared);

    // Insets, orientation and battery are read from the settings at each call, so changed settings
    // show at the next question.
    ScreenInsets WindowInsets() override { return context.settings.insets; }
    ScreenOrientation Orientation() const override { return context.settings.orientation; }
    float BatteryLevel() const override { return context.settings.batteryLevel; }
    BatteryStatus Battery() const override { return context.settings.batteryStatus; }
    AndroidUserData UserData() const override;
    std::string GetPreferenceString(const std::string& key) const override;
    int GetPreferenceInt(const std::string& key, int fallback) const override;
};
