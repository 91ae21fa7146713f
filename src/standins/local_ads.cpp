/*
 * Plays the part of an ad mediation service with test ads, so the game gets its load, show,
 * revenue and reward callbacks locally. The shared context supplies the settings, the delayed
 * answers, the views and the record of calls. A full-screen ad goes from Load to Show, whose
 * routine Play awaits Watch and then settles the reward. A banner instead reloads itself on a
 * timer, and Appear brings it up once it is both wanted and loaded.
 */
#include "standins/local_ads.h"

#include "engine/platform/application.h"

namespace {

constexpr const char* kMediation = "AdMediation";
constexpr const char* kNetworkName = "TestNetwork";
constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;
// The length of an ad whose behaviour isn't Interactive; it closes by itself after this time.
constexpr float kUnattendedSeconds = 0.4f;
constexpr float kBannerRetrySeconds = 5;
constexpr float kBannerRefreshSeconds = 30;

// The format also makes the last field: "REWARDED" gives "test_rewarded".
MediatedAdInfo TestAdInfo(const std::string& adUnitId, const char* format) {
    return {adUnitId, format, kNetworkName, "test_" + ToLower(format)};
}

}  // namespace

LocalFullScreenAd::LocalFullScreenAd(StandInContext& shared, Kind adKind)
    : context(shared), isRewarded(adKind == Kind::Rewarded) {
    // Whoever has just put things right should not have to sit out the game's back-off.
    context.OnSettingsMerged.Add(this, [this](const Json& changes) {
        // A change of "online" concerns both kinds of ad, any other only the kind it names. A load
        // that failed is then answered again as a success, without a new Load from the game.
        const bool concernsUs = changes.Find("online") || changes.Find(isRewarded ? "rewarded" : "interstitial");
        if (concernsUs && hasLoadFailed && context.settings.online && Behaviour() != AdBehaviour::Unavailable)
            context.After(0, [this] { OnLoadAnswered(std::nullopt); });
    });
}

AdBehaviour LocalFullScreenAd::Behaviour() const {
    return isRewarded ? context.settings.rewarded : context.settings.interstitial;
}

void LocalFullScreenAd::Load(const std::string& adUnitId) {
    info = TestAdInfo(adUnitId, isRewarded ? "REWARDED" : "INTERSTITIAL");
    hasLoadFailed = false;
    context.Record(kMediation, isRewarded ? "load_rewarded" : "load_interstitial");
    context.AnswerOverNetwork(isRewarded ? ServiceStep::RewardedLoad : ServiceStep::InterstitialLoad,
                              [this](auto error) { OnLoadAnswered(error); });
}

void LocalFullScreenAd::OnLoadAnswered(std::optional<VendorError> error) {
    if (!error && Behaviour() == AdBehaviour::Unavailable) error = {3, "No fill"};
    // Both flags are set before the callbacks, so a handler that calls IsReady or Load at once
    // finds them up to date.
    isLoaded = !error;
    hasLoadFailed = !isLoaded;
    if (error) OnLoadFailed(*error);
    else OnLoaded(info);
}

// The setting is read live: an ad that has loaded stops being ready when its kind is made
// Unavailable.
bool LocalFullScreenAd::IsReady(const std::string&) const {
    return isLoaded && Behaviour() != AdBehaviour::Unavailable;
}

void LocalFullScreenAd::Show(const std::string& adUnitId, const std::string& placement) {
    MediatedAdInfo ad = info;
    ad.placement = placement;
    ad.revenue = context.settings.revenue;
    const AdBehaviour behaviour = IsReady(adUnitId) ? Behaviour() : AdBehaviour::Fails;
    // The loaded ad is spent here, even if its display then fails, so each show needs a load of
    // its own.
    isLoaded = false;
    Routines::Start(this, Play(std::move(ad), behaviour));
}

Routine LocalFullScreenAd::Play(MediatedAdInfo ad, AdBehaviour behaviour) {
    // Waiting a frame keeps the callbacks from arriving while the caller is still inside Show.
    co_await NextFrame();
    if (behaviour == AdBehaviour::Fails) {
        OnDisplayFailed(ad, {4, "The ad could not be displayed"});
        co_return;
    }
    context.Record("Ads", isRewarded ? "show_rewarded" : "show_interstitial", {{"placement", ad.placement}});
    // Kept in a local because the setting may change while the ad plays, and the focus taken must
    // be given back.
    const bool takesFocus = context.settings.adsTakeFocus;
    if (takesFocus) Application::SetFocus(false);
    co_await Watch(ad, behaviour);
    if (takesFocus) Application::SetFocus(true);

    // Watch leaves hasRunOut behind. A rewarded ad closed after 3 of its 5 seconds earns nothing,
    // and a Skipped one earns nothing even though it runs out. Without a delay the reward comes
    // before OnHidden, with one after it.
    const bool hasEarned = isRewarded && hasRunOut && behaviour != AdBehaviour::Skipped;
    const std::optional<float> rewardDelay = context.settings.rewardAfterClose;
    if (hasEarned && !rewardDelay) OnReceivedReward(ad);
    OnHidden(ad);
    if (hasEarned && rewardDelay) context.After(*rewardDelay, [this, ad] { OnReceivedReward(ad); });
}

Routine LocalFullScreenAd::Watch(MediatedAdInfo ad, AdBehaviour behaviour) {
    const auto& layouts = context.views.ads;
    // At the same count an interstitial is one layout ahead of a rewarded ad: with shows at 4 and
    // three layouts, (4 + 0) % 3 = 1 against (4 + 1) % 3 = 2.
    const Ref<TestAdView> view = &context.Open(layouts.at((shows++ + !isRewarded) % layouts.size()));
    isDismissed = hasRunOut = false;
    view->OnDismissed.Add(this, [this] { isDismissed = true; });
    view->OnClicked.Add(this, [this, ad] { OnClicked(ad); });
    OnDisplayed(ad);
    OnRevenuePaid(ad);

    const bool isAttended = behaviour == AdBehaviour::Interactive;
    const float length = !isAttended ? kUnattendedSeconds : isRewarded ? kRewardedSeconds : kInterstitialSeconds;
    // An Interactive ad stays after its time has run out, until it is dismissed; the others leave
    // by themselves. Unscaled time keeps the ad moving while the game is slowed or paused.
    for (float elapsed = 0; !isDismissed && (isAttended || !hasRunOut); elapsed += Time::UnscaledDelta()) {
        hasRunOut = elapsed >= length;
        view->ShowProgress(isRewarded, elapsed, length);
        co_await NextFrame();
    }
    Destroy(view->object);
}

void LocalBannerAd::Create(const std::string& adUnitId, BannerPosition bannerPosition) {
    context.Record(kMediation, "create_banner", {{"position", static_cast<int>(bannerPosition)}});
    position = bannerPosition;
    // A repeated call only stores the new position; a second Load would start a second chain of
    // reloads.
    if (std::exchange(isCreated, true)) return;
    info = TestAdInfo(adUnitId, "BANNER");
    Load();
}

void LocalBannerAd::Load() {
    context.AnswerOverNetwork(ServiceStep::BannerLoad, [this](auto error) { OnLoadAnswered(error); });
}

void LocalBannerAd::OnLoadAnswered(std::optional<VendorError> error) {
    // Each answer books the next load, 5 seconds after a failure and 30 after a success, whether
    // or not the banner is showing. A failure leaves isLoaded alone, so a banner already up stays.
    context.After(error ? kBannerRetrySeconds : kBannerRefreshSeconds, [this] { Load(); });
    if (error) return OnLoadFailed(*error);
    info.revenue = context.settings.revenue;
    isLoaded = isImpressionDue = true;
    // With this setting a wanted banner reports its revenue before OnLoaded. The later Appear then
    // finds the impression paid and the view open, and does nothing.
    const bool isImpressionFirst = context.settings.bannerImpressionFirst;
    if (isImpressionFirst) Appear();
    context.After(0, [this] {
        OnLoaded(info);
        Appear();
    });
}

void LocalBannerAd::Show() {
    isWanted = true;
    context.After(0, [this] { Appear(); });
}

void LocalBannerAd::Appear() {
    if (!isWanted || !isLoaded) return;
    if (!view) {
        context.Record("Ads", "show_banner", {{"placement", info.placement}});
        view = &context.Open(context.views.banner);
        view->Place(position, kHeight, backgroundColor);
        view->OnClicked.Add(this, [this] { OnClicked(info); });
    }
    // Revenue is paid once for a loaded banner that is wanted. Loads that pile up while it is
    // hidden count as one, since the flag only says that an impression is due.
    if (std::exchange(isImpressionDue, false)) OnRevenuePaid(info);
}

void LocalBannerAd::Hide() {
    context.Record(kMediation, "hide_banner");
    // Clearing the wish also stops an Appear that is still queued. isLoaded stays, so the next
    // Show needs no new load.
    isWanted = false;
    if (view) Destroy(std::exchange(view, nullptr)->object);
}

void LocalAdMediation::Configure(const MediationOptions& options) {
    context.Record(kMediation, "configure",
                   {{"hasUserConsent", options.hasUserConsent},
                    {"isAgeRestrictedUser", options.isAgeRestrictedUser},
                    {"doNotSell", options.doNotSell},
                    {"verboseLogging", options.verboseLogging},
                    {"creativeDebugger", options.creativeDebugger}});
}

void LocalAdMediation::Initialize(const std::vector<std::string>& adUnitIds) {
    context.Record(kMediation, "initialize", {{"adUnitIds", Json::Array(adUnitIds.begin(), adUnitIds.end())}});
    context.Answer(ServiceStep::AdsStart, [this](auto error) { OnInitialized(!error); });
}

void LocalAdMediation::ShowMediationDebugger() {
    context.Record(kMediation, "show_debugger");
    // IsReady ignores the ad unit's id, so an empty one will do here.
    const auto state = [](const IFullScreenAd& ad) { return ad.IsReady({}) ? "ready" : "not ready"; };
    StandInDialog& dialog = context.Open(context.views.dialog);
    dialog.SetTexts("Mediation debugger",
                    fmt::format("Network: {}\nCountry: {}\nRewarded video: {}\nInterstitial: {}", kNetworkName,
                                CountryCode(), state(rewarded), state(interstitial)));
    dialog.SetAnswers("Done");
}
