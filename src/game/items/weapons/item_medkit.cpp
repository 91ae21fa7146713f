/*
 * Heals the character beside the animator by a share of maximum health, 50 of 100 at the default
 * 0.5, then destroys the medkit.
 */
#include "game/items/weapons/item_medkit.h"

#include "engine/animation/animator.h"
#include "game/fights/character/player_controller.h"

namespace {

constexpr float kEffectLife = 3;

}  // namespace

void ItemMedkit::Equip(Animator* playerAnimator) {
    // Without an animator the medkit is not used up.
    if (!playerAnimator) return;
    if (PlayerController* patient = playerAnimator->object->Get<PlayerController>())
        patient->Heal(patient->MaxHealth() * healthAddPercents);
    if (effectPrefab) Destroy(&effectPrefab.Instantiate(playerAnimator->object), kEffectLife);
    Destroy(object);
}
