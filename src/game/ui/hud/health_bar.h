// The bar over a fighter's head: health, the health that trails behind a hit, armour, and for the
// hero holding a gun the shots left and the reload countdown. It follows the head on screen and
// removes itself once its fighter has fallen as an enemy or is gone.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

class AlphaGroup;
class Image;
class ItemWeapon;
class Label;
class PlayerController;
struct CharacterHealthChanged;

namespace GameMessages {
struct PlayerEquipItemNotification;
}

class HealthBar : public Component {
public:
    Vec3 offset{0, 0.5f, 0};  // from the head, in world metres
    // How far the bar leans away from the opponent, in metres, so that two bars stay apart when the
    // fighters stand close.
    float apart = 0.4f;
    float edgeMargin = 12;  // layout units kept between the bar and the screen's side
    // The bar stands beside each active child of this, on the side of the screen's middle: the offers at the
    // screen's side never hide a fighter's health.
    Ref<GameObject> keepClearOf;
    Ref<UiRect> rect;
    Ref<AlphaGroup> group;
    Ref<Image> image, softImage, imageArmor;
    Ref<Label> text;
    float softProgressDelay = 0.35f;
    float softProgressDuration = 0.4f;
    Ref<GameObject> ammo;
    Ref<Label> ammoText;
    Ref<GameObject> reloadingIcon;
    Ref<Label> reloadingTimeText;

    void Initialize(PlayerController* target);
    void SetHealth(float health, float startHealth, float armor, float startArmor);
    void UpdateAmmo(bool show);

    PlayerController* Target() const { return target; }
    ItemWeapon* CurrentWeapon() const { return currentWeapon; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnHealthChanged(const CharacterHealthChanged& change);
    void OnEquip(const GameMessages::PlayerEquipItemNotification& message);
    void ForgetWeapon();
    void Remove();
    // Gone, or an enemy that has fallen.
    bool TargetHasFallen() const;
    // The bar's x in its parent, moved off whatever it must keep clear of. Rects in the parent's units.
    float StepAside(Vec2 point, const Rect& own, const Rect& area) const;

    Ref<UiRect> parentRect;
    // Both may be destroyed at any time: after a lost level the fight tears down its fighters and
    // their weapons without a word to the bars.
    Ref<PlayerController> target;
    Ref<ItemWeapon> currentWeapon;
    bool hasTarget = false;
    bool targetIsEnemy = false;  // kept from Initialize, as the fighter may be gone when it is asked
    bool targetIsDead = false;
    double reloadedTime = 0;
    Tween lastTween;
};
