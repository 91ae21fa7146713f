// The embedded web view and the system's browser.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "game/services/vendors/vendor.h"

struct WebViewOptions {
    Color toolbarColor = kWhite;
    Color buttonTextColor = kBlack;
    std::string doneButtonText;
    bool zoomEnabled = false;
};

// Destroys itself when the player closes it.
class IWebView {
public:
    virtual ~IWebView() = default;

    Event<> OnPageFinished;
    Event<> OnLoadingError;
    // Raised as it closes, whether or not the page has loaded.
    Event<> OnClosing;

    // In screen pixels.
    virtual void SetFrame(Rect frame) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show() = 0;
};

class IWebPlatform : public Object {
public:
    virtual IWebView& CreateWebView(const WebViewOptions& options) = 0;
    virtual void OpenInBrowser(const std::string& url) = 0;
};
