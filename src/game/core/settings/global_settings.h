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
    void Set(T value) const { EasyPrefsValue<T>::Set(std::clamp(value, min, max)); }

    T min;
    T max;
};

// Off is stored as -1.
struct SignedSwitch : EasyPrefsBool {
    void Set(bool isOn) const { Prefs::SetInt(key, isOn ? 1 : -1); }
};

namespace GlobalSettings {

inline constexpr SignedSwitch UseCloudRemoteConfig{{"UNT_REM", false}};
inline constexpr SignedSwitch InternetRequired{{"RestrictGameWithoutInternet", false}};
inline constexpr EasyPrefsInt ABVariantIndex{"ABVariantIndex", -1};

inline constexpr EasyPrefsBool IsMergeSecondTutorialEnabled{"LV2TUT", true};
inline constexpr EasyPrefsBool EasyLightsaber{"ES_LS", true};
inline constexpr EasyPrefsInt UsedBackgroundPresets{"BCK_PRES", -1};
inline constexpr EasyPrefsFloat LootboxChance{"LB_CH", 0.25f};
inline constexpr ClampedSetting<float> EnemiesHealthFactor{{"ENEMIES_HEALTH_FACTOR", 1}, 0.1f, 10};
inline constexpr ClampedSetting<float> EnemiesStrengthFactor{{"ENEMIES_STRENGTH_FACTOR", 1}, 0.1f, 10};

inline constexpr EasyPrefsInt FatalityVariantIndex{"FatalityTypeIndex", 0};
inline constexpr EasyPrefsFloat FatalityChance{"FatalityChance", 0.33f};
inline constexpr EasyPrefsBool FatalityOnBosses{"FATALITY_BS", true};

// Intervals, delays and cooldowns are in seconds; a minimum level is a level index.
inline constexpr ClampedSetting<int> InterstitialInterval{{"IS_INTERV", 180}, 30, 9999};
inline constexpr EasyPrefsFloat ContinueButtonDelay{"CONT_DEL", 2};

// Video offers during fights.
inline constexpr EasyPrefsBool IsRVOffersEnabled{"RVOFRS", false};
inline constexpr EasyPrefsInt RVOfferMinLevel{"RV_OFFRS_MN_LV", 2};
inline constexpr EasyPrefsInt RvSlotAcceptCooldown{"RVACPT", 30};
inline constexpr EasyPrefsInt RvSlotCooldown{"RVDCLN", 60};
inline constexpr EasyPrefsFloat RVDroneChance{"RV_DRN_CHNC", 0};
inline constexpr EasyPrefsFloat RVWeaponChance{"RV_WPN_CHNC", 1};
inline constexpr EasyPrefsFloat RVRageCakeChance{"RV_RCK_CHNC", 0};
inline constexpr ClampedSetting<int> RVPosition{{"RV_POS", 0}, 0, 3};

// Video offers on the merge board.
inline constexpr EasyPrefsBool IsMergeFieldRVEnabled{"MFRV", false};
inline constexpr EasyPrefsInt MergeFieldRvMinLevel{"MFRV_MN_LV", 2};
inline constexpr EasyPrefsInt MergeFieldElementsRvSlotAcceptCooldown{"MFRV_ELMN_ACPT", 30};
inline constexpr EasyPrefsInt MergeFieldElementsRvSlotCooldown{"MFRV_ELMN_DCLN", 60};
inline constexpr EasyPrefsInt MergeFieldWeaponRvSlotAcceptCooldown{"MFRV_WPN_ACPT", 30};
inline constexpr EasyPrefsInt MergeFieldWeaponRvSlotCooldown{"MFRV_WPN_DCLN", 60};

FatalityTypes GetFatalityType();
inline bool GetBossFatalityEnabled() { return FatalityOnBosses.Get(); }
// For the log.
std::string GetDescription();

}  // namespace GlobalSettings
