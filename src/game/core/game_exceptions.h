// The four "no room" and "not allowed" conditions. The immediate caller catches the one it expects.
#pragma once

#include <stdexcept>

class Tile;

enum class PlacingResultMessage { Error, Success, MergeRequest };

// What came of putting a perk on the perks board.
struct PlacingResult {
    PlacingResultMessage message = PlacingResultMessage::Error;
    Tile* tile = nullptr;
};

namespace GameExceptions {

// The merge board has no empty tile.
struct InventoryFullException : std::runtime_error {
    InventoryFullException() : runtime_error("Invetory is full") {}
};

struct NoFreeLootboxSlot : std::runtime_error {
    NoFreeLootboxSlot() : runtime_error("No Free Lootbox Slot") {}
};

struct CantPlacePerkToField : std::runtime_error {
    explicit CantPlacePerkToField(PlacingResult result)
        : runtime_error("Can't place perk to field"), placingResult(result) {}

    PlacingResult placingResult;
};

// The skill is still locked.
struct PlayerSkillCannotBeUsed : std::runtime_error {
    PlayerSkillCannotBeUsed() : runtime_error("Player Skill Cannot Be Used") {}
};

}  // namespace GameExceptions
