// A lootbox type as the designer made it: its look, its default timing and price, and its generators.
// The slot popup and each opening work on a copy with the lootbox's own configuration applied.
#pragma once

#include <string>

#include "game/rewards/lootboxes/lootbox_generators.h"

struct LootboxObject {
    int id = 0;
    std::string lootboxName = "Lootbox";
    std::string model;  // the model drawn in the slot popup and the opening
    Color lootboxGraphicColor;
    float dropChance = 0.2f;
    int openTime = 900;  // seconds
    int gemsOpenCost = 40;
    bool canOpenForRV = false;
    LootboxItemsGenerator itemsGenerator;
};

// Holds the lootbox configurations: the designer's, and the remote list once a cloud block has come.
// Tells which configuration a newly dropped lootbox carries, and applies one to a type.
class LootboxConfigSetupper {
public:
    std::vector<LootboxObject>* lootboxes = nullptr;  // the type templates, owned by the data service
    std::vector<LootboxConfigPtr> defaultConfigs;
    std::optional<std::vector<LootboxConfigPtr>> currentConfigs;  // the remote list

    // The remote entry for the id (the same object each time), else a new one from the template; none
    // and an error in the log when neither has it.
    LootboxConfigPtr GetConfig(int id) const;
    static LootboxConfig GetConfig(const LootboxObject& lootbox);
    // Soft leaves the drop chance, price, video flag and opening time alone. A colour without its four
    // numbers leaves the type's colour.
    static void Setup(LootboxObject& lootbox, const LootboxConfig& config, bool soft);
    // Takes a remote list; the templates go back to the designer's configurations.
    void Setup(std::vector<LootboxConfigPtr> configs);
    // Applies the block "lootboxes" when it has 10 characters or more. A block that can't be read is
    // logged and changes nothing.
    void ApplyRemoteText(const std::string& text);
    // The remote form of the templates' configurations.
    std::string GetJsonData() const;
};
