/*
 * Builds the local version of each outside service around one shared context and installs it
 * behind its interface. Install reads the settings first, then opens the journal and starts the
 * answers, and only then makes the services, which take the context in their constructors. Merge
 * later changes the same settings in place and tells listeners.
 */
#include "standins/standins.h"

#include "engine/base/assets.h"
#include "engine/platform/application.h"
#include "standins/local_ads.h"
#include "standins/local_analytics.h"
#include "standins/local_cloud.h"
#include "standins/local_consent.h"
#include "standins/local_phone.h"

struct StandIns::Services {
    // Declared before the vendors, so it is destroyed after them: they are constructed from a
    // reference to it.
    StandInContext context;
    std::vector<std::unique_ptr<Object>> vendors;

    template <class Interface, class Local>
    void Add() {
        // Held by pointer, so the installed object keeps its address when the vector grows.
        auto local = std::make_unique<Local>(context);
        InstallVendor<Interface>(*local);
        vendors.push_back(std::move(local));
    }

    void Read(std::string_view name, std::string_view text) {
        // With throws on bad text before the assignment, so the old settings and the reachability
        // stay as they were.
        context.settings = context.settings.With(name, text);
        const bool onCarrier = context.settings.onCarrier;
        const Reachability network = onCarrier ? Reachability::ViaCarrier : Reachability::ViaLocalNetwork;
        Application::Device().reachability = context.settings.online ? network : Reachability::NotReachable;
    }
};

StandIns::StandIns() : services(std::make_unique<Services>()) {}
StandIns::~StandIns() = default;

StandIns& StandIns::Get() { return PerRun<StandIns>(); }

void StandIns::Install(const std::string& servicesFile, const std::string& journalPath) {
    Services& all = *Get().services;
    const std::string path = servicesFile.empty() ? AssetPath("data/services.json") : servicesFile;
    // A few lines of JSON; a file far beyond that is the wrong file, and a device such as /dev/zero never ends.
    constexpr size_t kLargestServicesFile = 1 << 20;
    all.Read(path, ReadWholeFile(path, kLargestServicesFile));
    if (!journalPath.empty()) all.context.journal.Open(journalPath);
    all.context.StartAnswering();

    all.Add<IConsentPlatform, LocalConsentPlatform>();
    all.Add<IAdMediation, LocalAdMediation>();
    all.Add<IAudienceNetwork, LocalAudienceNetwork>();
    all.Add<IAppMetrica, LocalAppMetrica>();
    all.Add<IAppsFlyer, LocalAppsFlyer>();
    all.Add<IMivrelPlugin, LocalMivrelPlugin>();
    all.Add<IFirebase, LocalFirebase>();
    all.Add<IFacebook, LocalFacebook>();
    all.Add<IGameAnalytics, LocalGameAnalytics>();
    all.Add<ICloudServices, LocalCloudServices>();
    all.Add<ICloudConfig, LocalCloudConfig>();
    all.Add<IMobileKit, LocalMobileKit>();
    all.Add<IWebPlatform, LocalWebPlatform>();
    all.Add<INativeHelper, LocalNativeHelper>();
}

void StandIns::Merge(std::string_view json) {
    // Read goes first, so text that it rejects throws before listeners are told. The second parse
    // gives them just the members named in this merge, not the merged whole.
    services->Read("services", json);
    services->context.OnSettingsMerged(Json::Parse(json));
}

const ServiceJournal& StandIns::Journal() const { return services->context.journal; }

StandInViews& StandIns::Views() { return services->context.views; }
