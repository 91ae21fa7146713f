/*
 * Fills a WeaponDesign from its data node and then refuses combinations that could not fight.
 * Reading comes first because the checks compare fields with one another, whatever their order in
 * the data. The rules that tie a weapon to its animation set come last, as they need the set to be
 * found.
 */
#include "game/items/weapons/weapon_design.h"

#include "engine/base/data.h"
#include "game/core/sound/sounds.h"
#include "game/fights/character/weapon_sets.h"

void ReadValue(const DataNode& node, WeaponDesign& weapon) {
    node.Read("kind", weapon.kind);
    node.Read("damage", weapon.damage);
    node.Read("damageType", weapon.damageType);
    node.Read("weaponType", weapon.weaponType);
    node.Read("points", weapon.points);
    node.Read("radius", weapon.radius);
    if (const auto hand = node.Find("hand")) {
        hand->Read("position", weapon.handPosition);
        hand->Read("rotation", weapon.handRotation);
        hand->Read("scale", weapon.handScale);
    }
    node.Read("persistent", weapon.persistent);
    node.Read("shieldShare", weapon.shieldShare);
    node.Read("impactEffect", weapon.impactEffect);
    node.Read("damageEffect", weapon.damageEffect);
    node.Read("damageEffectVFX", weapon.damageEffectVFX);
    node.Read("spells", weapon.spells);
    node.Read("spellCastChance", weapon.spellCastChance);
    node.Read("fatality", weapon.fatality);
    node.Read("projectile", weapon.projectile);
    node.Read("stream", weapon.stream);
    node.Read("muzzle", weapon.muzzle);
    node.Read("ammo", weapon.ammo);
    node.Read("reloadTime", weapon.reloadTime);
    node.Read("noAmmoWeaponType", weapon.noAmmoWeaponType);
    node.Read("ballista", weapon.ballista);
    node.Read("hitSound", weapon.hitSFX);
    node.Read("shotSound", weapon.shootSFX);
    node.Read("swingSound", weapon.swingSFX);
    node.Read("equipEffect", weapon.equipEffect);
    node.Read("equipEffectOnce", weapon.equipEffectOnce);

    using Kind = WeaponDesign::Kind;
    // Guns and streams share the rules on ammunition, reload, sound and animation set; only what
    // they fire differs.
    const bool shoots = weapon.kind == Kind::Gun || weapon.kind == Kind::Stream;
    node.Check(weapon.damage > 0 || weapon.kind == Kind::Shield, "a weapon's damage must be above 0");
    node.Check(weapon.spellCastChance >= 0 && weapon.spellCastChance <= 1, "spellCastChance is 0 to 1");
    // Only this direction is checked: a chance without any spells passes.
    node.Check(weapon.spells.empty() || weapon.spellCastChance > 0, "spells need a spellCastChance");
    node.Check(weapon.kind != Kind::Gun || !weapon.projectile.empty(), "a gun needs a projectile");
    node.Check(weapon.kind != Kind::Stream || !weapon.stream.empty(), "a stream weapon needs a stream");
    // Ammo and reloadTime both default to 0, so the data of a gun or a stream must name them.
    node.Check(!shoots || weapon.ammo > 0, "what shoots needs ammo above 0");
    node.Check(!shoots || weapon.reloadTime > 0, "what shoots needs a reloadTime above 0");
    node.Check(weapon.kind != Kind::Shield || weapon.points.empty(), "a shield sweeps nothing: give it no points");
    node.Check(weapon.shieldShare > 0 && weapon.shieldShare <= 1, "shieldShare is above 0 and at most 1");
    node.Check(weapon.radius > 0, "the collision radius must be above 0");
    node.Check(weapon.hitSFX || shoots || weapon.kind == Kind::Shield, "a melee weapon needs a hitSound");
    node.Check(!shoots || weapon.shootSFX, "what shoots needs a shotSound");

    // The set picks the fighter's clips: a gun on a melee set would swing, a sword on a gun set would aim.
    const WeaponSetInfo* set = FindWeaponSet(weapon.weaponType);
    // The code below dereferences set, so it relies on Check not returning when the condition
    // fails.
    node.Check(set != nullptr, "weaponType must be one of the fighter's sets, 0 to 9");
    // A shield needs a known weaponType too, but the rules on gun and melee sets don't apply to
    // it.
    if (weapon.kind == Kind::Shield) return;
    // Both sides must agree: a gun left at the default weaponType 0 is refused, and so is a melee
    // weapon with 3.
    node.Check(set->shoots == shoots, shoots ? "what shoots needs a gun's weaponType (3 pistol, 6 long gun)"
                                             : "a melee weapon can't use a gun's weaponType");
    node.Check(!IsEmptyGunSet(weapon.weaponType), "the empty gun sets are for noAmmoWeaponType only");
    // The test on shoots also guards the dereference: a melee weapon never reaches set->empty. A
    // gun of type 3 must name 8 here.
    node.Check(!shoots || weapon.noAmmoWeaponType == static_cast<int>(*set->empty),
               "noAmmoWeaponType must be the empty set of its gun (8 after 3, 9 after 6)");
}
