/*
 * Turns the profile's records into JSON and back, and looks values up by name or id in plain
 * lists. Where a progress, skill or skin record has no value of its own, the lookup answers from
 * an older single key in Prefs. Such a lookup leaves the record as it is, except in GetData, which
 * adds the entry it had to make. The perks board has no older key: what is absent there reads as
 * empty or 0.
 */
#include "game/core/profile/profile_records.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/platform/prefs.h"

namespace {

template <class T>
using ByName = std::vector<std::pair<std::string, T>>;

template <class T>
T ValueOr(const ByName<T>& entries, std::string_view name, T fallback) {
    const auto entry = std::ranges::find(entries, name, &ByName<T>::value_type::first);
    return entry == entries.end() ? fallback : entry->second;
}

template <class T>
void Put(ByName<T>& entries, std::string_view name, T value) {
    // Replaces in place, so a name occurs once however often it is set, and the entries keep the
    // order in which they were first added. The readers below fill their lists this way too, so of
    // two equal names in a save the later value wins.
    const auto entry = std::ranges::find(entries, name, &ByName<T>::value_type::first);
    if (entry == entries.end()) entries.emplace_back(name, value);
    else entry->second = value;
}

template <class T>
Json ToObject(const ByName<T>& entries) {
    Json json = Json::MakeObject();
    for (const auto& [name, value] : entries) json.Set(name, value);
    return json;
}

// A member that may be absent or null.
Json MemberOr(const Json& record, std::string_view key, const Json& fallback) {
    // A member of the wrong type is returned as it is, not replaced by the fallback.
    const Json* member = record.Find(key);
    return member && !member->IsNull() ? *member : fallback;
}

PlayerPerksFieldData ReadPage(const Json& json) {
    PlayerPerksFieldData page;
    // Held in a variable because MemberOr returns by value: before C++23, a temporary inside the
    // loop header would be gone while Items() is still being walked.
    const Json tiles = MemberOr(json, "unlockedTiles", Json::Array{});
    for (const Json& tile : tiles.Items()) page.unlockedTiles.push_back(tile.AsInt());
    const Json perks = MemberOr(json, "perks", Json::Array{});
    for (const Json& perk : perks.Items()) {
        // An absent number reads as 0, so {"archetypeID":7,"coordY":2} becomes perk 7 at (0, 2).
        page.perks.push_back({MemberOr(perk, "archetypeID", 0).AsInt(), MemberOr(perk, "coordX", 0).AsInt(),
                              MemberOr(perk, "coordY", 0).AsInt()});
    }
    return page;
}

Json WritePage(const PlayerPerksFieldData& page) {
    Json::Array perks;
    // The names bind by position, so they must follow the member order of PerkData.
    for (const auto& [id, x, y] : page.perks)
        perks.push_back(Json::MakeObject({{"archetypeID", id}, {"coordX", x}, {"coordY", y}}));
    const Json::Array tiles(page.unlockedTiles.begin(), page.unlockedTiles.end());
    return Json::MakeObject({{"unlockedTiles", tiles}, {"perks", perks}});
}

}  // namespace

namespace Profile {

float ElementsProgress::GetProgress(std::string_view elementName) const {
    // The old key is read even when the record has the element, because the fallback is an
    // ordinary argument. The record's value still wins, also when it is 0.
    return ValueOr(progress, elementName, Prefs::GetFloat(fmt::format("progress_{}", elementName)));
}

void ElementsProgress::SetProgress(std::string_view elementName, float currentProgress) {
    Put(progress, elementName, currentProgress);
}

ElementsProgress ElementsProgress::FromJson(const Json& json) {
    ElementsProgress record;
    for (const auto& [name, value] : json["progress"].AllMembers()) record.SetProgress(name, value.AsFloat());
    return record;
}

Json ElementsProgress::ToJson() const { return Json::MakeObject({{"progress", ToObject(progress)}}); }

int PlayerSkills::CurrentSkillIndex() const {
    // In the field, -1 means that the record holds no choice, and the old key answers instead. If
    // that is absent too, the result is -1 again.
    return currentSkillIndex == -1 ? Prefs::GetInt("player_current_skill", -1) : currentSkillIndex;
}

int PlayerSkills::GetLevel(std::string_view skillName) const {
    // For "Rage" the old key is "Rage_lvl".
    return ValueOr(levels, skillName, Prefs::GetInt(fmt::format("{}_lvl", skillName)));
}

void PlayerSkills::SetLevel(std::string_view skillName, int level) { Put(levels, skillName, level); }

PlayerSkills PlayerSkills::FromJson(const Json& json) {
    PlayerSkills record{.currentSkillIndex = json["currentSkillIndex"].AsInt()};
    for (const auto& [name, level] : json["levels"].AllMembers()) record.SetLevel(name, level.AsInt());
    return record;
}

Json PlayerSkills::ToJson() const {
    // Writes the field, not CurrentSkillIndex(), so that a -1 stays -1 in the save and the old key
    // is still asked after a reload.
    return Json::MakeObject({{"currentSkillIndex", currentSkillIndex}, {"levels", ToObject(levels)}});
}

int PlayerSkins::CurrentSkinID() const { return currentSkinID == -1 ? Prefs::GetInt("PLAYER_SKIN_ID") : currentSkinID; }

PlayerSkins::PlayerSkinData& PlayerSkins::GetData(int skinID) {
    const auto entry = std::ranges::find(availability, skinID, &PlayerSkinData::id);
    if (entry != availability.end()) return *entry;
    // A skin asked for the first time starts from its old keys, for skin 3 "Skin_Available_3" and
    // "Skin_RV_3". From then on the entry decides, and it reaches the save with the next Save.
    // Adding at the end of a deque leaves references to other elements valid, which a vector would
    // not.
    return availability.emplace_back(
        PlayerSkinData{.id = skinID,
                       .isAvailable = Prefs::GetInt(Format("Skin_Available_{0}", skinID)) == 1,
                       .rvViewed = Prefs::GetInt(Format("Skin_RV_{0}", skinID))});
}

PlayerSkins PlayerSkins::FromJson(const Json& json) {
    PlayerSkins record{.currentSkinID = json["currentSkinID"].AsInt()};
    // Entries are taken in saved order; if an id occurs twice, GetData finds the first.
    for (const Json& skin : json["availability"].Items()) {
        record.availability.push_back({MemberOr(skin, "id", 0).AsInt(), MemberOr(skin, "isAvailable", false).AsBool(),
                                       MemberOr(skin, "rvViewed", 0).AsInt()});
    }
    return record;
}

Json PlayerSkins::ToJson() const {
    Json::Array skins;
    for (const auto& [id, isAvailable, rvViewed] : availability)
        skins.push_back(Json::MakeObject({{"id", id}, {"isAvailable", isAvailable}, {"rvViewed", rvViewed}}));
    return Json::MakeObject({{"currentSkinID", currentSkinID}, {"availability", skins}});
}

}  // namespace Profile

PlayerPerksFieldDataArray PlayerPerksFieldDataArray::FromJson(const Json& json) {
    PlayerPerksFieldDataArray record;
    const Json pages = MemberOr(json, "fields", Json::Array{});
    for (const Json& page : pages.Items()) record.fields.push_back(ReadPage(page));
    return record;
}

Json PlayerPerksFieldDataArray::ToJson() const {
    Json::Array pages;
    for (const PlayerPerksFieldData& page : fields) pages.push_back(WritePage(page));
    return Json::MakeObject({{"fields", pages}});
}
