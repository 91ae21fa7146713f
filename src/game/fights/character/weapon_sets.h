// The fighter's animation sets, as the animator's "Weapon Type" counts them. Items data names a weapon's
// set by this number and the fighter's graph chooses its clips by it, so both are checked against this
// list when they are read.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class WeaponSet {
    Fists = 0,  // never makes critical attacks
    OneHanded = 1,
    Heavy = 2,
    Pistol = 3,
    TwoHanded = 4,  // the off hand holds the handle too
    Polearm = 5,
    LongGun = 6,
    Staff = 7,
    EmptyPistol = 8,  // a gun with an empty magazine, swung as a club
    EmptyLongGun = 9,
};

struct WeaponSetInfo {
    WeaponSet set;
    std::string_view name;  // the prefix of the graph's attack states: "Pistol Attack 1"
    bool shoots = false;
    std::optional<WeaponSet> empty;  // what a gun of this set swings while it reloads
};

inline constexpr std::array<WeaponSetInfo, 10> kWeaponSets{{
    {WeaponSet::Fists, "Fists"},
    {WeaponSet::OneHanded, "One Handed"},
    {WeaponSet::Heavy, "Heavy"},
    {WeaponSet::Pistol, "Pistol", true, WeaponSet::EmptyPistol},
    {WeaponSet::TwoHanded, "Two Handed"},
    {WeaponSet::Polearm, "Polearm"},
    {WeaponSet::LongGun, "Long Gun", true, WeaponSet::EmptyLongGun},
    {WeaponSet::Staff, "Staff"},
    {WeaponSet::EmptyPistol, "Empty Pistol"},
    {WeaponSet::EmptyLongGun, "Empty Long Gun"},
}};

// Null for a number that is no set.
constexpr const WeaponSetInfo* FindWeaponSet(int number) {
    for (const WeaponSetInfo& info : kWeaponSets)
        if (static_cast<int>(info.set) == number) return &info;
    return nullptr;
}

struct AnimatorGraph;

// Throws unless each set's first attack in the graph is the one its number starts.
void CheckWeaponSets(const AnimatorGraph& graph);

constexpr bool IsEmptyGunSet(int number) {
    for (const WeaponSetInfo& info : kWeaponSets)
        if (info.empty && static_cast<int>(*info.empty) == number) return true;
    return false;
}
