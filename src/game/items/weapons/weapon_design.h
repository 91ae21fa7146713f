// A board item's template as the data files give it: which model it shows and, for what can be
// handed to a character, how it fights. The content turns this into the item's object template.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "game/core/messages/damage_types.h"

class DataNode;
class MultiAudioClip;

struct WeaponDesign {
    enum class Kind { Melee, Gun, Stream, Shield };

    Kind kind = Kind::Melee;
    float damage = 10;
    DamageType damageType = DamageType::Default;
    int weaponType = 0;  // the animation set; 0 never makes critical attacks
    // Where the swing hurts, in the model's metres. None: the model's point "hit", else two near its top.
    std::vector<Vec3> points;
    float radius = 0.1f;
    // The model's pose in the hand bone's space: by default its axes are the bone's.
    Vec3 handPosition{0};
    Vec3 handRotation{0};
    float handScale = 1;
    bool persistent = false;
    float shieldShare = 0.5f;  // of the owner's health, for a shield

    // Names of effects, status effects, projectiles and streams from the fight's data. Empty: none.
    std::string impactEffect;
    std::string damageEffect;
    std::string damageEffectVFX;
    std::vector<std::string> spells;
    float spellCastChance = 0;
    std::string fatality;

    // Guns and streams.
    std::string projectile;
    std::string stream;
    Vec3 muzzle{0, 0.5f, 0};
    int ammo = 0;
    float reloadTime = 0;
    int noAmmoWeaponType = 0;
    bool ballista = false;  // shows its bolt only while loaded

    const MultiAudioClip* hitSFX = nullptr;
    const MultiAudioClip* shootSFX = nullptr;
    const MultiAudioClip* swingSFX = nullptr;

    // An effect that plays on the item a moment after it is equipped.
    std::string equipEffect;
    bool equipEffectOnce = false;
};

struct ItemDesign {
    std::string model;
    float cellScale = 1;
    Vec3 tileOffset{0};
    std::optional<WeaponDesign> weapon;
    bool magnet = false;
    float medkitShare = 0;  // above 0, it is a medkit that heals this share of the maximum
    std::string medkitEffect;
};

constexpr auto EnumNames(WeaponDesign::Kind) { return std::array{"melee", "gun", "stream", "shield"}; }

void ReadValue(const DataNode& node, WeaponDesign& weapon);
