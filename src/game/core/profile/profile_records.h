// The structured records of the profile. Where one lacks a value, it falls back on the single key
// that an earlier form of the game kept it under; those keys are read, and never written.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Json;

namespace Profile {

// How far each element is towards being unlocked, 0 to 1, by its asset name.
struct ElementsProgress {
    float GetProgress(std::string_view elementName) const;
    void SetProgress(std::string_view elementName, float currentProgress);

    static ElementsProgress FromJson(const Json& json);
    Json ToJson() const;

    std::vector<std::pair<std::string, float>> progress;
};

struct PlayerSkills {
    // -1 while none has been chosen.
    int CurrentSkillIndex() const;
    // 0 is locked.
    int GetLevel(std::string_view skillName) const;
    void SetLevel(std::string_view skillName, int level);

    static PlayerSkills FromJson(const Json& json);
    Json ToJson() const;

    int currentSkillIndex = -1;  // write this; read CurrentSkillIndex
    std::vector<std::pair<std::string, int>> levels;
};

struct PlayerSkins {
    struct PlayerSkinData {
        int id = 0;
        bool isAvailable = false;
        int rvViewed = 0;  // videos watched towards it
    };

    int CurrentSkinID() const;
    // Adds the entry if there is none. The reference stays good while others are added.
    PlayerSkinData& GetData(int skinID);

    static PlayerSkins FromJson(const Json& json);
    Json ToJson() const;

    int currentSkinID = -1;  // write this; read CurrentSkinID
    std::deque<PlayerSkinData> availability;
};

}  // namespace Profile

// A perk on the perks board, at its main tile. Row 0 is the top one.
struct PerkData {
    int archetypeID = 0;
    int coordX = 0;
    int coordY = 0;
};

// One page of the perks board.
struct PlayerPerksFieldData {
    std::vector<int> unlockedTiles;
    std::vector<PerkData> perks;
};

struct PlayerPerksFieldDataArray {
    static PlayerPerksFieldDataArray FromJson(const Json& json);
    Json ToJson() const;

    std::vector<PlayerPerksFieldData> fields;
};
