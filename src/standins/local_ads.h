// The ad mediation's stand-in: test ads that load, cover the screen, count down and can be skipped.
#pragma once

#include "game/services/vendors/ad_mediation.h"
#include "standins/standin_context.h"

// Declares full-screen and banner ads that run inside the game, and the mediation object that owns
// one rewarded ad, one interstitial and one banner. They share a single StandInContext by
// reference, so the context has to outlive them. The answer to a load comes back through a
// callback that carries an optional error, and the playing of a full-screen ad runs as a Routine.
// The audience network class holds no state of its own and only passes its calls on to the
// context.
class LocalFullScreenAd : public IFullScreenAd {
public:
    enum class Kind { Rewarded, Interstitial };

    LocalFullScreenAd(StandInContext& shared, Kind adKind);

    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string&) const override;
    void Show(const std::string& adUnitId, const std::string& placement) override;

private:
    AdBehaviour Behaviour() const;
    void OnLoadAnswered(std::optional<VendorError> error);
    // Both arguments are taken by value, so an ad that is playing keeps its own copy even if the
    // info member changes meanwhile.
    Routine Play(MediatedAdInfo ad, AdBehaviour behaviour);
    // Returns when the ad is gone.
    Routine Watch(MediatedAdInfo ad, AdBehaviour behaviour);

    StandInContext& context;
    // Const, so an object keeps one kind for life; the mediation builds one object of each kind.
    const bool isRewarded;
    MediatedAdInfo info;
    bool isLoaded = false;
    bool hasLoadFailed = false;
    bool isDismissed = false;
    bool hasRunOut = false;
    size_t shows = 0;
};

class LocalBannerAd : public IBannerAd {
public:
    static constexpr float kHeight = 50;  // points

    explicit LocalBannerAd(StandInContext& shared) : context(shared) {}

    void Create(const std::string& adUnitId, BannerPosition bannerPosition) override;
    // Changes the stored info only; the view is not touched here.
    void SetPlacement(const std::string& placement) override { info.placement = placement; }
    void SetBackgroundColor(Color color) override { backgroundColor = color; }
    void Show() override;
    void Hide() override;

private:
    void Load();
    void OnLoadAnswered(std::optional<VendorError> error);
    void Appear();

    StandInContext& context;
    MediatedAdInfo info;
    BannerPosition position = BannerPosition::BottomCenter;
    Color backgroundColor = kClear;
    Ref<TestBannerView> view;
    bool isCreated = false;
    bool isLoaded = false;
    bool isWanted = false;
    bool isImpressionDue = false;
};

class LocalAdMediation : public IAdMediation {
public:
    explicit LocalAdMediation(StandInContext& shared) : context(shared) {}

    void Configure(const MediationOptions& options) override;
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    // Read from the settings at each call instead of being copied at construction, so a later
    // change of country is seen.
    std::string CountryCode() const override { return context.settings.country; }
    void ShowMediationDebugger() override;

    // Returns the member itself, so the reference is good for as long as the mediation lives, and
    // the caller does not own it.
    IFullScreenAd& Rewarded() override { return rewarded; }
    IFullScreenAd& Interstitial() override { return interstitial; }
    IBannerAd& Banner() override { return banner; }
    // The argument is ignored: 320 and 768 both give 50.
    float AdaptiveBannerHeight(float) const override { return LocalBannerAd::kHeight; }

private:
    // Has to stay above the three ads. Members are initialised in the order of declaration, and
    // the initialisers of the ads read this reference.
    StandInContext& context;
    LocalFullScreenAd rewarded{context, LocalFullScreenAd::Kind::Rewarded};
    LocalFullScreenAd interstitial{context, LocalFullScreenAd::Kind::Interstitial};
    LocalBannerAd banner{context};
};

class LocalAudienceNetwork : public IAudienceNetwork {
public:
    explicit LocalAudienceNetwork(StandInContext& shared) : context(shared) {}

    void Initialize() override { context.Record("AudienceNetwork", "initialize"); }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        context.RecordDataProcessing("AudienceNetwork", options, country, state);
    }
    std::string Version() const override { return "local"; }

private:
    StandInContext& context;
};
