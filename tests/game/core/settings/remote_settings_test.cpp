/*
 * Feeds remote values as text through a fake analytics vendor and compares what the settings code
 * leaves in the stored preferences. A table ties a remote key to its stored key, to the number
 * expected after delivery and to the number expected once the key is gone. Deliver replaces the
 * whole config, so a key left out counts as absent, while stored settings last from one delivery
 * to the next within a test.
 */
#include "game/core/settings/remote_settings.h"

#include "engine/platform/application.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/core/settings/remote_params.h"
#include "game/services/vendors/analytics_vendors.h"
#include "support/engine_test.h"

namespace {

using Config = std::map<std::string, std::string>;

struct ConfigSource : IGameAnalytics {
    void Initialize(bool) override {}
    void SubscribeToImpressions(const std::string&) override {}
    std::string RemoteConfigText() const override { return {}; }
    std::string AbTestingId() const override { return {}; }
    std::string AbTestingVariantId() const override { return {}; }
    // A missing key gives back the caller's fallback, which is how the settings code gets to see
    // an absent key.
    std::string RemoteConfigValue(const std::string& key, const std::string& fallback) const override {
        return config.contains(key) ? config.at(key) : fallback;
    }

    Config config;
};

class RemoteSettingsTest : public EngineTest {
protected:
    // The member source is already constructed when this body runs, so it can be handed over here.
    RemoteSettingsTest() { InstallVendor<IGameAnalytics>(source); }

    void Deliver(Config config) {
        source.config = std::move(config);
        ApplyRemoteSettings();
    }

    ConfigSource source;
};

// Numbers are compared as floats whatever the setting's own type. Where stored and onceAbsent
// differ, the setting is reset when its key disappears.
struct Rule {
    const char* remoteKey;
    const char* text;
    const char* storedKey;
    float stored;
    float onceAbsent;
};

// Text and stored number often differ: IS_INTERV 5 becomes 30, CONT_DEL 12.5 becomes 10,
// FATALITY_BS -1 becomes 0 and FATALITY_CH 150 becomes 1.5. DIFFICULTY has two rows because one
// text sets two factors: -95 gives 0.1 for health and 50 gives 1.5 for strength.
const Rule kRules[] = {
    {"UNT_REM", "2", "UNT_REM", 1, -1},
    {"LV2TUT", "0", "LV2TUT", 0, 0},
    {"IS_INTERV", "5", "IS_INTERV", 30, 180},
    {"ES_LS", "0", "ES_LS", 0, 1},
    {"INT_REQ", "1", "RestrictGameWithoutInternet", 1, -1},
    {"BCK_PRES", "3", "BCK_PRES", 3, -1},
    {"CONT_DEL", "12.5", "CONT_DEL", 10, 10},
    {"FATALITY_TP", "2", "FatalityTypeIndex", 2, 2},
    {"LB_CH", "1.5", "LB_CH", 1.5f, 0.25f},
    {"FATALITY_CH", "150", "FatalityChance", 1.5f, 0.33f},
    {"FATALITY_BS", "-1", "FATALITY_BS", 0, 1},
    {"DIFFICULTY", "-95,50", "ENEMIES_HEALTH_FACTOR", 0.1f, 1},
    {"DIFFICULTY", "-95,50", "ENEMIES_STRENGTH_FACTOR", 1.5f, 1},
    {"AB_INDEX", "3", "ABVariantIndex", 3, 3},
    {"RVOFRS", "7", "RVOFRS", 1, 1},
    {"MFRV", "1", "MFRV", 1, 1},
    {"MFRV_ELMN_ACPT", "11", "MFRV_ELMN_ACPT", 11, 11},
    {"MFRV_ELMN_DCLN", "12", "MFRV_ELMN_DCLN", 12, 12},
    {"MFRV_WPN_ACPT", "13", "MFRV_WPN_ACPT", 13, 13},
    {"MFRV_WPN_DCLN", "14", "MFRV_WPN_DCLN", 14, 14},
    {"RVACPT", "15", "RVACPT", 15, 15},
    {"RVDCLN", "16", "RVDCLN", 16, 16},
    {"RV_DRN_CHNC", "0.5", "RV_DRN_CHNC", 0.5f, 0.5f},
    {"RV_WPN_CHNC", "0.25", "RV_WPN_CHNC", 0.25f, 0.25f},
    {"RV_RCK_CHNC", "1", "RV_RCK_CHNC", 1, 1},
    {"RV_OFFRS_MN_LV", "0", "RV_OFFRS_MN_LV", 0, 0},
    {"MFRV_MN_LV", "9", "MFRV_MN_LV", 9, 9},
};

Config EveryKey() {
    Config config;
    // The two DIFFICULTY rows write the same text to the same key, so the repeat does no harm.
    for (const Rule& rule : kRules) config[rule.remoteKey] = rule.text;
    return config;
}

TEST_F(RemoteSettingsTest, EveryKeyIsStoredByItsRuleAndResetOrKeptOnceAbsent) {
    Deliver(EveryKey());
    // No row expects 99, so a key that was never stored fails the comparison.
    for (const Rule& rule : kRules) EXPECT_FLOAT_EQ(Prefs::GetFloat(rule.storedKey, 99), rule.stored) << rule.storedKey;
    EXPECT_EQ(GlobalSettings::GetFatalityType(), FatalityTypes::ButtonAdAfterwards);
    Deliver({});
    for (const Rule& rule : kRules)
        EXPECT_FLOAT_EQ(Prefs::GetFloat(rule.storedKey, 99), rule.onceAbsent) << rule.storedKey;
}

TEST_F(RemoteSettingsTest, ABadValueIsLoggedKeepsItsSettingAndCostsNoOther) {
    // Two texts are no numbers at all, 99999999999 does not fit a 32-bit int, "0,5" has a decimal
    // comma, "nan" is a float but is refused, and "10,x" is bad in its second half.
    const std::pair<const char*, const char*> cases[] = {
        {"IS_INTERV", "abc"}, {"IS_INTERV", "99999999999"}, {"CONT_DEL", "0,5"}, {"LB_CH", "nan"},
        {"LB_CH", ""},        {"DIFFICULTY", "10,x"},
    };
    for (const auto& [key, text] : cases) {
        Config config = EveryKey();
        Deliver(config);
        // The table expects 9 here, so the loop below passes only if the delivery with the bad
        // value still stores this other key.
        Prefs::SetInt("MFRV_MN_LV", 0);
        config[key] = text;
        Deliver(config);
        EXPECT_EQ(TakeErrors(key), 1) << key << "=" << text;
        for (const Rule& rule : kRules) EXPECT_FLOAT_EQ(Prefs::GetFloat(rule.storedKey), rule.stored) << key;
    }

    // A single number leaves nothing for the strength factor, which keeps the 1.5 of the last
    // delivery.
    Deliver({{"DIFFICULTY", "10"}});
    EXPECT_EQ(GlobalSettings::EnemiesStrengthFactor.Get(), 1.5f);
}

TEST_F(RemoteSettingsTest, AnOfferValueThatCannotBeReadKeepsItsSettingAndOnlyADevelopmentBuildSaysSo) {
    for (const bool isDevelopment : {false, true}) {
        Application::Device().isDevelopmentBuild = isDevelopment;
        Deliver({{"RVACPT", "15"}});
        // The setting takes whole numbers: 1.5 is not cut to 1, and the 15 stored before stays.
        Deliver({{"RVACPT", "1.5"}});
        EXPECT_EQ(GlobalSettings::RvSlotAcceptCooldown.Get(), 15);
        EXPECT_EQ(TakeErrors("Can't parse GA value (RVACPT)"), isDevelopment ? 1 : 0) << isDevelopment;
    }
}

TEST_F(RemoteSettingsTest, ATestGroupIsJoinedOnceAndOnlyOnTheFirstLevel) {
    // Levels count from 0, so 1 is already the second level and the group stays at -1, which means
    // none joined.
    Profile::CurrentLevelIndex.Set(1);
    Deliver({{"AB_INDEX", "4"}});
    EXPECT_EQ(GlobalSettings::ABVariantIndex.Get(), -1);
    Profile::CurrentLevelIndex.Set(0);
    Deliver({{"AB_INDEX", "0"}});
    Deliver({{"AB_INDEX", "5"}});
    // Group 0 counts as joined, so the later 5 is ignored.
    EXPECT_EQ(GlobalSettings::ABVariantIndex.Get(), 0);
}

TEST_F(RemoteSettingsTest, AnArrayIsTakenWholeOrNotAtAll) {
    // These parameters ask the vendor when read, so the config is set without a delivery. The
    // space in "0.5, 2" is accepted; the trailing comma in "1,2," leaves an empty last element,
    // and the result is the fallback {7}, not {1, 2}.
    source.config = {{"good", "0.5, 2"}, {"bad", "1,2,"}};
    EXPECT_EQ(GaFloatArrayRemoteParam("good", {}).Value(), (std::vector{0.5f, 2.0f}));
    EXPECT_EQ(GaIntArrayRemoteParam("bad", {7}).Value(), std::vector{7});
    EXPECT_EQ(TakeErrors("Can't parse GA value (bad)"), 1);
}

}  // namespace
