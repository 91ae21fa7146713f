/*
 * Turns the analytics service's remote texts into stored GlobalSettings. ApplyRemoteSettings runs
 * the game rules, the difficulty, the test group and then the plain refresh. Read parses a text,
 * with a stand-by text for an absent key, and ReadIfGiven also treats a negative number as nothing
 * given. Refresh goes through GaRemoteParam, with the current value as the default.
 */
#include "game/core/settings/remote_settings.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/core/settings/remote_params.h"
#include "game/core/settings/remote_text.h"
#include "game/services/vendors/analytics_vendors.h"

using namespace GlobalSettings;

namespace {

constexpr float kLongestContinueDelay = 10;

// An absent key counts as carrying `textIfAbsent`.
template <class T>
std::optional<T> Read(const char* key, const char* textIfAbsent) {
    // The stand-by text goes through the same parser, so it must be readable as T, or an absent
    // key would be logged as an error.
    const std::string text = Vendor<IGameAnalytics>().RemoteConfigValue(key, textIfAbsent);
    std::optional<T> value = ParseRemoteText<T>(text);
    if (!value) Log::Error("Remote value {} cannot be read: \"{}\"", key, text);
    return value;
}

// For the keys where a negative value, or none, means "leave it as it is".
template <class T>
std::optional<T> ReadIfGiven(const char* key) {
    const std::optional<T> value = Read<T>(key, "-1");
    // An empty optional compares less than any number, so this test also drops a text that failed
    // to parse. Zero passes.
    return value >= 0 ? value : std::nullopt;
}

// The cast comes before the division: in integers, 33 / 100 would be 0.
float FromPercent(int percent) { return static_cast<float>(percent) / 100; }

// Each rule on its own, so that one that fails, even in the store, costs no other.
void ApplyGameRules() {
    Guarded([] {
        // As a bool, "-1" reads as false, so an absent key switches this off and doesn't leave it
        // alone.
        if (const auto isOn = Read<bool>(USE_CLOUD_REMOTE, "-1")) UseCloudRemoteConfig.Set(*isOn);
    });
    Guarded([] {
        // Read as an int to keep three cases apart: 1 turns it on, 0 turns it off, and -1 or no
        // key changes nothing.
        if (const auto flag = ReadIfGiven<int>(SECOND_LEVEL_TUTORIAL)) IsMergeSecondTutorialEnabled.Set(*flag > 0);
    });
    Guarded([] {
        if (const auto seconds = Read<int>(INTERSTICIAL_INTERVAL, "180")) {
            // Set clamps, so a remote 10 is stored as 30; the log line reads the setting back to
            // show what was kept.
            InterstitialInterval.Set(*seconds);
            if (Application::IsDevelopmentBuild())
                Log::Info("Applyed INTERSTICIAL_INTERVAL: {0}", InterstitialInterval.Get());
        }
    });
    Guarded([] {
        if (const auto isOn = Read<bool>(ALLOW_EASY_LIGHTSABER, "1")) EasyLightsaber.Set(*isOn);
    });
    Guarded([] {
        if (const auto isOn = Read<bool>(INTERNET_REQUIRED, "-1")) InternetRequired.Set(*isOn);
    });
    Guarded([] {
        if (const auto presets = Read<int>(USED_BACKGROUND_PRESETS, "-1")) UsedBackgroundPresets.Set(*presets);
    });
    Guarded([] {
        if (const auto seconds = ReadIfGiven<float>(CONTINUE_DELAY))
            ContinueButtonDelay.Set(std::min(*seconds, kLongestContinueDelay));
    });
    Guarded([] {
        if (const auto variant = ReadIfGiven<int>(FATALITY_TYPE_KEY)) FatalityVariantIndex.Set(*variant);
    });
    Guarded([] {
        if (const auto chance = Read<float>(LOOTBOX_CHANCE, "0.25")) LootboxChance.Set(*chance);
    });
    Guarded([] {
        if (const auto percent = Read<int>(FATALITY_CHANCE_KEY, "33")) FatalityChance.Set(FromPercent(*percent));
    });
    Guarded([] {
        if (const auto isOn = Read<bool>(FATALITY_BOSS, "1")) FatalityOnBosses.Set(*isOn);
    });
}

void ApplyDifficulty() {
    const auto percents = Read<std::vector<int>>(DIFFICULTY_VALUE_KEY, "0,0");
    // Both factors change or neither does: a list such as "10" or "10,20,30" is passed over.
    if (!percents || percents->size() != 2) return;
    // "25,-50" gives 1.25 and 0.5, and the "0,0" of an absent key puts both back to 1.
    EnemiesHealthFactor.Set(FromPercent(percents->front()) + 1);
    EnemiesStrengthFactor.Set(FromPercent(percents->back()) + 1);
}

// A player joins a test group once, and only before finishing the first level.
void ApplyTestGroup() {
    // Index 0 is the first level, so a player who is past it keeps whatever group is stored, even
    // none.
    if (Profile::CurrentLevelIndex.Get() > 0) return;
    const auto variant = ReadIfGiven<int>(AB_VALUE_KEY);
    if (variant && ABVariantIndex.Get() < 0) ABVariantIndex.Set(*variant);
}

// These go by the same key here and there, and keep their value when the configuration lacks it.
template <class... Types>
void Refresh(const EasyPrefsValue<Types>&... settings) {
    (settings.Set(GaRemoteParam<Types>(std::string(settings.key), settings.Get()).Value()), ...);
}

}  // namespace

void ApplyRemoteSettings() {
    ApplyGameRules();
    Guarded(ApplyDifficulty);
    Guarded(ApplyTestGroup);
    // Refresh sees its arguments as EasyPrefsValue and calls the base Set, so a ClampedSetting
    // added here would be written without its clamp. With no remote value, a stored 45 is read as
    // the default and written back as 45.
    Refresh(IsRVOffersEnabled, IsMergeFieldRVEnabled, MergeFieldElementsRvSlotAcceptCooldown,
            MergeFieldElementsRvSlotCooldown, MergeFieldWeaponRvSlotAcceptCooldown, MergeFieldWeaponRvSlotCooldown,
            RvSlotAcceptCooldown, RvSlotCooldown, RVDroneChance, RVWeaponChance, RVRageCakeChance, RVOfferMinLevel,
            MergeFieldRvMinLevel);
}
