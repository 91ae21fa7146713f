// The player's saved values. The keys are those of every save ever made: never change one.
//
//     Profile::Money.Set(Profile::Money.Get() + 5);
//     Profile::Skills().Data->SetLevel("Rage", 2);
//     Profile::Skills().Save();
#pragma once

#include "game/core/profile/easy_prefs.h"
#include "game/core/profile/profile_records.h"
#include "game/core/profile/save_data.h"

struct LootboxArray;

namespace Profile {

// Opens the debug console in release builds too.
inline constexpr EasyPrefsBool AutoEnableCheats{"AutoEnableCheats", false};
inline constexpr EasyPrefsFloat SoundVolume{"SoundVolume", 1};
inline constexpr EasyPrefsFloat MusicVolume{"MusicVolume", 1};
inline constexpr EasyPrefsBool NoAdsEnabled{"NO_ADS_ENABLED", false};
inline constexpr PrefsFlag AskedForNotificationsPermissions{"AskedForNotificationsPermissions", false};

// Play time: the whole minutes, and the seconds carried into the next.
inline constexpr EasyPrefsInt SavedPlaytimeMinutes{"SavedPlaytimeMinutes", 0};
inline constexpr EasyPrefsInt SavedIncompleteMinute{"SavedIncompleteMinute", 0};
// When the player last left the game.
inline constexpr EasyPrefsDateTime LastEntryTime{"LastEntry", {JsonDateTime::kMinValue}};

// Progress. Levels count from 0.
inline constexpr EasyPrefsInt Money{"MoneyAmount", 0};
inline constexpr EasyPrefsInt CurrentLevelIndex{"CurrentLv", 0};
inline constexpr EasyPrefsInt HealthLevel{"HealthLv", 0};
inline constexpr EasyPrefsInt AttackLevel{"AttackLv", 0};
inline constexpr EasyPrefsInt EarningsLevel{"EarningsLv", 0};
inline constexpr EasyPrefsInt UnlockedTilesCount{"UnlockedTilesCount", 0};
inline constexpr EasyPrefsInt LastLootboxDropLevel{"Last Lootbox Drop Level", 0};

// The level at which the enemies were last rebalanced, and the hero's upgrades at that time.
inline constexpr EasyPrefsInt LastEnemyUpgradeLevel{"LastEnemyUpgradeLv", -1};
inline constexpr EasyPrefsInt LastEnemyUpgradePlayerHealthLevel{"LastHealthLv", 0};
inline constexpr EasyPrefsInt LastEnemyUpgradePlayerAttackLevel{"LastAttackLv", 0};

inline constexpr EasyPrefsBool IsBonusLevelAvailable{"IS_BONUS_AVAILABLE", false};
inline constexpr EasyPrefsBool IsFreeBonusLevelAvailable{"AVAILABLE_BONUS_PRICE", true};
inline constexpr EasyPrefsInt LastOfferedBonusLevelIndex{"OFFERED_BONUS_LEVEL_INDEX", -1};

// First times.
inline constexpr EasyPrefsBool IsFreeReviveUsed{"REVIVE_USED", false};
inline constexpr EasyPrefsBool RVWeaponShowcased{"RV_WEAPON_SHOWCASE", false};
inline constexpr EasyPrefsBool IsFatalityFirst{"IsFatalityFirst", true};
inline constexpr EasyPrefsBool IsFirstLootbox{"FirstLootbox", true};
inline constexpr EasyPrefsBool IsFirstSkillUse{"FirstSkillUsing", true};

// The badges on the menu's tabs.
inline constexpr EasyPrefsBool IsHealthUpgradeAvailable{"Is Health Upgrade Available", false};
inline constexpr EasyPrefsBool IsAttackUpgradeAvailable{"Is Attack Upgrade Available", false};
inline constexpr EasyPrefsBool HasNewLootbox{"Has New Lootbox", false};
inline constexpr EasyPrefsBool HasReadyLootbox{"Has Ready Lootbox", false};

inline constexpr EasyPrefsBool LootboxTutorialFinished{"LootboxTutorialFinished", false};
inline constexpr EasyPrefsBool TutorialMergeDifferentFinished{"TutorialMergeDifferentFinished", false};
inline constexpr EasyPrefsBool TutorialMergeSecondFinished{"TutorialMergeSecondFinished", false};
inline constexpr EasyPrefsBool Perks_Tutorial_Finished{"Perks_Tutorial_Finished", false};
inline constexpr EasyPrefsBool SkillsTutorialFinished{"SkillsTutorialFinished", false};

// Each record is loaded on its first use in a run.
SaveData<ElementsProgress>& Elements();
SaveData<PlayerSkills>& Skills();
SaveData<PlayerSkins>& Skins();
// Empty until the board has first been saved.
SaveData<PlayerPerksFieldDataArray>& PerksFieldData();

// Defined with the lootboxes, which own the record's layout.
inline constexpr const char* kLootboxesKey = "Lootboxes_Json";
SaveData<LootboxArray>& Lootboxes();
// The loaded record stays as it is.
void ClearLootboxesData();

}  // namespace Profile
