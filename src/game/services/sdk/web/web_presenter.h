// Shows the privacy policy and the terms of use: in the system's browser, or inside the game.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/services/sdk/modules_initializer.h"

class IWebView;

namespace QuorvaleSDK {

class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;
    virtual void Show(const std::string& url) = 0;
};

class NativeWebPresenter : public Component, public IWebPresenter {
public:
    void Show(const std::string& url) override;
};

// Has one web view at a time and keeps it as large as the screen, also when the screen's size
// changes while a page is open.
class InAppWebPresenter : public Component, public IWebPresenter {
public:
    void Show(const std::string& url) override;

private:
    void Start() override;
    void FitToScreen();

    // Null while no view is open: Show sets it, and the view's OnClosing clears it.
    Ref<IWebView> presenter;
};

// Binds InAppWebPresenter as the IWebPresenter if UseInAppWebPresenter is on. Its Initialize ends
// at once, as the web view is made only at the first Show.
class WebPresenterModuleInstaller : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    bool IsModuleNeedToBeInstalled(ServiceLocator& locator) const override;
    void InstallModule(ServiceLocator& locator) override;
    Routine Initialize(ServiceLocator&) override { co_return; }
};

}  // namespace QuorvaleSDK
