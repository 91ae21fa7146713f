/*
 * Checks how the profile is stored in Prefs: single values, dates, and records saved as JSON text.
 * Many expectations compare the exact text under a key, since that is the form which saved games
 * have to keep. The later tests cover values left under older keys and records that can't be read.
 */
#include "game/core/profile/profile.h"

#include <fmt/format.h>

#include "support/engine_test.h"

namespace {

using ProfileTest = EngineTest;

TEST_F(ProfileTest, SlotsReadTheirDefaultUntilWrittenAndKnowTwoKindsOfTrue) {
    EXPECT_TRUE(Profile::IsFatalityFirst.Get());
    EXPECT_FALSE(Profile::IsFatalityFirst.HasValue());
    Profile::IsFatalityFirst.Set(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("IsFatalityFirst", -1), 0);

    Prefs::SetInt("flag", 5);
    EXPECT_TRUE(EasyPrefsBool{"flag"}.Get());
    // The same stored 5 that EasyPrefsBool reads as true is not true for this type, so the first
    // Set reports a change from 0 to 1.
    EventablePrefsBool flag("flag", true);
    Object listener;
    std::string changes;
    flag.OnChanged.Add(&listener, [&](bool was, bool is) { changes += fmt::format("{:d}{:d} ", was, is); });
    flag.Set(true);
    // Setting the same value again still raises the event, with both sides true.
    flag.Set(true);
    EXPECT_EQ(changes, "01 11 ");
}

TEST_F(ProfileTest, DatesAreSavedAsExactFileTimes) {
    const JsonDateTime never = Profile::LastEntryTime.Get();
    // The default that stands for no date can't be written, so it must not be saved back
    // unchanged.
    EXPECT_THROW(Profile::LastEntryTime.Set(never), JsonError);

    WallClock::Pin(1577836800);
    Profile::LastEntryTime.Set({JsonDateTime::UtcNow().value + 1});
    // The value is odd in its last place on purpose: a double holds whole numbers exactly only up
    // to about 9.0e15, so passing through one would lose the 1.
    EXPECT_EQ(Prefs::GetString("LastEntry"), R"({"value":132223104000000001})");
    EXPECT_EQ(Profile::LastEntryTime.Get().value, 132223104000000001);

    Prefs::SetString("LastEntry", "yesterday");
    EXPECT_THROW(Profile::LastEntryTime.Get(), JsonError);
}

TEST_F(ProfileTest, RecordsAreWrittenInTheirExactFormAndReadBack) {
    EXPECT_EQ(Profile::Skins().GetJson(), R"({"currentSkinID":-1,"availability":[]})");
    // Unlike the other records, this one has no data at all until some is assigned.
    EXPECT_FALSE(Profile::PerksFieldData().Data);

    const auto expectSaved = [](auto& record, const char* key, const char* text) {
        record.Save();
        EXPECT_EQ(Prefs::GetString(key), text);
        // Loading again makes the second comparison test the reading, not the data still in
        // memory.
        record.Load();
        EXPECT_EQ(record.GetJson(), text);
    };
    Profile::Elements().Data->SetProgress("Wood", 1);
    Profile::Elements().Data->SetProgress("Fire", 0.1f);
    // Writing Wood again changes its value but not its place: entries stay in the order they were
    // first added, not sorted by name.
    Profile::Elements().Data->SetProgress("Wood", 0.5f);
    expectSaved(Profile::Elements(), "Elements", R"({"progress":{"Wood":0.5,"Fire":0.1}})");
    Profile::Skills().Data->SetLevel("Rage", 2);
    expectSaved(Profile::Skills(), "Skills", R"({"currentSkillIndex":-1,"levels":{"Rage":2}})");
    // GetData adds an entry for an id that has none and returns a reference to it, so this write
    // lands in the record.
    Profile::Skins().Data->GetData(3).rvViewed = 2;
    expectSaved(Profile::Skins(), "Skins",
                R"({"currentSkinID":-1,"availability":[{"id":3,"isAvailable":false,"rvViewed":2}]})");
    Profile::PerksFieldData().Data = PlayerPerksFieldDataArray{{{{0, 4}, {{1234, 0, 1}}}, {}}};
    expectSaved(Profile::PerksFieldData(), "Perks_Field",
                R"({"fields":[{"unlockedTiles":[0,4],"perks":[{"archetypeID":1234,"coordX":0,"coordY":1}]},)"
                R"({"unlockedTiles":[],"perks":[]}]})");
}

TEST_F(ProfileTest, LegacyKeysAnswerUntilTheRecordHasItsOwnValue) {
    Prefs::SetFloat("progress_Fire", 0.75f);
    for (const auto& [key, value] : {std::pair{"player_current_skill", 2},
                                     {"Rage_lvl", 3},
                                     {"PLAYER_SKIN_ID", 7},
                                     {"Skin_Available_5", 1},
                                     {"Skin_RV_5", 2}})
        Prefs::SetInt(key, value);

    EXPECT_EQ(Profile::Elements().Data->GetProgress("Fire"), 0.75f);
    auto& skills = *Profile::Skills().Data;
    EXPECT_EQ(skills.CurrentSkillIndex(), 2);
    EXPECT_EQ(skills.GetLevel("Rage"), 3);
    // An explicit 0 counts as the record's own value and has to hide the older 2 and 3, not pass
    // for a missing one.
    skills.currentSkillIndex = 0;
    skills.SetLevel("Rage", 0);
    EXPECT_EQ(skills.CurrentSkillIndex(), 0);
    EXPECT_EQ(skills.GetLevel("Rage"), 0);

    auto& skins = *Profile::Skins().Data;
    EXPECT_EQ(skins.CurrentSkinID(), 7);
    // The first request for skin 5 takes its older values into the record, which is why the 9
    // written below is not seen.
    EXPECT_TRUE(skins.GetData(5).isAvailable);
    Prefs::SetInt("Skin_RV_5", 9);
    EXPECT_EQ(skins.GetData(5).rvViewed, 2);
    EXPECT_EQ(skins.availability.size(), 1u);
}

TEST_F(ProfileTest, AnUnreadableRecordIsCopiedAsideAndReplacedByAFreshOne) {
    // Each text fails in its own way: no object at all, a missing field, a null field, and text
    // that breaks off.
    const std::pair<const char*, const char*> cases[] = {
        {"Skills.unreadable", "null"},
        {"Skills.unreadable2", R"({"levels":{"Rage":4}})"},
        {"Skills.unreadable3", R"({"currentSkillIndex":1,"levels":null})"},
        {"Skills.unreadable4", R"({"currentSkillIndex":1,"lev)"},
    };
    auto& skills = Profile::Skills();
    for (const auto& [aside, text] : cases) {
        Prefs::SetString("Skills", text);
        skills.Load();
        // The second load reports its error again but must not make another copy; otherwise the
        // next case would find its number already used.
        skills.Load();
        EXPECT_EQ(TakeErrors(), 2) << text;
        skills.Save();
        EXPECT_EQ(Prefs::GetString("Skills"), R"({"currentSkillIndex":-1,"levels":{}})");
        EXPECT_EQ(Prefs::GetString(aside), text);
    }

    Prefs::SetString("Perks_Field", "null");
    EXPECT_FALSE(Profile::PerksFieldData().Data);
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
