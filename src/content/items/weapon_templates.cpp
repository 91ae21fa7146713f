/*
 * Gives a character its bare hands and the component that equips it. The fists are an ordinary
 * ItemWeapon filled from the catalogue's fists design, on a child of the weapon pivot, and the
 * Equipper on the character refers to them and to both pivots.
 */
#include "content/items/weapon_templates.h"

#include "engine/animation/animator.h"
#include "engine/particles/effects.h"
#include "game/core/layers.h"
#include "game/core/sound/sounds.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/weapons/equipper.h"
#include "game/items/weapons/item_weapon.h"

namespace content {

Equipper& AddEquipper(GameObject& character, Animator& animator, GameObject& weaponPivot, GameObject& shieldPivot,
                      bool isHero) {
    const WeaponDesign& design = ItemCatalog::Get().fists;
    GameObject& hands = weaponPivot.AddChild("Fists");
    auto& fists = hands.Add<ItemWeapon>();
    fists.damageAmount = design.damage;
    fists.weaponType = design.weaponType;
    fists.collisionRadius = design.radius;
    fists.persistent = true;
    // Both masks are set for the hero and for enemies alike; isHero changes nothing but
    // playerEquip.
    fists.playerCollisionMask = LayerBit(Layers::kHero);
    fists.enemyCollisionMask = LayerBit(Layers::kEnemy);
    fists.hitSFX = design.hitSFX;
    fists.whooshSFX = design.swingSFX;
    fists.whooshProxy = Sounds::Slot("swing");
    if (!design.impactEffect.empty()) fists.impactEffect = EffectTemplate(design.impactEffect);
    std::vector<Ref<GameObject>> points;
    // Positions are relative to the fists' object, and a design without points leaves the fists
    // with none.
    for (const Vec3& at : design.points) points.emplace_back(&hands.AddChild("Knuckles", at));
    fists.collisionPoints = std::move(points);

    auto& equipper = character.Add<Equipper>();
    equipper.playerEquip = isHero;
    equipper.oneHandedPivot = &weaponPivot;
    equipper.shieldPivot = &shieldPivot;
    equipper.fists = &fists;
    equipper.playerAnimator = &animator;
    return equipper;
}

}  // namespace content
