/*
 * Checks the services settings twice: as the game sees them after a boot with the default file,
 * and as a value that JSON text is merged into.
 */
#include "engine/base/data.h"
#include "game/core/app.h"
#include "game/core/settings/global_settings.h"
#include "services_test.h"
#include "standins/service_settings.h"

// The default file is what a stranger plays with: it must let them meet every offer.
TEST_F(ServicesTest, TheDefaultFileSwitchesOnBothKindsOfOfferWithDronesAndCakes) {
    Boot();
    // The remote values arrive some time after the scene opens, so the flags are read only once
    // they are loaded.
    ASSERT_TRUE(RunUntil([] { return App::IsRemoteConfigLoaded(); }, 5));
    EXPECT_TRUE(GlobalSettings::IsRVOffersEnabled.Get());
    EXPECT_TRUE(GlobalSettings::IsMergeFieldRVEnabled.Get());
    EXPECT_GT(GlobalSettings::RVDroneChance.Get(), 0);
    EXPECT_GT(GlobalSettings::RVRageCakeChance.Get(), 0);
}

TEST(ServiceSettingsTest, BadTextNamesTheMemberAndChangesNothing) {
    const ServiceSettings settings;
    // Each text breaks one rule: an unknown word, an unknown step, a negative count or delay, a
    // list as a remote value, or a list where the whole object belongs.
    for (const char* text : {R"({"consent": "maybe"})", R"({"rewarded": "sometimes"})",
                             R"({"delays": {"teleport": 1}})", R"({"failures": {"adsStart": -1}})",
                             R"({"delays": {"adsStart": -2}})", R"({"remoteConfig": {"RVOFRS": [1]}})", R"([1])"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)settings.With("services.json", text), DataError);
    }
    const ServiceSettings merged = settings.With("services.json", R"({"online": false, "remoteConfig": null,
        "failures": {"adsStart": "always", "rewardedLoad": 2}, "rewarded": "skipped"})");
    EXPECT_FALSE(merged.online);
    EXPECT_TRUE(merged.remoteConfig.IsNull());
    // The word "always" is stored as kAlways, in the same array as plain counts such as 2.
    EXPECT_EQ(merged.failures[static_cast<size_t>(ServiceStep::AdsStart)], ServiceSettings::kAlways);
    EXPECT_EQ(merged.failures[static_cast<size_t>(ServiceStep::RewardedLoad)], 2);
    EXPECT_EQ(merged.rewarded, AdBehaviour::Skipped);
    // Untouched members keep their values.
    EXPECT_EQ(merged.interstitial, AdBehaviour::Interactive);
    // With returns a changed copy and leaves the settings it was called on as they were.
    EXPECT_TRUE(settings.online);
}
