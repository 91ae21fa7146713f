/*
 * Drives one fighter's bar: its fills and number, the hero's ammo panel and its place on screen.
 * Initialize ties it to a fighter and subscribes; health then comes as messages filtered to that
 * fighter, and equip messages make the hero's bar listen to the weapon in hand. LateUpdate places
 * the bar, notices the fall and starts the fade that ends in Remove. OnDestroy lets go of the
 * equip messages and the weapon.
 */
#include "game/ui/hud/health_bar.h"

#include <algorithm>

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/utilities/text_utilities.h"
#include "game/fights/character/player_controller.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"
#include "game/ui/layout/canvas_utilities.h"

void HealthBar::Initialize(PlayerController* newTarget) {
    if (hasTarget) Log::Error("Double initialization for healthbar.");
    target = newTarget;
    hasTarget = true;
    targetIsEnemy = newTarget->isEnemy;
    parentRect = rect->ParentRect();
    ammo->SetActive(false);
    GameLevel::Subscribe(this, &HealthBar::OnHealthChanged);
    GameLevel::Subscribe(this, &HealthBar::OnEquip);
    // The maximum is passed as both current and starting health, so the bar opens full; armour is
    // shown against its starting value.
    SetHealth(newTarget->MaxHealth(), newTarget->MaxHealth(), newTarget->Armor, newTarget->StartArmor.Value());
}

// A starting value of zero gives an empty fill instead of a division by zero. The number is
// rounded up, so 0.2 health still reads 1 and 0 appears only when nothing is left.
void HealthBar::SetHealth(float health, float startHealth, float armor, float startArmor) {
    const float fill = startHealth > 0 ? health / startHealth : 0;
    image->fillAmount = fill;
    imageArmor->fillAmount = startArmor > 0 ? armor / startArmor : 0;
    // While there is armour, the number is the armour's.
    const float shown = health < 0 ? 0 : (armor > 0 ? armor : health);
    text->text = fmt::format("{}", static_cast<int>(std::ceil(shown)));

    // The earlier tween has to stop first, or two of them would pull the soft fill towards
    // different values.
    lastTween.Kill();
    lastTween = Tweens::Fill(softImage, fill, softProgressDuration);
    // Only a loss waits, leaving the lost part visible for a moment; a gain starts moving at once.
    if (fill < softImage->fillAmount) lastTween.SetDelay(softProgressDelay);
}

void HealthBar::OnHealthChanged(const CharacterHealthChanged& change) {
    // The null test matters once the fighter is gone: a message without a character would
    // otherwise match the empty target.
    if (change.Character && change.Character == target)
        SetHealth(change.CurrentAmount, change.StartAmount, change.CurrentArmor, change.StartArmor);
}

void HealthBar::OnEquip(const GameMessages::PlayerEquipItemNotification& message) {
    if (targetIsEnemy) return;
    // The old weapon is released before the new one is looked up, so its shots no longer reach the
    // panel even when the new item is no weapon.
    ForgetWeapon();
    ItemWeapon* weapon = message.item ? message.item->object->Get<ItemWeapon>() : nullptr;
    if (!weapon) return UpdateAmmo(false);
    currentWeapon = weapon;
    weapon->OnAmmoChanged.Add(this, [this] { UpdateAmmo(true); });
    // The value is a moment on the clock, not a duration: LateUpdate subtracts the current time
    // from it to get the countdown.
    weapon->OnReloading.Add(this, [this](double time) { reloadedTime = time; });
    UpdateAmmo(weapon->isGun);
}

void HealthBar::ForgetWeapon() {
    if (ItemWeapon* weapon = currentWeapon) {
        weapon->OnAmmoChanged.RemoveAll(this);
        weapon->OnReloading.RemoveAll(this);
    }
    currentWeapon = nullptr;
}

void HealthBar::UpdateAmmo(bool show) {
    ItemWeapon* weapon = currentWeapon;
    if (!show || !weapon) return ammo->SetActive(false);
    ammo->SetActive(true);
    // With 6 rounds and 4 used, 2 is shown; the reload icon appears at exactly 0.
    const int left = weapon->baseAmmoCount - weapon->ammoUsedCount;
    reloadingIcon->SetActive(left == 0);
    ammoText->text = fmt::format("{}", left);
}

bool HealthBar::TargetHasFallen() const {
    const PlayerController* fighter = target;
    return !fighter || (targetIsEnemy && !fighter->IsAlive());
}

void HealthBar::LateUpdate() {
    // The order counts: lean away in the world, project, fit to the screen's sides, then step
    // aside. With the fighter gone the bar keeps its last place while it fades.
    if (const PlayerController* fighter = target) {
        const GameObject* head = fighter->head ? fighter->head.Get() : fighter->object;
        Vec3 above = head->Position() + offset;
        if (const PlayerController* opponent = fighter->Opponent()) {
            // Height is dropped so that the lean stays level, and the length test avoids
            // normalising a zero vector when both stand on one spot.
            Vec3 away = fighter->object->Position() - opponent->object->Position();
            away.y = 0;
            if (glm::length(away) > 1e-3f) above += glm::normalize(away) * apart;
        }
        Vec2 point = CanvasUtilities::WorldToPointInOverlayRectangle(*parentRect, above);
        // A fighter knocked back towards the edge keeps its whole bar in view; one out of view, as the
        // hero is while the camera looks at a chest, takes his bar along with him.
        const Rect area = parentRect->LocalRect();
        const Rect own = rect->LocalRect();
        const bool inView = point.x >= area.min.x && point.x <= area.max.x;
        // With an area from -500 to 500, a bar from -80 to 80 and a margin of 12, x is held within
        // -408 and 408. The width test keeps the lower limit below the upper, which the clamp
        // requires. A point out of view at -510 is pushed to -580, where the bar's right end just
        // meets the side.
        if (inView && area.Size().x > own.Size().x + 2 * edgeMargin)
            point.x = std::clamp(point.x, area.min.x - own.min.x + edgeMargin, area.max.x - own.max.x - edgeMargin);
        else if (!inView)  // wholly, so that no part of it hangs at the screen's edge
            point.x = point.x < area.min.x ? std::min(point.x, area.min.x - own.max.x)
                                           : std::max(point.x, area.max.x - own.min.x);
        point.x = StepAside(point, own, area);
        rect->SetAnchoredPosition(point);
    }
    // The flag lets the fade start once, though this test runs again in the following frames.
    if (!targetIsDead && TargetHasFallen()) {
        targetIsDead = true;
        Tweens::Fade(group, 0, 0.5f).SetDelay(0.5f).OnComplete(this, [this] { Remove(); });
    }
    if (reloadingTimeText->object->IsActiveInHierarchy())
        reloadingTimeText->text = TextUtilities::GetSecondsLeft(reloadedTime - Time::Now());
}

// Children are taken in order and each test uses the x already moved by those before it. Only x
// changes, and the result is not fitted to the screen again.
float HealthBar::StepAside(Vec2 point, const Rect& own, const Rect& area) const {
    const GameObject* column = keepClearOf;
    if (!column || !column->IsActiveInHierarchy()) return point.x;
    for (const GameObject* child : column->Children()) {
        const UiRect* other = child->IsActiveInHierarchy() ? child->Get<UiRect>() : nullptr;
        if (!other) continue;
        const Rect world = other->WorldRect();
        const Vec2 a = parentRect->ScreenToLocal(world.min), b = parentRect->ScreenToLocal(world.max);
        // The corners are sorted again after the conversion, so the overlap test gets a proper
        // minimum and maximum.
        const Rect clear{glm::min(a, b), glm::max(a, b)};
        if (!Rect{point + own.min, point + own.max}.Overlaps(clear)) continue;
        // With the area centred on 0, a child from 350 to 480, a bar from -80 to 80 and a margin
        // of 12, x becomes 258 and the bar ends at 338.
        point.x = clear.Center().x > area.Center().x ? clear.min.x - own.max.x - edgeMargin
                                                     : clear.max.x - own.min.x + edgeMargin;
    }
    return point.x;
}

// A bar switched off after its fighter fell is removed at once, without the rest of its fade.
void HealthBar::OnDisable() {
    lastTween.Kill();
    if (TargetHasFallen()) Remove();
}

void HealthBar::Remove() {
    GameLevel::Unsubscribe(this, &HealthBar::OnHealthChanged);
    Destroy(object);
}

void HealthBar::OnDestroy() {
    GameLevel::Unsubscribe(this, &HealthBar::OnEquip);
    ForgetWeapon();
}
