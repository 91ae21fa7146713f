#include "content/services/services_scene.h"

#include "content/services/service_layouts.h"
#include "game/services/integration.h"
#include "game/services/native_review.h"
#include "game/services/progression_analytics.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/resources_utility.h"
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

void BuildAdsAndAnalytics(GameplayScene& gameplay) { gameplay.AddService<Integration>("Integration"); }

}  // namespace content
