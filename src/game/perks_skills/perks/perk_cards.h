// Reads the perks: each is written once, with four levels' numbers and shapes, and becomes four card
// archetypes under the abstract "Perks", named stem + level digit so that two of a level find the next.
#pragma once

#include <string_view>

class ItemsDatabase;

inline constexpr const char* kPerksFile = "data/perks.json";
inline constexpr const char* kPerkAbstractArchetype = "Perks";

void LoadPerkCards(ItemsDatabase& database, std::string_view assetPath = kPerksFile);
