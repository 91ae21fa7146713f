/*
 * Turns each item of the catalogue into a template that can build its object. BuildItemTemplates
 * only stores a builder in each item's prefab; BuildItem does the work when that template is used.
 * It adds the model, turns and scales it to a tile by its bounds, and then adds the weapon, trail,
 * magnet and medkit parts that the design asks for. ValidateItemTemplates walks the same designs
 * through CheckDesign, which looks names up without building, so a new named part in BuildItem
 * needs a matching lookup there.
 */
#include "content/items/item_templates.h"

#include "content/fatality/fatality_presets.h"
#include "content/fights/fight_templates.h"
#include "engine/base/data.h"
#include "engine/particles/effect.h"
#include "engine/particles/effects.h"
#include "engine/particles/trail.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models.h"
#include "game/core/layers.h"
#include "game/core/sound/sounds.h"
#include "game/fights/effects/damage_effect.h"
#include "game/fights/ranged/particle_damage.h"
#include "game/fights/ranged/raycast_projectile.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_magnet.h"
#include "game/items/weapons/item_medkit.h"
#include "game/items/weapons/item_weapon.h"
#include "game/items/weapons/weapon_presentation.h"

namespace content {
namespace {

// Models face the game's camera with their +x side; on a tile that side must face the board's -z.
constexpr float kModelYaw = 90;
// A long, thin item leans across its tile, as on its icon, to fill it.
constexpr float kLean = -35;
constexpr float kSlender = 2;       // height over width from which an item leans
constexpr float kTileFill = 0.84f;  // of a tile's side, for the longer side of the item

// The yaw turns the model's z extent into the width seen on the tile, so height is compared with
// size.z. At a height of 1, a width of 0.3 leans (1 > 0.6) and a width of 0.6 stands upright (1 <
// 1.2). The floor of 0.01 stands in for the width of a flat model.
Quat LookRotation(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    const bool slender = size.y > kSlender * std::max(size.z, 0.01f);
    // The right-hand factor acts first: the model is turned to face the viewer and then tipped in
    // the plane of the tile. Swapped, the lean would be about the model's own z axis and tip it
    // differently.
    return FromEuler({0, 0, slender ? kLean : 0}) * FromEuler({0, kModelYaw, 0});
}

// Scales and centres the item on a tile a unit wide, as the tile sees it.
void FitToTile(ItemCraft& craft, const Bounds& bounds, Quat look) {
    // Starts inside out, so that the first corner included sets both ends.
    Bounds seen{Vec3(1e9f), Vec3(-1e9f)};
    // The bits of the counter choose the corner: bit 0 takes the far x, bit 1 the far y, bit 2 the
    // far z. Corner 5 is max x, min y, max z. Turning the box and not the vertices may give a
    // slightly larger box than the mesh needs.
    for (int corner = 0; corner < 8; ++corner)
        seen.Include(look * Vec3(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                 corner & 4 ? bounds.max.z : bounds.min.z));
    const Vec3 size = seen.Size();
    // Depth is left out because it points away from the viewer. An item seen as 0.5 by 1.2 gets
    // 0.84 / 1.2 = 0.7 and covers 0.35 by 0.84 of the tile. The floor of 0.01 caps the scale at
    // 84.
    craft.cellScale = kTileFill / std::max({size.x, size.y, 0.01f});
    // The offset applies to the scaled item, so the centre is scaled too: a centre at y = 0.6 with
    // scale 0.7 moves the item down by 0.42.
    craft.tileLocalPosition = -seen.Center() * craft.cellScale;
    craft.scaleInProgression = craft.cellScale;
}

// Where a swing hurts: the points that the model names, else two along its upper end.
std::vector<Vec3> SweptPoints(const WeaponDesign& weapon, const Mesh& mesh) {
    // Points given in the design win over the model's own "hit" point. The last resort uses the
    // bounds: for a box from y = 0 to 1 the points lie at 0.95 and 0.65 on its centre line. All
    // are in the model's space, as they become children of the model's object.
    if (!weapon.points.empty()) return weapon.points;
    if (const auto hit = mesh.FindPoint("hit")) return {*hit};
    const Bounds& b = mesh.bounds;
    const Vec3 centre = b.Center();
    return {{centre.x, b.min.y + 0.95f * b.Size().y, centre.z}, {centre.x, b.min.y + 0.65f * b.Size().y, centre.z}};
}

void AddTrail(ItemCraft& craft, GameObject& look, const Mesh& mesh) {
    const Bounds& b = mesh.bounds;
    const Vec3 centre = b.Center();
    Trail& trail = look.Add<Trail>();
    // The ribbon spans from 45% of the height up to the top, on the centre line of the box. It
    // starts switched off, and the craft component keeps a pointer to it.
    trail.base = {centre.x, b.min.y + 0.45f * b.Size().y, centre.z};
    trail.tip = {centre.x, b.max.y, centre.z};
    trail.emit = false;
    craft.trail = &trail;
}

void SetUpShooting(ItemWeapon& weapon, const WeaponDesign& design, GameObject& look, const Mesh& mesh) {
    // Here the model's "muzzle" point wins and the design's is the fallback, the reverse of the
    // order in SweptPoints.
    GameObject& muzzle = look.AddChild("Muzzle", mesh.FindPoint("muzzle").value_or(design.muzzle));
    weapon.projectileSpawnPoint = &muzzle;
    weapon.muzzleflashEffect = AttachEffect("muzzle_flash", &muzzle, Vec3(0), false);
    weapon.isGun = true;
    weapon.baseAmmoCount = design.ammo;
    weapon.reloadTime = design.reloadTime;
    weapon.noAmmoWeaponType = design.noAmmoWeaponType;
    // The caller lets only guns and streams in, so the other branch means a stream. A gun gets a
    // template for its shots, while a stream is built at once as part of the muzzle.
    if (design.kind == WeaponDesign::Kind::Gun) weapon.projectile = ProjectileTemplate(design.projectile);
    else weapon.particleDamage = &AddParticleStream(muzzle, design.stream);
}

void SetUpLooks(ItemWeapon& weapon, const WeaponDesign& design, GameObject& look, const std::string& model,
                const Mesh& mesh) {
    // The bolt is a model of its own, named after the weapon's with "_bolt" added. CheckDesign
    // builds the same name, so the suffix has to change in both places.
    if (design.ballista) {
        auto& bolt = look.AddChild("Bolt");
        auto& animation = look.Add<BallistaShootingAnimation>();
        animation.itemWeapon = &weapon;
        animation.readyRenderers.emplace_back(&AddModel(bolt, model + "_bolt"));
    }
    if (!design.equipEffect.empty()) {
        auto& extra = look.AddChild("EquipEffect");
        MeshRenderer& shown = AddModel(extra, design.equipEffect);
        // Hidden at first; the effect component lists this renderer among those to enable.
        shown.SetEnabled(false);
        auto& effect = look.Add<ItemEquipEffect>();
        effect.itemWeapon = &weapon;
        effect.enableRenderers.emplace_back(&shown);
        effect.playPartciles = AttachEffect("sparks_electric", &extra, {0, mesh.bounds.max.y, 0}, false);
    }
}

// Needs the model's object already turned by LookRotation, since the rotation in the hand is
// worked out from the inverse of that turn.
void SetUpWeapon(ItemWeapon& weapon, const WeaponDesign& design, GameObject& look, const std::string& model,
                 const Mesh& mesh) {
    using Kind = WeaponDesign::Kind;
    weapon.damageAmount = design.damage;
    weapon.damageType = design.damageType;
    weapon.weaponType = design.weaponType;
    weapon.collisionRadius = design.radius;
    // Both masks are filled because the same template serves the hero and the enemies.
    weapon.playerCollisionMask = LayerBit(Layers::kHero);
    weapon.enemyCollisionMask = LayerBit(Layers::kEnemy);
    weapon.equippedPosition = design.handPosition;
    // The hand's rotation is given for the model itself: undo the turn that shows it on a tile.
    weapon.equippedRotation = ToEuler(FromEuler(design.handRotation) * glm::inverse(look.LocalRotation()));
    weapon.equippedScale = design.handScale;
    weapon.persistent = design.persistent;
    weapon.isShield = design.kind == Kind::Shield;
    weapon.shieldHealthPercentFromOwner = design.shieldShare;
    weapon.hitSFX = design.hitSFX;
    weapon.shootSFX = design.shootSFX;
    weapon.whooshSFX = design.swingSFX;
    weapon.whooshProxy = Sounds::Slot("swing");
    weapon.spellCastChance = design.spellCastChance;
    for (const std::string& spell : design.spells) weapon.spells.push_back(DamageEffectTemplate(spell));
    if (!design.impactEffect.empty()) weapon.impactEffect = EffectTemplate(design.impactEffect);
    if (!design.damageEffect.empty()) weapon.damageEffect = DamageEffectTemplate(design.damageEffect);
    if (!design.fatality.empty()) weapon.fatalityPreset = FatalityPresetNamed(design.fatality);
    if (!design.damageEffectVFX.empty())
        weapon.damageEffectVFX = AttachEffect(design.damageEffectVFX, &look, {0, mesh.bounds.max.y * 0.8f, 0});

    std::vector<Ref<GameObject>> points;
    // A shield ends up with an empty list. The points of other weapons hang on the model's object
    // and so follow its turn and scale.
    if (!weapon.isShield)
        for (const Vec3& at : SweptPoints(design, mesh)) points.emplace_back(&look.AddChild("CollisionPoint", at));
    weapon.collisionPoints = std::move(points);
    if (design.kind == Kind::Gun || design.kind == Kind::Stream) SetUpShooting(weapon, design, look, mesh);
    SetUpLooks(weapon, design, look, model, mesh);
}

// A loose weapon tumbles on this box; it stays off while the item is on the board or in a hand.
void AddLooseCollider(GameObject& look, const Mesh& mesh) {
    auto& box = look.Add<BoxCollider>();
    box.center = mesh.bounds.Center();
    // Each side is at least 0.05: a blade of 0.3 by 1 by 0.01 gets a box of 0.3 by 1 by 0.05.
    box.size = glm::max(mesh.bounds.Size(), Vec3(0.05f));
    box.SetEnabled(false);
}

// The order matters: the model gives the bounds, the bounds give the turn, and both the fit to the
// tile and the weapon's rotation in the hand use that turn.
void BuildItem(GameObject& root, const ItemObject& item, const ItemDesign& design) {
    auto& craft = root.Add<ItemCraft>();
    craft.itemObject = &item;
    GameObject& look = root.AddChild("Model");
    MeshRenderer& renderer = AddModel(look, design.model);
    const Mesh& mesh = *renderer.mesh;
    look.SetLocalRotation(LookRotation(mesh.bounds));
    craft.autoUpgradeRenderers.emplace_back(&renderer);
    FitToTile(craft, mesh.bounds, look.LocalRotation());
    if (design.weapon) {
        auto& weapon = root.Add<ItemWeapon>();
        SetUpWeapon(weapon, *design.weapon, look, design.model, mesh);
        AddLooseCollider(look, mesh);
        if (design.weapon->kind == WeaponDesign::Kind::Melee) AddTrail(craft, look, mesh);
        // The magnet points at the weapon, so the design's magnet flag has no effect on an item
        // without one.
        if (design.magnet) root.Add<ItemMagnet>().itemWeapon = &weapon;
    }
    // A share above 0 is what makes an item a medkit, whether or not it also has a weapon.
    if (design.medkitShare > 0) {
        auto& medkit = root.Add<ItemMedkit>();
        medkit.healthAddPercents = design.medkitShare;
        if (!design.medkitEffect.empty()) medkit.effectPrefab = EffectTemplate(design.medkitEffect);
    }
    // Applied last, when the renderer is listed in the craft and the other parts exist. Items
    // without upgrade levels skip it.
    if (item.itemAutoUpgrade && !item.itemAutoUpgrade->upgradeLevels.empty())
        ItemAutoUpgrade::Apply(craft, item.itemAutoUpgrade->Get(0));
}

// What building the item would look up, looked up without building it: baking every model at start would take
// longer than all the rest of the data. The tests build each one.
void CheckDesign(const ItemDesign& design) {
    const auto checkModel = [](const std::string& model) {
        if (!Models::Has(model)) throw DataError(fmt::format("there is no model \"{}\"", model));
    };
    const auto checkEffect = [](const std::string& effect) {
        // Called for its failure on an unknown name; the result is dropped, as with the template
        // lookups below. An empty name means that the design has no such effect.
        if (!effect.empty()) Effect::Get(effect);
    };
    checkModel(design.model);
    checkEffect(design.medkitEffect);
    if (!design.weapon) return;
    const WeaponDesign& weapon = *design.weapon;
    for (const std::string& spell : weapon.spells) DamageEffectTemplate(spell);
    if (!weapon.damageEffect.empty()) DamageEffectTemplate(weapon.damageEffect);
    if (!weapon.fatality.empty()) FatalityPresetNamed(weapon.fatality);
    checkEffect(weapon.impactEffect);
    checkEffect(weapon.damageEffectVFX);
    if (weapon.kind == WeaponDesign::Kind::Gun) ProjectileTemplate(weapon.projectile);
    if (weapon.kind == WeaponDesign::Kind::Stream) CheckParticleStream(weapon.stream);
    if (weapon.ballista) checkModel(design.model + "_bolt");
    if (!weapon.equipEffect.empty()) checkModel(weapon.equipEffect);
}

}  // namespace

void BuildItemTemplates() {
    ItemCatalog& catalog = ItemCatalog::Get();
    for (ItemObject& item : catalog.items) {
        const ItemDesign& design = catalog.designs.at(item.name);
        // The builder keeps references to the item and its design inside the catalogue, so neither
        // may move or be removed while the template can still be used.
        item.prefab =
            Template<ItemCraft>(item.name, [&item, &design](GameObject& root) { BuildItem(root, item, design); });
    }
}

void ValidateItemTemplates() {
    const ItemCatalog& catalog = ItemCatalog::Get();
    for (const ItemObject& item : catalog.items) {
        try {
            CheckDesign(catalog.designs.at(item.name));
        } catch (const std::exception& error) {
            // Adds the file and the item to the message and stops at the first bad item. An item
            // without a design is reported this way too, because the lookup with at() is inside
            // the try.
            throw DataError(fmt::format("data/items/board_items.json: item {}: {}", item.name, error.what()));
        }
    }
}

}  // namespace content
