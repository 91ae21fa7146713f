#include "content/services/services_scene.h"

#include "content/services/service_layouts.h"
#include "engine/render/camera.h"
#include "game/services/integration.h"
#include "game/services/native_review.h"
#include "game/services/privacy_policy_button.h"
#include "game/services/progression_analytics.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/resources_utility.h"
#include "game/ui/layout/screen_fitting.h"
#include "game/ui/popups/settings_screen.h"
#include "game/ui/screens/ui_helper_service.h"
#include "standins/standins.h"

namespace content {

Label& Printed(Label& label, Color ink) {
    label.color = ink;
    label.outline = kClear;
    return label;
}

Image& AddBackdrop(Node parent, UiGradient colors) {
    Image& backdrop = AddImage(parent, "", Stretch());
    backdrop.gradient = colors;
    backdrop.takesTouches = true;
    return backdrop;
}

void BuildServicesRoot() {
    using namespace QuorvaleSDK;
    Settings::Instance().privacyPolicy.PrivacyPolicyPrefab = PrivacyWindowTemplate();
    // On a phone these two carry their vendors' own options. The stand-ins have none.
    for (const char* vendor : {"AppMetrica", "GameAnalytics"}) ResourcesUtility::Register({vendor, [](GameObject&) {}});
    FillTestAds(StandIns::Get().Views());
    FillPhoneDialogs(StandIns::Get().Views());

    GameObject& root = GameObject::Create("Quorvale");
    root.Add<Quorvale>();
    AddSdkDebugWidget(root);
}

void BuildLevelReports(GameplayScene& gameplay) {
    gameplay.AddService<ProgressionAnalytics>("ProgressionAnalytics");
    gameplay.AddService<NativeReview>("NativeReview");
}

namespace {

// The two pages that the player accepted at the first start stay a tap away, under the settings window.
void AddLegalLinks(GameplayScene& gameplay) {
    GameObject& screen = *gameplay.Find<SettingsScreen>().object;
    StackLayout& row = AddRow(screen, "LegalLinks", Center({0, -540}, {860, 110}));
    const auto addLink = [&row](std::string name, std::string text) -> Button& {
        ButtonParts link = AddButton(row, std::move(name), std::move(text), Sized(410, 110), theme::kSlate);
        link.label.fontSize = theme::kSmallText;
        return link.button;
    };
    auto& policy = row.object->Add<PrivacyPolicyButton>();
    addLink("PrivacyPolicyLinkButton", "PRIVACY POLICY").OnClicked.Add(&policy, [&policy] {
        policy.OpenPrivacyPolicyUrl();
    });
    auto& terms = row.object->Add<TermsOfUsageButton>();
    addLink("TermsOfUseLinkButton", "TERMS OF USE").OnClicked.Add(&terms, [&terms] { terms.OpenTermsOfUsage(); });
}

}  // namespace

void BuildAdsAndAnalytics(GameplayScene& gameplay) {
    gameplay.AddService<Integration>("Integration");
    // The road and the board step up with the menus while the banner shows, so that it covers no tile.
    if (gameplay.mainCamera) gameplay.Find<BannerOffseter>().gameCamera = gameplay.mainCamera->Get<Camera>();
    AddLegalLinks(gameplay);
}

}  // namespace content
