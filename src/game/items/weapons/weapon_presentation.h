// Small parts of a weapon's template that change its look as the weapon acts. They only listen.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class ItemWeapon;
class ParticleSystem;
class Renderer;

// Shows a loaded or an empty weapon as its ammunition changes.
class WeaponShootingAnimation : public Component {
public:
    Ref<ItemWeapon> itemWeapon;

protected:
    // As it is made: an enemy's weapon is mounted in the call that makes it.
    void Wake() override;
    virtual void OnHasAmmoChanged(bool wasLoaded, bool isLoaded) = 0;

private:
    void OnAmmoChanged();

    bool oldHasAmmo = true;
};

// The bolt on the stock: gone for a moment after each shot, and until the reload after the last.
class BallistaShootingAnimation : public WeaponShootingAnimation {
public:
    float reloadTime = 0.3f;  // real seconds it looks empty after a shot
    std::vector<Ref<Renderer>> readyRenderers;
    std::vector<Ref<Renderer>> emptyRenderers;

private:
    void Start() override;
    void OnHasAmmoChanged(bool wasLoaded, bool isLoaded) override;
    void ShowLoaded(bool loaded);

    Tween tween;
};

// Swaps renderers, switches objects on and plays particles a moment after the weapon is equipped.
class ItemEquipEffect : public Component {
public:
    Ref<ItemWeapon> itemWeapon;
    float delay = 0.3f;  // real seconds
    bool triggerOnce = false;
    std::vector<Ref<Renderer>> disableRenderers;
    std::vector<Ref<Renderer>> enableRenderers;
    Ref<ParticleSystem> playPartciles;
    std::vector<Ref<GameObject>> enableGO;

private:
    void Wake() override;
    void OnItemEquipped();

    bool isTriggered = false;
};
