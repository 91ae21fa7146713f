/*
 * Opens web pages in the system's browser or in a web view over the game, and installs the in-app
 * presenter when the settings ask for it.
 */
#include "game/services/sdk/web/web_presenter.h"

#include "engine/platform/screen.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/screen_utility.h"
#include "game/services/vendors/web.h"

namespace QuorvaleSDK {

void NativeWebPresenter::Show(const std::string& url) { Vendor<IWebPlatform>().OpenInBrowser(url); }

void InAppWebPresenter::Start() {
    // The orientation service has to be bound before this component starts.
    Quorvale::ServiceLocator().Require<ScreenOrientationService>().OnScreenSizeChanged.Add(
        this, &InAppWebPresenter::FitToScreen);
}

void InAppWebPresenter::Show(const std::string& url) {
    // An open view is reused for the next page; once the player has closed it, the next Show makes
    // a new one.
    if (!presenter) {
        presenter = &Vendor<IWebPlatform>().CreateWebView(
            {.toolbarColor = kWhite, .buttonTextColor = kBlack, .doneButtonText = "CLOSE", .zoomEnabled = true});
        // From the start, since the player may close it while the page is still loading.
        presenter->OnClosing.Add(this, [this] { presenter = nullptr; });
    }
    FitToScreen();
    presenter->Load(url);
    presenter->Show();
}

void InAppWebPresenter::FitToScreen() {
    // Screen size changes arrive here even while no view is open.
    if (presenter) presenter->SetFrame({Vec2(0), Vec2(Screen::Size())});
}

bool WebPresenterModuleInstaller::IsModuleNeedToBeInstalled(ServiceLocator& locator) const {
    return locator.Require<CoreSettings>().UseInAppWebPresenter;
}

void WebPresenterModuleInstaller::InstallModule(ServiceLocator& locator) {
    // Added to Quorvale's own object, so the presenter lives no longer than that object.
    locator.Bind<IWebPresenter>().FromInstance(&locator.Require<Quorvale>().object->Add<InAppWebPresenter>());
}

}  // namespace QuorvaleSDK
