/*
 * Subscribes to a weapon's events on waking and turns them into changes of look. Ammunition events
 * are reduced to a pair of old and new states, which the derived class interprets. Equipping
 * starts a delayed swap of renderers, objects and particles.
 */
#include "game/items/weapons/weapon_presentation.h"

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "game/items/weapons/item_weapon.h"

namespace {

void SetShown(const std::vector<Ref<Renderer>>& renderers, bool shown) {
    for (Renderer* renderer : renderers)
        if (renderer) renderer->SetEnabled(shown);
}

}  // namespace

void WeaponShootingAnimation::Wake() {
    if (ItemWeapon* weapon = itemWeapon) weapon->OnAmmoChanged.Add(this, &WeaponShootingAnimation::OnAmmoChanged);
}

void WeaponShootingAnimation::OnAmmoChanged() {
    const bool hasAmmo = itemWeapon->HasAmmo();
    // The old state is stored only after the call, so the handler can tell a reload from a shot.
    OnHasAmmoChanged(oldHasAmmo, hasAmmo);
    oldHasAmmo = hasAmmo;
}

void BallistaShootingAnimation::Start() { ShowLoaded(true); }

void BallistaShootingAnimation::ShowLoaded(bool loaded) {
    SetShown(readyRenderers, loaded);
    SetShown(emptyRenderers, !loaded);
}

void BallistaShootingAnimation::OnHasAmmoChanged(bool wasLoaded, bool isLoaded) {
    if (isLoaded && !wasLoaded) {
        ShowLoaded(true);
        return;
    }
    ShowLoaded(false);
    if (!isLoaded) return;
    // A second shot within the delay restarts it; otherwise the first shot's call would show the
    // bolt too early.
    tween.Kill();
    tween = Tweens::DelayedCall(this, reloadTime, [this] { ShowLoaded(true); });
}

void ItemEquipEffect::Wake() {
    if (ItemWeapon* weapon = itemWeapon) weapon->OnEquipped.Add(this, &ItemEquipEffect::OnItemEquipped);
}

void ItemEquipEffect::OnItemEquipped() {
    // Without triggerOnce, each equipping plays the effect again.
    if (isTriggered && triggerOnce) return;
    isTriggered = true;
    Tweens::DelayedCall(this, delay, [this] {
        SetShown(disableRenderers, false);
        SetShown(enableRenderers, true);
        for (GameObject* part : enableGO)
            if (part) part->SetActive(true);
        if (ParticleSystem* particles = playPartciles) particles->Play();
    });
}
