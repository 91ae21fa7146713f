// What a perk does to the character that carries it. An instance is made under the character, given
// its level and installed; destroying its object undoes the effect.
#pragma once

#include <array>

#include "engine/scene/component.h"

class PlayerController;

inline constexpr int kPerkLevels = 4;

template <class T>
using PerkLevels = std::array<T, kPerkLevels>;

class PlayerPerkBehaviour : public Component {
public:
    int CurrentLevel = 0;  // from 0; set before Install
    PerkLevels<float> LevelsBattleRatings{1, 2, 3, 4};

    // How much stronger it makes its carrier. Enemies are given perks to match the hero's total.
    float BattleRating() const { return LevelsBattleRatings.at(CurrentLevel); }

    virtual void Install(PlayerController& character) = 0;
};

// A perk with one T for each level. Each kind also has a static GetDescription(format, T), which
// fills a card's text with that level's numbers.
template <class T>
class LeveledPerk : public PlayerPerkBehaviour {
public:
    using Value = T;

    PerkLevels<T> levels{};

protected:
    const T& CurrentLevelSettings() const { return levels.at(CurrentLevel); }
};
