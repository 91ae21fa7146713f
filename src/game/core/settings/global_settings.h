// The values that are tuned from afar. Each is cached in the preference store, so what arrived once
// holds until the next update. Only the remote configuration writes them.
#pragma once

#include <algorithm>
#include <string>

#include "game/core/messages/fatality_types.h"
#include "game/core/profile/easy_prefs.h"

// Clamps what is written to it.
template <class T>
struct ClampedSetting : EasyPrefsValue<T> {
    // A value outside the range moves to the nearer bound: InterstitialInterval given 5 stores 30.
    // This hides the base Set and doesn't override it, so a call through an EasyPrefsValue<T>
    // reference skips the clamp.
    void Set(T value) const { EasyPrefsValue<T>::Set(std::clamp(value, min, max)); }

    // Both bounds are allowed values. min must not be above max, or std::clamp is undefined.
    T min;
    T max;
};

// Off is stored as -1.
struct SignedSwitch : EasyPrefsBool {
    // Writes straight to the store under the inherited key. Like the clamp above, it works only
    // when called on the SignedSwitch type itself.
    void Set(bool isOn) const { Prefs::SetInt(key, isOn ? 1 : -1); }
};

namespace GlobalSettings {

// The keys of the remote configuration.
inline constexpr const char* RV_OFFERS_ENABLED = "RVOFRS";
inline constexpr const char* RV_WEAPON_CHANCE = "RV_WPN_CHNC";
inline constexpr const char* RV_DRONE_CHANCE = "RV_DRN_CHNC";
inline constexpr const char* RV_RAGE_CAKE_CHANCE = "RV_RCK_CHNC";
inline constexpr const char* RV_POSITION = "RV_POS";
inline constexpr const char* RV_ACCEPT_COOLDOWN = "RVACPT";
inline constexpr const char* RV_DECLINE_COOLDOWN = "RVDCLN";
inline constexpr const char* MERGE_FIELD_RV_ENABLED = "MFRV";
inline constexpr const char* MERGE_FIELD_WEAPON_RV_ACCEPT_COOLDOWN = "MFRV_WPN_ACPT";
inline constexpr const char* MERGE_FIELD_WEAPON_RV_DECLINE_COOLDOWN = "MFRV_WPN_DCLN";
inline constexpr const char* MERGE_FIELD_ELEMENTS_RV_ACCEPT_COOLDOWN = "MFRV_ELMN_ACPT";
inline constexpr const char* MERGE_FIELD_ELEMENTS_RV_DECLINE_COOLDOWN = "MFRV_ELMN_DCLN";
inline constexpr const char* MERGE_FIELD_RV_MIN_LEVEL = "MFRV_MN_LV";
inline constexpr const char* RV_OFFERS_MIN_LEVEL = "RV_OFFRS_MN_LV";
// A negative or absent value assigns no test group.
inline constexpr const char* AB_VALUE_KEY = "AB_INDEX";
// Two whole percents with a comma between, health first and strength second, each a change from 1:
// "20,-10" gives factors of 1.2 and 0.9.
inline constexpr const char* DIFFICULTY_VALUE_KEY = "DIFFICULTY";
// A negative or absent value leaves the stored variant as it is.
inline constexpr const char* FATALITY_TYPE_KEY = "FATALITY_TP";
// Arrives as a whole percent, while FatalityChance holds a fraction: 33 becomes 0.33.
inline constexpr const char* FATALITY_CHANCE_KEY = "FATALITY_CH";
inline constexpr const char* FATALITY_BOSS = "FATALITY_BS";
inline constexpr const char* INTERNET_REQUIRED = "INT_REQ";
// An absent key counts as off, so the switch doesn't outlast its removal from the remote
// configuration.
inline constexpr const char* USE_CLOUD_REMOTE = "UNT_REM";
inline constexpr const char* USED_BACKGROUND_PRESETS = "BCK_PRES";
inline constexpr const char* ALLOW_EASY_LIGHTSABER = "ES_LS";
// An absent key counts as 180, and that replaces an interval stored earlier.
inline constexpr const char* INTERSTICIAL_INTERVAL = "IS_INTERV";
// A negative or absent value keeps the stored delay; a longer one is cut to 10 seconds.
inline constexpr const char* CONTINUE_DELAY = "CONT_DEL";
inline constexpr const char* SECOND_LEVEL_TUTORIAL = "LV2TUT";
// A fraction here as well as in the setting, unlike the fatality chance.
inline constexpr const char* LOOTBOX_CHANCE = "LB_CH";

// Most are stored under their remote key; those that are not keep the local keys of earlier saves.
inline constexpr SignedSwitch UseCloudRemoteConfig{{USE_CLOUD_REMOTE, false}};
inline constexpr SignedSwitch InternetRequired{{"RestrictGameWithoutInternet", false}};
// -1 means that no group has been joined. ApplyTestGroup writes only while this is negative, so
// the first group sticks.
inline constexpr EasyPrefsInt ABVariantIndex{"ABVariantIndex", -1};

inline constexpr EasyPrefsBool IsMergeSecondTutorialEnabled{SECOND_LEVEL_TUTORIAL, true};
inline constexpr EasyPrefsBool EasyLightsaber{ALLOW_EASY_LIGHTSABER, true};
inline constexpr EasyPrefsInt UsedBackgroundPresets{USED_BACKGROUND_PRESETS, -1};
inline constexpr EasyPrefsFloat LootboxChance{LOOTBOX_CHANCE, 0.25f};
// A multiplier, where 1 is no change. A remote change of -95 percent would give 0.05, which is
// stored as 0.1.
inline constexpr ClampedSetting<float> EnemiesHealthFactor{{"ENEMIES_HEALTH_FACTOR", 1}, 0.1f, 10};
inline constexpr ClampedSetting<float> EnemiesStrengthFactor{{"ENEMIES_STRENGTH_FACTOR", 1}, 0.1f, 10};

// GetFatalityType gives 1, 2 and 3 a meaning of their own and treats the rest alike.
inline constexpr EasyPrefsInt FatalityVariantIndex{"FatalityTypeIndex", 0};
inline constexpr EasyPrefsFloat FatalityChance{"FatalityChance", 0.33f};
inline constexpr EasyPrefsBool FatalityOnBosses{FATALITY_BOSS, true};

// Intervals, delays and cooldowns are in seconds; a minimum level is a level index.
inline constexpr ClampedSetting<int> InterstitialInterval{{INTERSTICIAL_INTERVAL, 180}, 30, 9999};
inline constexpr EasyPrefsFloat ContinueButtonDelay{CONTINUE_DELAY, 2};

// Video offers during fights.
inline constexpr EasyPrefsBool IsRVOffersEnabled{RV_OFFERS_ENABLED, false};
inline constexpr EasyPrefsInt RVOfferMinLevel{RV_OFFERS_MIN_LEVEL, 2};
inline constexpr EasyPrefsInt RvSlotAcceptCooldown{RV_ACCEPT_COOLDOWN, 30};
// Takes the decline key, though the name doesn't say so; the two merge board settings that end in
// SlotCooldown do the same.
inline constexpr EasyPrefsInt RvSlotCooldown{RV_DECLINE_COOLDOWN, 60};
inline constexpr EasyPrefsFloat RVDroneChance{RV_DRONE_CHANCE, 0};
inline constexpr EasyPrefsFloat RVWeaponChance{RV_WEAPON_CHANCE, 1};
inline constexpr EasyPrefsFloat RVRageCakeChance{RV_RAGE_CAKE_CHANCE, 0};
inline constexpr ClampedSetting<int> RVPosition{{RV_POSITION, 0}, 0, 3};

// Video offers on the merge board.
inline constexpr EasyPrefsBool IsMergeFieldRVEnabled{MERGE_FIELD_RV_ENABLED, false};
inline constexpr EasyPrefsInt MergeFieldRvMinLevel{MERGE_FIELD_RV_MIN_LEVEL, 2};
inline constexpr EasyPrefsInt MergeFieldElementsRvSlotAcceptCooldown{MERGE_FIELD_ELEMENTS_RV_ACCEPT_COOLDOWN, 30};
inline constexpr EasyPrefsInt MergeFieldElementsRvSlotCooldown{MERGE_FIELD_ELEMENTS_RV_DECLINE_COOLDOWN, 60};
inline constexpr EasyPrefsInt MergeFieldWeaponRvSlotAcceptCooldown{MERGE_FIELD_WEAPON_RV_ACCEPT_COOLDOWN, 30};
inline constexpr EasyPrefsInt MergeFieldWeaponRvSlotCooldown{MERGE_FIELD_WEAPON_RV_DECLINE_COOLDOWN, 60};

FatalityTypes GetFatalityType();
inline bool GetBossFatalityEnabled() { return FatalityOnBosses.Get(); }
// For the log.
std::string GetDescription();

}  // namespace GlobalSettings
