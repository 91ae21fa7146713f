// Every saved value and record, every remote value and every cloud block, in turn empty, cut short, of the
// wrong kind, negative or huge. The game says so in its log, starts, plays a level to its end, and leaves the
// rest of the save as it was.
#include <climits>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/balance/balance_config_setup.h"
#include "game/levels/balance/balance_service.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"
#include "standins/standins.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using namespace GlobalSettings;

// The values double as indexes into kFormNames, so a new form needs its name at the same place
// there and an entry in kForms, which the tests loop over.
enum class Form { Empty, CutShort, WrongKind, Negative, Huge };
constexpr Form kForms[] = {Form::Empty, Form::CutShort, Form::WrongKind, Form::Negative, Form::Huge};
constexpr const char* kFormNames[] = {"empty", "cut short", "of the wrong kind", "negative", "huge"};

// The moment at which every boot in these tests is pinned, in seconds since the Unix epoch.
constexpr int64_t kClock = 1'800'000'000;
// The same moment in the ticks that saved records use: seconds scaled to ticks, then moved by the
// distance between the two epochs. Record times built from it stand in a fixed relation to the
// game's pinned clock.
constexpr int64_t kNowTicks = kClock * WallClock::kTicksPerSecond + WallClock::kUnixEpochTicks;
// The limit handed to RunUntil for one whole level. A level that has not finished by then fails
// the test instead of running on.
constexpr double kLevelSeconds = 900;

// A number, or every number inside a record, made negative or huge; texts that hold records are records.
Json Exaggerated(const Json& json, Form form) {
    // Any form but Huge gives the negative number, so callers should come here with Negative or
    // Huge alone. Fractions turn whole as well: 0.75 becomes 2147483647 or -999999.
    if (json.IsNumber()) return form == Form::Huge ? Json(int64_t{INT_MAX}) : Json(-999'999);
    if (json.IsString()) {
        const std::string& text = json.AsString();
        // The inventory keeps its entries as JSON text within JSON, so the inner text is parsed,
        // changed and written back as text. The entry with Count 40 and ArchetypeId 1002 comes out
        // with both at -999999 under Negative. A text that does not start with a brace is returned
        // as it was.
        return text.starts_with("{") ? Json(Exaggerated(Json::Parse(text), form).Dump()) : json;
    }
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.Items()) items.push_back(Exaggerated(item, form));
        return Json(std::move(items));
    }
    // Null and true or false pass through unchanged. In a lootbox record the null config and
    // isValid keep their values while id and the times are exaggerated, so the record keeps its
    // shape and only its amounts are wrong.
    if (!json.IsObject()) return json;
    Json object = Json::MakeObject();
    for (const auto& [name, member] : json.AllMembers()) object.Set(name, Exaggerated(member, form));
    return object;
}

// What a record's text becomes; none where the form means nothing for it.
std::optional<PrefsValue> DamagedText(const std::string& text, Form form) {
    // Negative and Huge share the default branch, which parses the text first, so the text given
    // must be sound JSON. The other three forms do not look at what it holds.
    switch (form) {
        case Form::Empty: return std::string();
        // An object's closing brace is in the half that is dropped, so what remains of a record
        // can't be parsed. The division rounds down.
        case Form::CutShort: return text.substr(0, text.size() / 2);
        // A whole number in place of a text: Store then writes the key with SetInt instead of
        // SetString.
        case Form::WrongKind: return int64_t{7};
        default: return Exaggerated(Json::Parse(text), form).Dump();
    }
}

// The kind the good value has in the base save decides the damage, so a whole number and a real
// one go wrong in different ways under the same form.
std::optional<PrefsValue> DamagedNumber(const PrefsValue& value, Form form) {
    const bool isWhole = std::holds_alternative<int64_t>(value);
    switch (form) {
        case Form::Empty: return std::string();
        // Half a number is just another number, so there is nothing to test here; the caller skips
        // a form without a value.
        case Form::CutShort: return std::nullopt;
        // A whole number becomes a real one, 2.5, and a real one becomes a word. SavedValueTest
        // treats the two differently when it decides whether a report is due.
        case Form::WrongKind: return isWhole ? PrefsValue(2.5) : PrefsValue(std::string("lots"));
        case Form::Negative: return isWhole ? PrefsValue(int64_t{-999'999}) : PrefsValue(-1e6);
        // Both values survive the narrowing in Store: INT_MAX is the largest int, and 3e38 lies
        // just below the largest float, about 3.4e38, so it does not turn into infinity.
        case Form::Huge: return isWhole ? PrefsValue(int64_t{INT_MAX}) : PrefsValue(3e38);
    }
    // Every named form returns above; this line serves a value outside the enum.
    return std::nullopt;
}

// A player at level 12 with a little of everything.
PrefsValues MakeBaseSave() {
    // One lootbox record. A start time above zero marks the box as being opened, so box(101, 0, 0)
    // gives one still waiting, and box(102, kNowTicks, kNowTicks + 3 * hour) one that began at the
    // pinned moment with three hours to go. Doubled braces are fmt's way to write a single one.
    const auto box = [](int id, int64_t start, int64_t end) {
        return fmt::format(
            R"({{"id":{},"config":null,"isValid":true,"isStartedOpening":{},"startOpenTime":{{"value":{}}},)"
            R"("endOpenTime":{{"value":{}}},"overrideOpenTime":0}})",
            id, start > 0, start, end);
    };
    const int64_t hour = 3600 * WallClock::kTicksPerSecond;
    // The type of each value matters, not just its amount: int64_t, double or text picks the Prefs
    // setter in Store and the damage in DamagedNumber. That is why a factor is written 1.0 and a
    // flag int64_t{1}. Each key under test needs an entry here, since SavedValueTest looks its
    // good value up in this save.
    const std::initializer_list<std::pair<std::string_view, PrefsValue>> values = {
        {Profile::CurrentLevelIndex.key, int64_t{12}},
        {Profile::Money.key, int64_t{4000}},
        {Profile::HealthLevel.key, int64_t{6}},
        {Profile::AttackLevel.key, int64_t{8}},
        {Profile::EarningsLevel.key, int64_t{4}},
        {Profile::UnlockedTilesCount.key, int64_t{1}},
        {Profile::LastLootboxDropLevel.key, int64_t{10}},
        {Profile::LastEnemyUpgradeLevel.key, int64_t{12}},
        {Profile::LastEnemyUpgradePlayerHealthLevel.key, int64_t{3}},
        {Profile::LastEnemyUpgradePlayerAttackLevel.key, int64_t{4}},
        {Profile::LastOfferedBonusLevelIndex.key, int64_t{12}},
        {Profile::IsBonusLevelAvailable.key, int64_t{1}},
        {Profile::IsFreeBonusLevelAvailable.key, int64_t{0}},
        {Profile::SavedPlaytimeMinutes.key, int64_t{35}},
        {Profile::SavedIncompleteMinute.key, int64_t{20}},
        {Profile::SoundVolume.key, 0.5},
        {Profile::MusicVolume.key, 0.25},
        {Profile::IsFreeReviveUsed.key, int64_t{1}},
        {Profile::RVWeaponShowcased.key, int64_t{1}},
        {Profile::IsFatalityFirst.key, int64_t{0}},
        {Profile::IsFirstLootbox.key, int64_t{0}},
        {Profile::IsFirstSkillUse.key, int64_t{0}},
        {Profile::NoAdsEnabled.key, int64_t{0}},
        {Profile::AutoEnableCheats.key, int64_t{0}},
        {Profile::IsHealthUpgradeAvailable.key, int64_t{1}},
        {Profile::IsAttackUpgradeAvailable.key, int64_t{1}},
        {Profile::HasNewLootbox.key, int64_t{1}},
        {Profile::HasReadyLootbox.key, int64_t{0}},
        {Profile::LootboxTutorialFinished.key, int64_t{1}},
        {Profile::TutorialMergeDifferentFinished.key, int64_t{1}},
        {Profile::TutorialMergeSecondFinished.key, int64_t{1}},
        {Profile::Perks_Tutorial_Finished.key, int64_t{1}},
        {Profile::SkillsTutorialFinished.key, int64_t{1}},
        {Profile::AskedForNotificationsPermissions.key, int64_t{1}},
        {Profile::LastEntryTime.key, fmt::format(R"({{"value":{}}})", kNowTicks - hour)},
        {Inventory::kInventoryKey,
         R"({"Data":["{\"Count\":40,\"ArchetypeId\":1002}","{\"Count\":1,\"ArchetypeId\":1101}",)"
         R"("{\"Count\":1,\"ArchetypeId\":1210}"]})"},
        {"Elements", R"({"progress":{"Metal":1.0,"Fire":1.0,"Ice":1.0,"Energy":1.0,"Magic":0.75}})"},
        {"Skills", R"({"currentSkillIndex":0,"levels":{"Rage":1}})"},
        {"Skins", R"({"currentSkinID":11,"availability":[{"id":12,"isAvailable":true,"rvViewed":2}]})"},
        {"Perks_Field", R"({"fields":[{"unlockedTiles":[0,1,2,3,4],"perks":[{"archetypeID":1211,"coordX":0,)"
                        R"("coordY":0}]}]})"},
        {Profile::kLootboxesKey,
         fmt::format(R"({{"lootboxDatas":[{},{},null]}})", box(102, kNowTicks, kNowTicks + 3 * hour), box(101, 0, 0))},
        // The settings as the remote configuration left them.
        {UseCloudRemoteConfig.key, int64_t{-1}},
        {InternetRequired.key, int64_t{-1}},
        {ABVariantIndex.key, int64_t{1}},
        {IsMergeSecondTutorialEnabled.key, int64_t{1}},
        {EasyLightsaber.key, int64_t{1}},
        {UsedBackgroundPresets.key, int64_t{-1}},
        {LootboxChance.key, 0.25},
        {EnemiesHealthFactor.key, 1.0},
        {EnemiesStrengthFactor.key, 1.0},
        {FatalityVariantIndex.key, int64_t{0}},
        {FatalityChance.key, 0.33},
        {FatalityOnBosses.key, int64_t{1}},
        {InterstitialInterval.key, int64_t{180}},
        {ContinueButtonDelay.key, 2.0},
        {IsRVOffersEnabled.key, int64_t{1}},
        {RVOfferMinLevel.key, int64_t{2}},
        {RvSlotAcceptCooldown.key, int64_t{30}},
        {RvSlotCooldown.key, int64_t{60}},
        {RVDroneChance.key, 0.5},
        {RVWeaponChance.key, 1.0},
        {RVRageCakeChance.key, 0.5},
        {RVPosition.key, int64_t{0}},
        {IsMergeFieldRVEnabled.key, int64_t{1}},
        {MergeFieldRvMinLevel.key, int64_t{2}},
        {MergeFieldElementsRvSlotAcceptCooldown.key, int64_t{30}},
        {MergeFieldElementsRvSlotCooldown.key, int64_t{60}},
        {MergeFieldWeaponRvSlotAcceptCooldown.key, int64_t{30}},
        {MergeFieldWeaponRvSlotCooldown.key, int64_t{60}},
    };
    // Keys are held as views in the list above and become the save's own strings here.
    PrefsValues save;
    for (const auto& [key, value] : values) save.emplace(key, value);
    return save;
}

// Writes each value through the setter for its kind, so a damaged value reaches the preferences in
// the kind the damage gave it. Whole numbers are narrowed to int and real ones to float, so values
// must fit those types.
void Store(const PrefsValues& values) {
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<int64_t>(&value)) Prefs::SetInt(key, static_cast<int>(*whole));
        else if (const auto* real = std::get_if<double>(&value)) Prefs::SetFloat(key, static_cast<float>(*real));
        else Prefs::SetString(key, std::get<std::string>(value));
    }
}

// Texts are put in quotes so that a failure message tells the text \"7\" from the number 7, and
// shows an empty text at all.
std::string Describe(const PrefsValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    return "\"" + std::get<std::string>(value) + "\"";
}

// The game at level 12, a fresh save each time.
class DamagedSaveTest : public GameTest {
protected:
    // A development build, whose bot plays the level; it waits for the start-up popup to let it.
    DamagedSaveTest() {
        // The same moment that kNowTicks is made from. If the two came apart, the lootbox times
        // and the last entry an hour ago would no longer mean what the base save intends.
        options.engine.pinnedClock = kClock;
        options.engine.development = true;
    }

    void BootWith(const PrefsValues& save, const std::string& services = {}) {
        // Counting begins anew with each boot, so ExpectReported judges this start and its level,
        // not the undamaged run or an earlier form.
        reports = 0;
        Boot([&] {
            // Each entry that is not Info adds one. The watcher is in place before the save is
            // stored, so warnings and errors from there on are counted.
            Log::OnEntry().Add(&logWatcher,
                               [this](const LogEntry& entry) { reports += entry.level != LogLevel::Info; });
            // The deletion has to come before the two writes below it. It keeps values of an
            // earlier boot from standing in for a key, and after them it would wipe the save just
            // laid down.
            Prefs::DeleteAll();
            // This key is not part of the base save, so ExpectUntouchedBut does not compare it.
            Prefs::SetInt(QuorvaleSDK::PrivacyPolicyConstants::GdprKey, 1);
            Store(save);
            if (!services.empty()) StandIns::Get().Merge(services);
        });
        // PlayALevel turns the bot on again. Until then the bot starts no level that could change
        // the save between the start and SaveNow.
        Drive("option UseBot false");
    }

    // Flushes the preferences and reads them back through a PrefsFile of its own, so comparisons
    // are made with what is on disk rather than with what the game holds in memory.
    PrefsValues SaveNow() {
        Prefs::Save();
        return PrefsFile(directory.path).Load();
    }

    // The save just after an undamaged start, which reports nothing all through its level.
    const PrefsValues& Control(const std::string& services = {}) {
        // Boots the undamaged save on the first call and keeps the result for the rest of the
        // test; later calls return it and ignore their services. Call it before the first damaged
        // boot, with services that differ from the damaged ones only by the damage.
        if (control.empty()) {
            BootWith(base, services);
            // Taken before the level is played, the same point at which the tests call
            // ExpectUntouchedBut. Taken later, it would also hold what the level itself changed.
            control = SaveNow();
            PlayALevel();
            // This gives the later counts their meaning: as the undamaged run reports nothing, a
            // report in a damaged run comes from the damage.
            EXPECT_EQ(reports, 0) << "the undamaged save is reported";
        }
        return control;
    }

    // What the start left as it was in the undamaged one must stay as it was.
    void ExpectUntouchedBut(const std::vector<std::string_view>& damaged) {
        // With an empty control each key below would be skipped as missing, and the check would
        // pass without comparing anything.
        ASSERT_FALSE(control.empty());
        const PrefsValues now = SaveNow();
        for (const auto& [key, before] : base) {
            if (std::ranges::find(damaged, key) != damaged.end()) continue;
            const auto normally = control.find(key);
            // Skips a key that an undamaged start removes or rewrites itself. If Money were 4000
            // in the base save and 4100 in the control, it would not be compared; at 4000 in both,
            // any other amount now is a failure, and so is a missing key.
            if (normally == control.end() || normally->second != before) continue;
            const auto after = now.find(key);
            EXPECT_TRUE(after != now.end() && after->second == before)
                << key << " was " << Describe(before) << ", is "
                << (after == now.end() ? "gone" : Describe(after->second));
        }
    }

    // From the menu to the level's end, won or lost.
    void PlayALevel() {
        Object listener;
        bool finished = false;
        // Subscribed before the bot is let loose, so the end of the level can't go by unseen.
        GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(&listener, [&] { finished = true; });
        Drive("option UseBot true");
        // The state printed by look is fetched only when the wait fails.
        EXPECT_TRUE(RunUntil([&] { return finished; }, kLevelSeconds)) << Drive("look");
    }

    // Whatever the damage, the game reports it in its own words: in a warning or an error.
    void ExpectReported(Form form) {
        // The count runs from the last BootWith, so call this after PlayALevel: some values are
        // first read during the level.
        EXPECT_GT(reports, 0) << kFormNames[static_cast<int>(form)] << ", it went unreported";
        TakeErrors();
    }

    // Stays as built; each form damages its own copy.
    PrefsValues base = MakeBaseSave();
    // Empty until Control has run, which is how Control and ExpectUntouchedBut tell whether there
    // is something to compare with.
    PrefsValues control;
    // The log handler is registered under this object and writes to the fixture, so it is a member
    // and not a local of BootWith.
    Object logWatcher;
    int reports = 0;
};

// One key under test. The flags say how to damage it and whether a report can be demanded.
struct SavedKey {
    std::string_view key;
    // Must agree with the base save: for a record the good value is fetched as a text, which
    // throws if a number is stored there.
    bool isRecord = false;  // JSON text; otherwise a number
    // By a start and a level. What the start's remote configuration writes anew is never read damaged.
    bool isRead = true;
};

class SavedValueTest : public DamagedSaveTest, public testing::WithParamInterface<SavedKey> {};

TEST_P(SavedValueTest, IsReportedAndCostsNothingElse) {
    const SavedKey& saved = GetParam();
    // Throws if the key has no entry in MakeBaseSave.
    const PrefsValue& good = base.at(std::string(saved.key));
    Control();
    for (const Form form : kForms) {
        const auto damaged =
            saved.isRecord ? DamagedText(std::get<std::string>(good), form) : DamagedNumber(good, form);
        // A number has no cut-short form, so number keys go through four forms and records through
        // five.
        if (!damaged) continue;
        SCOPED_TRACE(fmt::format("{} {}: {}", saved.key, kFormNames[static_cast<int>(form)], Describe(*damaged)));
        PrefsValues save = base;
        save[std::string(saved.key)] = *damaged;
        BootWith(save);
        // Forms that leave nothing to read as the expected kind must be reported. For SoundVolume
        // the wrong kind is a word, which counts; for Money it is 2.5, a number still, which does
        // not. Negative and huge values are well formed, so the game may accept or correct them
        // without a word.
        const bool isUnreadable =
            form == Form::Empty || form == Form::CutShort ||
            (form == Form::WrongKind && (saved.isRecord || !std::holds_alternative<double>(*damaged)));
        // Has to stand before PlayALevel, because a level changes saved values by itself and the
        // control was taken before one.
        ExpectUntouchedBut({saved.key});
        PlayALevel();
        // A key the game does not read in this run still goes through the start, the level and the
        // comparison; just the demand for a report is dropped.
        if (isUnreadable && saved.isRead) ExpectReported(form);
        // The balance starts at 2147483647, where one more would overflow an int. After a whole
        // level it must still be there and not have turned negative.
        if (saved.key == Profile::Money.key && form == Form::Huge) {
            EXPECT_EQ(Profile::Money.Get(), INT_MAX) << "a balance wrapped round";
        }
        TakeErrors();
    }
}

// Every simple value of the profile, every cached setting, and every record with its owner.
INSTANTIATE_TEST_SUITE_P(Play, SavedValueTest,
                         testing::ValuesIn(std::vector<SavedKey>{
                             {Profile::CurrentLevelIndex.key},
                             {Profile::Money.key},
                             {Profile::HealthLevel.key},
                             {Profile::AttackLevel.key},
                             {Profile::EarningsLevel.key},
                             {Profile::UnlockedTilesCount.key, false, false},
                             {Profile::LastLootboxDropLevel.key, false, false},
                             {Profile::LastEnemyUpgradeLevel.key, false, false},
                             {Profile::LastEnemyUpgradePlayerHealthLevel.key},
                             {Profile::LastEnemyUpgradePlayerAttackLevel.key},
                             {Profile::LastOfferedBonusLevelIndex.key, false, false},
                             {Profile::IsBonusLevelAvailable.key},
                             {Profile::IsFreeBonusLevelAvailable.key},
                             {Profile::SavedPlaytimeMinutes.key, false, false},
                             {Profile::SavedIncompleteMinute.key, false, false},
                             {Profile::SoundVolume.key},
                             {Profile::MusicVolume.key},
                             {Profile::IsFreeReviveUsed.key, false, false},
                             {Profile::RVWeaponShowcased.key, false, false},
                             {Profile::IsFatalityFirst.key, false, false},
                             {Profile::IsFirstLootbox.key, false, false},
                             {Profile::IsFirstSkillUse.key, false, false},
                             {Profile::NoAdsEnabled.key},
                             {Profile::AutoEnableCheats.key, false, false},
                             {Profile::IsHealthUpgradeAvailable.key},
                             {Profile::IsAttackUpgradeAvailable.key},
                             {Profile::HasNewLootbox.key},
                             {Profile::HasReadyLootbox.key, false, false},
                             {Profile::LootboxTutorialFinished.key},
                             {Profile::TutorialMergeDifferentFinished.key},
                             {Profile::TutorialMergeSecondFinished.key},
                             {Profile::Perks_Tutorial_Finished.key, false, false},
                             {Profile::SkillsTutorialFinished.key},
                             {Profile::AskedForNotificationsPermissions.key},
                             {Profile::LastEntryTime.key, true},
                             {Inventory::kInventoryKey, true},
                             {"Elements", true},
                             {"Skills", true},
                             {"Skins", true},
                             {"Perks_Field", true},
                             {Profile::kLootboxesKey, true},
                             {UseCloudRemoteConfig.key, false, false},
                             {InternetRequired.key, false, false},
                             {ABVariantIndex.key},
                             {IsMergeSecondTutorialEnabled.key, false, false},
                             {EasyLightsaber.key, false, false},
                             {UsedBackgroundPresets.key, false, false},
                             {LootboxChance.key, false, false},
                             {EnemiesHealthFactor.key, false, false},
                             {EnemiesStrengthFactor.key, false, false},
                             {FatalityVariantIndex.key, false, false},
                             {FatalityChance.key, false, false},
                             {FatalityOnBosses.key, false, false},
                             {InterstitialInterval.key, false, false},
                             {ContinueButtonDelay.key, false, false},
                             {IsRVOffersEnabled.key},
                             {RVOfferMinLevel.key},
                             {RvSlotAcceptCooldown.key},
                             {RvSlotCooldown.key},
                             {RVDroneChance.key},
                             {RVWeaponChance.key},
                             {RVRageCakeChance.key},
                             {RVPosition.key},
                             {IsMergeFieldRVEnabled.key},
                             {MergeFieldRvMinLevel.key},
                             {MergeFieldElementsRvSlotAcceptCooldown.key},
                             {MergeFieldElementsRvSlotCooldown.key},
                             {MergeFieldWeaponRvSlotAcceptCooldown.key},
                             {MergeFieldWeaponRvSlotCooldown.key}}),
                         [](const auto& test) {
                             // Test names may not hold punctuation, so Perks_Field gives
                             // PerksField. Keys must stay distinct once stripped, as gtest refuses
                             // repeated names. The cast is there because isalnum is undefined for
                             // a negative char.
                             std::string name;
                             for (const char letter : test.param.key)
                                 if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                             return name;
                         });

// One key of the remote configuration. A damaged value may change the settings listed in writes,
// and no other saved value that an undamaged start leaves alone.
struct RemoteKey {
    const char* key;
    const char* good;                      // a text that the key may carry
    std::vector<std::string_view> writes;  // the saved settings that it sets
    bool isRead = true;                    // at level 12
};

class RemoteValueTest : public DamagedSaveTest, public testing::WithParamInterface<RemoteKey> {};

// The services text for one remote key. An empty key gives a configuration without entries, which
// serves the control run. Values are sent as texts, numbers included, so a key K with 30 becomes K
// with the text \"30\".
std::string RemoteConfig(std::string_view key, std::string_view text) {
    Json config = Json::MakeObject();
    if (!key.empty()) config.Set(key, Json(text));
    return Json::MakeObject({{"remoteConfig", config}}).Dump();
}

TEST_P(RemoteValueTest, IsReportedAndCostsNothingElse) {
    const RemoteKey& remote = GetParam();
    // The control gets an empty configuration rather than none at all, so it differs from the
    // damaged runs by the one key.
    Control(RemoteConfig({}, {}));
    const std::string good = remote.good;
    // The cut rounds up, so a single character survives: 1 stays 1, 240 becomes 24 and 50,-20
    // becomes 50 with its comma. The huge text has twenty digits, more than a 64-bit integer can
    // hold.
    const std::pair<Form, std::string> texts[] = {{Form::Empty, ""},
                                                  {Form::CutShort, good.substr(0, (good.size() + 1) / 2)},
                                                  {Form::WrongKind, "lots"},
                                                  {Form::Negative, "-999999"},
                                                  {Form::Huge, "99999999999999999999"}};
    for (const auto& [form, text] : texts) {
        SCOPED_TRACE(fmt::format("{} {}: \"{}\"", remote.key, kFormNames[static_cast<int>(form)], text));
        BootWith(base, RemoteConfig(remote.key, text));
        ExpectUntouchedBut(remote.writes);
        PlayALevel();
        // Only the word has to be reported. A cut text can still be a proper number, as 24 is, and
        // a one-character text is not damaged by the cut at all.
        if (form == Form::WrongKind && remote.isRead) ExpectReported(form);
        TakeErrors();
    }
}

// Every key of the analytics service's configuration that the game reads.
INSTANTIATE_TEST_SUITE_P(
    Play, RemoteValueTest,
    testing::ValuesIn(std::vector<RemoteKey>{
        {USE_CLOUD_REMOTE, "1", {UseCloudRemoteConfig.key}},
        {SECOND_LEVEL_TUTORIAL, "1", {IsMergeSecondTutorialEnabled.key}},
        {INTERSTICIAL_INTERVAL, "240", {InterstitialInterval.key}},
        {ALLOW_EASY_LIGHTSABER, "1", {EasyLightsaber.key}},
        {INTERNET_REQUIRED, "1", {InternetRequired.key}},
        {USED_BACKGROUND_PRESETS, "3", {UsedBackgroundPresets.key}},
        {CONTINUE_DELAY, "2.5", {ContinueButtonDelay.key}},
        {FATALITY_TYPE_KEY, "2", {FatalityVariantIndex.key}},
        {LOOTBOX_CHANCE, "0.25", {LootboxChance.key}},
        {FATALITY_CHANCE_KEY, "33", {FatalityChance.key}},
        {FATALITY_BOSS, "1", {FatalityOnBosses.key}},
        {DIFFICULTY_VALUE_KEY, "50,-20", {EnemiesHealthFactor.key, EnemiesStrengthFactor.key}},
        {AB_VALUE_KEY, "3", {ABVariantIndex.key}, false},
        {RV_OFFERS_ENABLED, "1", {IsRVOffersEnabled.key}},
        {MERGE_FIELD_RV_ENABLED, "1", {IsMergeFieldRVEnabled.key}},
        {MERGE_FIELD_ELEMENTS_RV_ACCEPT_COOLDOWN, "30", {MergeFieldElementsRvSlotAcceptCooldown.key}},
        {MERGE_FIELD_ELEMENTS_RV_DECLINE_COOLDOWN, "60", {MergeFieldElementsRvSlotCooldown.key}},
        {MERGE_FIELD_WEAPON_RV_ACCEPT_COOLDOWN, "30", {MergeFieldWeaponRvSlotAcceptCooldown.key}},
        {MERGE_FIELD_WEAPON_RV_DECLINE_COOLDOWN, "60", {MergeFieldWeaponRvSlotCooldown.key}},
        {RV_ACCEPT_COOLDOWN, "30", {RvSlotAcceptCooldown.key}},
        {RV_DECLINE_COOLDOWN, "60", {RvSlotCooldown.key}},
        {RV_DRONE_CHANCE, "0.5", {RVDroneChance.key}},
        {RV_WEAPON_CHANCE, "1", {RVWeaponChance.key}},
        {RV_RAGE_CAKE_CHANCE, "0.5", {RVRageCakeChance.key}},
        {RV_OFFERS_MIN_LEVEL, "2", {RVOfferMinLevel.key}},
        {MERGE_FIELD_RV_MIN_LEVEL, "2", {MergeFieldRvMinLevel.key}}}),
    [](const auto& test) {
        std::string name;
        for (const char letter : std::string_view(test.param.key))
            if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
        // As with the saved keys, what is left after stripping must be unique among the tests.
        return name;
    });

class CloudBlockTest : public DamagedSaveTest, public testing::WithParamInterface<const char*> {
protected:
    // The block as the game would take it whole: what it holds now.
    static std::string GoodBlock(std::string_view block) {
        // Asks the running game, so a boot must come first. Two blocks can be had as JSON from
        // their owners; any other name falls through to the enemies block, which is put together
        // below from the default configuration.
        if (block == "balance") return Find<BalanceService>().GetJsonData();
        if (block == "lootboxes") return Find<LootboxDataService>().lootboxConfigSetupper.GetJsonData();
        const BalanceConfig& config = Find<BalanceConfigSetup>().defaultConfig;
        Json::Array bosses;
        for (const BossTemplateConfig& boss : config.bossConfigs)
            bosses.push_back(Json::MakeObject({{"id", boss.id},
                                               {"healthMultiplier", boss.healthMultiplier},
                                               {"damageOverride", boss.damageOverride}}));
        const EnemyDefaultBehaviourConfig& enemy = config.enemyDefaultBehaviourConfig;
        const Json tactic = Json::MakeObject({{"counterAttackInterval", enemy.counterAttackInterval},
                                              {"attackMinInterval", enemy.attackMinInterval},
                                              {"attackMaxInterval", enemy.attackMaxInterval},
                                              {"attackChanceBase", enemy.attackChanceBase},
                                              {"attackChanceFactor", enemy.attackChanceFactor}});
        // Holds one object of intervals and chances and one list of bosses, so Exaggerated reaches
        // numbers at both depths.
        return Json::MakeObject({{"enemyDefaultBehaviourConfig", tactic}, {"bossConfigs", Json(std::move(bosses))}})
            .Dump();
    }

    // Both the control and the damaged runs send the same remote setting, so they differ by the
    // block alone. An empty block name leaves cloudConfig without entries. The block travels as a
    // text, which lets it be broken JSON inside a sound message.
    static std::string Services(std::string_view block, std::string_view text) {
        Json blocks = Json::MakeObject();
        if (!block.empty()) blocks.Set(block, Json(text));
        return Json::MakeObject(
                   {{"remoteConfig", Json::MakeObject({{USE_CLOUD_REMOTE, "1"}})}, {"cloudConfig", blocks}})
            .Dump();
    }
};

TEST_P(CloudBlockTest, IsReportedAndCostsNothingElse) {
    const std::string block = GetParam();
    Control(Services({}, {}));
    // Has to follow Control, which leaves a game running to ask. The text is a copy, so the boots
    // in the loop do not affect it.
    const std::string good = GoodBlock(block);
    for (const Form form : kForms) {
        // DamagedText answers the wrong kind with a number, and fetching a text from that would
        // throw. A block is sent as text, so a well-formed list of numbers takes its place.
        const std::string text =
            form == Form::WrongKind ? "[1, 2, 3, 4, 5, 6]" : std::get<std::string>(*DamagedText(good, form));
        // Blocks can be long, so the trace shows at most their first 300 characters.
        SCOPED_TRACE(fmt::format("{} {}: {:.300}", block, kFormNames[static_cast<int>(form)], text));
        BootWith(base, Services(block, text));
        // No key is excused: a damaged block is no reason for any saved value to differ from the
        // undamaged start.
        ExpectUntouchedBut({});
        PlayALevel();
        // The forms that must be reported are those whose text is broken or holds something other
        // than the block. An empty, negative or huge one has to leave the save alone and let the
        // level end, with or without a report.
        if (form == Form::CutShort || form == Form::WrongKind) ExpectReported(form);
        TakeErrors();
    }
}

// A name added here needs its own branch in GoodBlock, or it would be tested with the enemies
// block.
INSTANTIATE_TEST_SUITE_P(Play, CloudBlockTest, testing::Values("balance", "enemies", "lootboxes"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
