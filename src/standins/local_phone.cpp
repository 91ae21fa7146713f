/*
 * Plays the parts of a phone: permission and review dialogs, a web view made from a dialog, and a
 * made-up device. Requests are recorded first, then answered by the settings, by the player or by
 * a simulated step. Web pages are read from a data file when the platform is built and looked up
 * by url on each load. Pause and focus changes of the application become background and foreground
 * events.
 */
#include "standins/local_phone.h"

#include <fmt/format.h>

#include "engine/base/data.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"

void LocalMobileKit::RequestNotificationPermission(int options, bool showPrePermissionDialog,
                                                   std::function<void(NotificationPermission)> done) {
    Record("request_permission", {{"options", options}, {"preDialog", showPrePermissionDialog}});
    context.After(0, [this, done] {
        // A permission given in the settings is the answer, and no dialog opens. The setting "ask"
        // leaves the optional empty, which leads to the dialog below.
        if (context.settings.notifications) return done(*context.settings.notifications);
        StandInDialog& dialog = context.Open(context.views.dialog);
        dialog.SetTexts("Notifications", fmt::format("Allow {} to send you reminders?", Application::kName));
        dialog.SetAnswers("Allow", "Don't allow");
        // The player can only allow or deny; the other permissions can come only from the
        // settings.
        dialog.OnAnswered.Add(this, [done](bool allows) {
            done(allows ? NotificationPermission::Authorized : NotificationPermission::Denied);
        });
    });
}

void LocalMobileKit::ScheduleNotification(const LocalNotification& notification,
                                          std::function<void(std::optional<VendorError>)> done) {
    // The notification is written down and no timer is started for it here, so the interval has no
    // effect beyond the record.
    Record("schedule_notification", {{"id", notification.id},
                                     {"title", notification.title},
                                     {"body", notification.body},
                                     {"interval", notification.intervalSeconds},
                                     {"repeats", notification.repeats}});
    context.Answer(ServiceStep::Notification, std::move(done));
}

void LocalMobileKit::RequestStoreReview() {
    constexpr float kToastSeconds = 3;
    Record("request_review");
    StandInDialog& toast = context.Open(context.views.toast);
    toast.SetTexts("Thank you!", "On a phone, the store would ask for your review now.");
    // The toast is given no answers to press, so this timer is what removes it.
    context.After(kToastSeconds, [shown = Ref(toast.object)] { Destroy(shown); });
}

// Makes a dialog act as a web view. It is a component of the dialog's own object, so the two go
// together, and it reaches the pages through a reference to the platform, which has to outlive it.
class LocalWebPlatform::View : public Component, public IWebView {
public:
    View(LocalWebPlatform& owner, StandInDialog& dialog) : platform(owner), page(&dialog) {
        // Pressing the page's button is what closes a web view, so any answer is passed on as
        // closing.
        dialog.OnAnswered.Add(this, [this] { OnClosing(); });
    }

    // The page is laid out to fill the screen, which is the only frame that it is ever given.
    void SetFrame(Rect frame) override {
        platform.Record("set_frame", {{"width", frame.Size().x}, {"height", frame.Size().y}});
    }
    // Needed once for each view, as CreateWebView leaves the page hidden.
    void Show() override { object->SetActive(true); }

    void Load(const std::string& url) override {
        platform.Record("load_page", {{"url", url}});
        page->SetTexts("Loading...", "");
        // The page may be closed before the answer comes. The Ref then tests as false and the
        // answer is dropped, where a plain this would point to a destroyed view.
        platform.context.Answer(ServiceStep::WebPage, [self = Ref(this), url](auto error) {
            if (self) self->OnLoadAnswered(error ? "" : url);
        });
    }

private:
    void OnLoadAnswered(const std::string& url) {
        // The url has to match exactly: one that ends in a slash is not the same page as one
        // without. Using find and not the index operator keeps unknown urls from being added as
        // empty pages.
        const auto found = platform.pagesByUrl.find(url);
        if (found == platform.pagesByUrl.end()) {
            page->SetTexts("Page not available", "The page could not be loaded. Please try again later.");
            return OnLoadingError();
        }
        // The text is in place before the event, so a listener that shows the view on it shows the
        // finished page.
        page->SetTexts(found->second.title, found->second.text);
        OnPageFinished();
    }

    LocalWebPlatform& platform;
    Ref<StandInDialog> page;
};

LocalWebPlatform::LocalWebPlatform(StandInContext& shared) : StandIn(shared, "Web") {
    ReadData("data/web_pages.json", [this](const DataNode& root) {
        for (const auto& [url, page] : root.Members()) {
            // Paragraphs are joined into one text with a blank line between them, so that loading
            // a page later needs no more work than a lookup.
            const auto paragraphs = page["paragraphs"].As<std::vector<std::string>>();
            pagesByUrl[url] = {page["title"].As<std::string>(), fmt::format("{}", fmt::join(paragraphs, "\n\n"))};
        }
    });
}

IWebView& LocalWebPlatform::CreateWebView(const WebViewOptions& options) {
    Record("create_view", {{"doneButton", options.doneButtonText}, {"zoom", options.zoomEnabled}});
    StandInDialog& page = context.Open(context.views.webPage);
    page.SetAnswers(options.doneButtonText);
    // Hidden until Show, so a caller can load the page first and show it when it is ready.
    page.object->SetActive(false);
    // The view belongs to the page's object. The caller gets a reference that is good only while
    // that object exists.
    return page.object->Add<View>(*this, page);
}

LocalNativeHelper::LocalNativeHelper(StandInContext& shared) : StandIn(shared, "Phone") {
    // Picks one of the two events and raises it: paused means background, resumed means
    // foreground.
    Application::OnPause().Add(this, [this](bool isPaused) { (isPaused ? OnBackground : OnForeground)(); });
    // An ad that takes the focus is another activity on a phone, with the game behind it.
    Application::OnFocus().Add(this, [this](bool hasFocus) {
        // The setting is checked at each change of focus, so switching it takes effect without
        // subscribing again.
        if (context.settings.adsTakeFocus) (hasFocus ? OnForeground : OnBackground)();
    });
}

// A made-up phone: nothing is read from the player's computer.
AndroidUserData LocalNativeHelper::UserData() const {
    // Has to be 64 bits wide: two gigabytes are 2,147,483,648, one more than a signed 32-bit int
    // can hold, and the storage sizes below are larger still.
    constexpr int64_t kGigabyte = int64_t{1} << 30;
    return {.brand = "Local",
            .manufacturer = "Stand-in",
            .apiVersion = "33",
            .isEmulator = true,
            .gpuName = "Stand-in GPU",
            .gpuVendor = "Stand-in",
            .graphicsApi = "OpenGL ES 3.0",
            .gpuMemoryMb = 1024,
            .cpuNameSource = "stand-in",
            .cpuName = "Stand-in CPU",
            .cpuVendor = "Stand-in",
            .cpuType = "ARM64",
            .cpuCores = 8,
            .maxCpuFrequency = 2400,
            .minCpuFrequency = 600,
            .ramFreeSize = 2 * kGigabyte,
            .ramTotalMb = 4096,
            .storageFreeSize = 20 * kGigabyte,
            .storageTotalSize = 64 * kGigabyte,
            .locale = "en-US",
            .timeZoneId = "UTC",
            .carrierName = "Stand-in Mobile"};
}

// Reads the store that LocalConsentPlatform writes to, so the consent texts can be found under
// their keys.
std::string LocalNativeHelper::GetPreferenceString(const std::string& key) const { return Prefs::GetString(key, ""); }

int LocalNativeHelper::GetPreferenceInt(const std::string& key, int fallback) const {
    // The fallback is for a key that is not stored; a stored 0, as for consent that is not
    // required, is returned as 0.
    return Prefs::GetInt(key, fallback);
}
