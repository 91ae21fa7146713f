/*
 * Drives one finishing move from a FatalityRun message to FatalityEnd. OnFatalityRun picks up the
 * equipped weapon and starts its timeline; from then on the timeline's markers come back through
 * OnNotify, and Update polls the weapon for a contact that a marker asked for. A set playerWeapon
 * is the sign that a move is running, so the finish clears it and later finish signals do nothing.
 * The run's options are kept for the whole move, because the money factor and the closing video
 * are read near its end. The small components at the bottom look up the weapon through the same
 * context.
 */
#include "game/levels/fatality/quick_time_event_context.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/bindings/camera_target_binding.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/bindings/timeline_binding.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"
#include "game/levels/data/fill_missing.h"
#include "game/levels/fatality/fatality_preset.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/levels/processing/money_on_death.h"
#include "game/rewards/money/money_spawner.h"

// Null until a move has set Character; the timeline clips rely on that null to skip their work.
GameObject* QuickTimeEventContext::CharacterTransform() const {
    PlayerController* hero = Character;
    return hero ? hero->object : nullptr;
}

GameObject* QuickTimeEventContext::EnemyTransform() const {
    PlayerController* enemy = Enemy;
    return enemy ? enemy->object : nullptr;
}

void QuickTimeEventContext::Inject(const Container& container) {
    FillMissing(container, camerasBindings);
    FillMissing(container, enemyStageProcessor);
    FillMissing(container, moneySpawner);
}

void QuickTimeEventContext::Wake() {
    instance = this;
    SetXray(false);
}

// Clears the pointer only if it is still this object, so a context that woke later and took the
// place stays registered.
void QuickTimeEventContext::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void QuickTimeEventContext::Start() {
    GameLevel::Subscribe(this, &QuickTimeEventContext::OnFatalityFail);
    GameLevel::Subscribe(this, &QuickTimeEventContext::OnFatalityRun);
}

void QuickTimeEventContext::SetXray(bool enabled) {
    if (camerasBindings && camerasBindings->xrayCamera) camerasBindings->xrayCamera->SetEnabled(enabled);
}

// Both flags fall together: a gore flag left behind would turn the next plain WaitHit into a gore
// hit.
void QuickTimeEventContext::ClearHitWait() {
    isWaitingHit = false;
    nextHitIsGore = false;
}

void QuickTimeEventContext::OnFatalityRun(const GameMessages::FatalityRun& options) {
    fatalityRunOptions = options;
    const ItemCraft* item = enemyStageProcessor ? enemyStageProcessor->EquippedItem() : nullptr;
    ItemWeapon* weapon = item ? item->object->Get<ItemWeapon>() : nullptr;
    if (!weapon || !weapon->fatalityPreset) {
        // The offer only runs for a weapon with a move; should that change, the enemy still dies.
        RunEnemyDefaultDeath(true);
        // Listeners get FatalityEnd on this path too, though no timeline has run.
        GameLevel::Publish(GameMessages::FatalityEnd{});
        return;
    }
    playerWeapon = weapon;
    StartQuickTimeEvent(*weapon->fatalityPreset);
    SetXray(true);
}

// Needs the Director and both fighters to be present. The fighters and InitialPositon are set
// before Play, because the move's clips read them as soon as they start.
void QuickTimeEventContext::StartQuickTimeEvent(const FatalityPreset& preset) {
    TimelineDirector& director = *Director;
    if (director.IsPlaying()) director.Stop();
    ClearHitWait();  // a contact awaited by the last sequence is not this one's
    currentFatalityPreset = &preset;
    director.SetAsset(preset.playableAsset);
    director.RebuildGraph();
    director.Seek(0);
    Character = PlayerController::player;
    Enemy = PlayerController::enemy;
    if (enemyMark && Enemy) enemyMark->SetPosition(Enemy->object->Position());
    PlayerController& hero = *Character;
    PlayerController& enemy = *Enemy;
    // Each prop starts as a child of the enemy and moves to its named bone with its local pose
    // kept. If the bone is not found, it stays on the enemy's root.
    for (const Template<FatalitySpawnItem>& prop : preset.enemyFatalityItems) {
        FatalitySpawnItem& spawned = prop.Instantiate(enemy.object);
        GameObject* bone = enemy.object->FindChild(spawned.parentBone);
        if (bone) spawned.object->SetParent(bone, Keep::LocalPose);
        spawned.LoadTransforms();
    }
    // The track's clips write the hero's position themselves, so root motion is off until
    // FinishQuickTimeEvent turns it on again. The enemy's collider is switched the other way round
    // for the same span.
    hero.applyRootMotion = false;
    if (enemy.attachedCollider) enemy.attachedCollider->SetEnabled(true);
    InitialPositon = hero.object->Position();
    if (scaleDownEnemies) {
        const float x = enemy.object->WorldScale().x;
        // Dividing the local scale by the world scale brings the enemy to world size 1. With local
        // 1.5 under a parent of 2, the world scale is 3 and the target is 0.5, which the parent
        // doubles to 1. The check on x keeps a zero scale out of the division.
        if (x > 0) Tweens::Scale(enemy.object, enemy.object->LocalScale().x / x, scaleDownTime);
    }
    TimelineDirectorExtensions::AutoBind(director);
    if (camerasBindings)
        for (CameraTargetBindRequester* requester : camerasBindings->cameraTargetBindRequesters)
            if (requester) requester->AutoBind();
    director.Play();
}

void QuickTimeEventContext::WaitHit() { isWaitingHit = true; }

// Only arms the wait; the effect is spawned by Update at the point of the first contact.
void QuickTimeEventContext::WaitGoreHit(const Template<>& effectPrefab) {
    goreHitEffectPrefab = effectPrefab;
    isWaitingHit = true;
    nextHitIsGore = true;
}

void QuickTimeEventContext::GunShoot() {
    if (ItemWeapon* weapon = playerWeapon) weapon->PlayMuzzleflash();
}

// Drops the money but does not end the move, which needs its own finish marker. The search starts
// at the enemy's parent, if there is one, so the MoneyOnDeath may sit beside the enemy as well as
// under it.
void QuickTimeEventContext::FinalHit() {
    PlayerController* enemy = Enemy;
    MoneySpawner* spawner = moneySpawner;
    if (!enemy || !spawner) return;
    GameObject* root = enemy->object->Parent() ? enemy->object->Parent() : enemy->object;
    if (auto* money = root->GetInChildren<MoneyOnDeath>(Search::IncludeInactive))
        spawner->SpawnMoneyFrom(*money, fatalityRunOptions.moneyFactor);
}

// A speed marker that comes when the director has no graph is ignored.
void QuickTimeEventContext::SetQuickTimeEventPlayableSpeed(float speed) {
    if (TimelineDirector* director = Director; director && director->HasGraph()) director->SetSpeed(speed);
}

void QuickTimeEventContext::Update() {
    if (PlayerController* enemy = Enemy; enemy && enemyMark) enemyMark->SetPosition(enemy->object->Position());
    ItemWeapon* weapon = playerWeapon;
    if (!weapon || !isWaitingHit) return;
    // Asked each frame while a wait is armed. The first contact uses up the wait, so one marker
    // yields at most one effect.
    const std::optional<RaycastHit> hit = weapon->CheckCollisionNoDamage(true);
    if (!hit) return;
    if (nextHitIsGore && goreHitEffectPrefab) Destroy(&goreHitEffectPrefab.Instantiate(hit->point), 3);
    ClearHitWait();
}

// A marker can do two things: publish its message token, and then trigger the reaction its signal
// names. A signal that matches no name here causes no reaction, but its token has still gone out.
void QuickTimeEventContext::OnNotify(const SignalEmitter& marker) {
    if (const auto* withMessage = dynamic_cast<const SignalEmitterWithMessage*>(&marker);
        withMessage && withMessage->message)
        GameLevel::Publish(GameMessages::TimelineSignalMessage{.signalMessage = withMessage->message});
    const std::string& signal = marker.signal;
    if (signal == "WaitHit") {
        WaitHit();
    } else if (signal == "WaitGoreHit") {
        // An unknown name falls back just as a missing one does. The map is sorted by key, so with
        // "blood" and "sparks" the fallback is "blood", whatever order they were added in. With no
        // effects at all the contact is still awaited, but nothing is spawned.
        auto found = goreEffects.find(marker.text);
        WaitGoreHit(found != goreEffects.end() ? found->second
                                               : (goreEffects.empty() ? Template<>{} : goreEffects.begin()->second));
    } else if (signal == "GunShoot") {
        GunShoot();
    } else if (signal == "FinalHit") {
        FinalHit();
    } else if (signal == "FinishQuickTimeEvent") {
        FinishQuickTimeEvent();
    } else if (signal == "SetQuickTimeEventPlayableSpeed") {
        SetQuickTimeEventPlayableSpeed(marker.number);
    }
}

// The ordinary death behaviour has to be in place before RunDeath, since the enemy may carry the
// one that offers a finishing move. The current enemy stands in when no move has set Enemy yet.
void QuickTimeEventContext::RunEnemyDefaultDeath(bool force) {
    PlayerController* enemy = Enemy ? Enemy.Get() : PlayerController::enemy.Get();
    if (!enemy) return;
    enemy->SetDeathBehaviour(enemyDefaultDeath);
    enemy->RunDeath();
    if (!force) enemy->deathDamageDirection = Vec3(0);  // a ragdoll pushes later, so with no force
}

void QuickTimeEventContext::FinishQuickTimeEvent() {
    if (!playerWeapon) return;  // a second finish signal, or one after a stop
    // Cleared first, so that a finish signal raised by any of the calls below stops at the check
    // above.
    playerWeapon = nullptr;
    ClearHitWait();
    if (TimelineDirector* director = Director) {
        director->Stop();
        director->SetAsset(nullptr);
    }
    if (PlayerController* hero = Character) hero->applyRootMotion = true;
    RunEnemyDefaultDeath(false);
    if (PlayerController* enemy = Enemy; enemy && enemy->attachedCollider) enemy->attachedCollider->SetEnabled(false);
    GameLevel::Publish(GameMessages::FatalityEnd{});
    OnQteFinished();
    // The video follows the move, so nothing hangs on its result and both callbacks are empty. The
    // player's first finishing move is exempt.
    if (fatalityRunOptions.fatalityType == FatalityTypes::ButtonAdAfterwards && !fatalityRunOptions.isFatalityFirst)
        GameLevel::Publish(GameMessages::RequestRv{
            .SuccessCallback = {}, .ClosedCallback = {}, .Placement = "Fatality ButtonAdAfterwards"});
    SetXray(false);
}

// No timeline ran, so Enemy is taken from the current fight here. A missed tap drops the enemy
// without a push; the other reasons keep the force of the blow.
void QuickTimeEventContext::OnFatalityFail(const GameMessages::FatalityFail& data) {
    Enemy = PlayerController::enemy;
    RunEnemyDefaultDeath(data.fatalityFailReason != GameMessages::FatalityFailReason::UserMiss);
    GameLevel::Publish(GameMessages::FatalityEnd{});
    SetXray(false);
}

// The muzzle position is taken once, on enabling, so the shot's start does not follow the weapon
// afterwards.
void FatalityProjectile::OnEnable() {
    const QuickTimeEventContext* context = QuickTimeEventContext::Instance();
    const ItemWeapon* weapon = context ? context->PlayerWeapon() : nullptr;
    if (weapon && weapon->projectileSpawnPoint) startPos = weapon->projectileSpawnPoint->Position();
}

void FatalityProjectile::Update() {
    if (!end) return;
    const Vec3 path = end->Position() - startPos;
    // The end point is read anew each frame, so the shot homes in on a moving target. From z 0 to
    // z 8, a blend of 0.25 puts it at z 2; values outside 0 to 1 are held at the ends.
    object->SetPosition(startPos + path * Clamp01(blend));
    // A path of almost no length has no direction, and normalizing it would give an invalid
    // rotation.
    if (glm::length(path) > 1e-4f) object->SetRotation(LookRotation(glm::normalize(path)));
}

void PlayerItemLayerChanger::Wake() { GameLevel::Subscribe(this, &PlayerItemLayerChanger::OnSignal); }

// Tokens other than the two configured ones are ignored. OnNotify sends no null token, so a field
// left unset does not match a marker's message.
void PlayerItemLayerChanger::OnSignal(const GameMessages::TimelineSignalMessage& message) {
    int layer = 0;
    if (message.signalMessage == setDefaultLayerMessage) layer = defaultLayer;
    else if (message.signalMessage == setTargetLayerMessage) layer = targetLayer;
    else return;
    // After the finish there is no weapon to move, and nothing to do.
    QuickTimeEventContext* context = quickTimeEvent;
    ItemWeapon* weapon = context ? context->PlayerWeapon() : nullptr;
    if (weapon) weapon->object->SetLayerRecursively(layer);
}
