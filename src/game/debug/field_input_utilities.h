// The board items and the key that the debug console hands out.
#pragma once

#include <array>

#include "engine/scene/component.h"

class InventoryItemArchetype;
class ItemObject;

class FieldInputUtilities : public Component {
public:
    enum Element { Wood, Stone, Metal, Fire, Energy, Ice, Magic, kElementCount };
    static constexpr std::array<const char*, kElementCount> kElementNames{"Wood",   "Stone", "Metal", "Fire",
                                                                          "Energy", "Ice",   "Magic"};

    std::array<const ItemObject*, kElementCount> elements{};
    const InventoryItemArchetype* KeysArchetype = nullptr;
};
