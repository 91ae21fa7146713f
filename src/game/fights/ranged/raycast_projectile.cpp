/*
 * Flies a projectile from where it stands to its opponent in a time fixed at launch, then
 * publishes one damage request. Setup must come first: it picks the target and works out the
 * duration, and Update places the object by the share of that time that has passed and ends in
 * Hit. Once isEnabled is false, Update leaves the object alone while it waits to be destroyed.
 */
#include "game/fights/ranged/raycast_projectile.h"

#include "game/core/game_level.h"
#include "game/core/messages/level_messages.h"
#include "game/fights/character/player_controller.h"

namespace {

// However it fares, a projectile is gone after this long.
constexpr float kLongestLife = 10;

}  // namespace

void RaycastProjectile::Setup(bool firedByPlayer, float damage) {
    isPlayer = firedByPlayer;
    damageAmount = damage;
    target = firedByPlayer ? PlayerController::enemy : PlayerController::player;
    startPos = object->Position();
    if (!target) {
        // Nobody to fly at, as after the last kill of a bonus level.
        isEnabled = false;
        Destroy(object);
        return;
    }
    const Vec3 aim = AimPoint();
    // Measured on the ground plane: 10 metres at the default speed of 5 gives 2 seconds, however
    // far the target moves afterwards.
    duration = glm::distance(Vec2(startPos.x, startPos.z), Vec2(aim.x, aim.z)) / speed;
}

void RaycastProjectile::OnEnable() {
    isEnabled = true;
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this, &RaycastProjectile::OnLevelFinished);
    Destroy(object, kLongestLife);
}

void RaycastProjectile::OnDisable() {
    GameLevel::Unsubscribe<GameMessages::LevelProcessingFinished>(this, &RaycastProjectile::OnLevelFinished);
}

void RaycastProjectile::OnLevelFinished() {
    isEnabled = false;
    Destroy(object, 0.01f);
}

Vec3 RaycastProjectile::AimPoint() const {
    // Without a chest bone the position of the controller's own object serves instead.
    const GameObject* chest = target->chestBone ? target->chestBone.Get() : target->object;
    const Vec3 chestPosition = chest->Position();
    return {chestPosition.x, startPos.y, chestPosition.z};
}

void RaycastProjectile::Update() {
    if (!isEnabled) return;
    if (!target) {
        isEnabled = false;
        Destroy(object);
        return;
    }
    elapsedTime += Time::Delta();
    // A zero duration, with the target straight above or below the start, counts as arrived and
    // avoids dividing by zero.
    const float t = duration > 0 ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
    // Blends from the fixed start to the target's present place, so the path bends after a moving
    // target and t = 1 lands on it.
    object->SetPosition(startPos + t * (AimPoint() - startPos));
    if (elapsedTime >= duration) Hit();
}

void RaycastProjectile::Hit() {
    PlayerController* shooter = isPlayer ? PlayerController::player.Get() : PlayerController::enemy.Get();
    PlayerController* victim = isPlayer ? PlayerController::enemy.Get() : PlayerController::player.Get();
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = shooter,
                                                   .Receiver = victim,
                                                   .Amount = damageAmount,
                                                   .Type = DamageType::Default,
                                                   .ForceFactor = 1,
                                                   .IgnoreBlock = DamageIgnoreBlock,
                                                   .Point = object->Position(),
                                                   .damageEffectPrefab = damageEffect,
                                                   .spells = spells,
                                                   .spellCastChance = SpellCastChance,
                                                   .impactEffect = explosionVFX});
    Destroy(object);
    isEnabled = false;
}
