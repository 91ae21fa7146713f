// The vocabulary of hits.
#pragma once

#include <array>

// All is never the type of a hit: in a query it stands for every type.
enum class DamageType { Default, Fire, Frost, Electric, Magic, All };

constexpr auto EnumNames(DamageType) { return std::array{"Default", "Fire", "Frost", "Electric", "Magic", "All"}; }

enum class DamageFlags {
    None = 0,
    Background = 1,      // from a lasting or area source: never evaded, and never chained
    IgnoreChancers = 2,  // made by a chancer, so it must not chain again
};

constexpr auto EnumNames(DamageFlags) { return std::array{"None", "Background", "IgnoreChancers"}; }

constexpr DamageFlags operator|(DamageFlags a, DamageFlags b) {
    return static_cast<DamageFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DamageFlags& operator|=(DamageFlags& flags, DamageFlags more) { return flags = flags | more; }
constexpr bool HasFlag(DamageFlags flags, DamageFlags flag) { return (flags | flag) == flags; }
