// The ends of an enemy stage: the enemy's death, the finishing move, the hero's death and the revive.
#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/tween/tween.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/levels/progress/game_progress_tracking_service.h"

namespace {

using ReviveStatus = GameMessages::PlayerReviveRequest::ReviveRequestStatus;

// The bindings or either camera may be null, and that part is then skipped. The win, the finishing
// move and the hero's death all pass through here before the stage result goes out.
void ToMainCamera(CamerasBindings* bindings) {
    if (!bindings) return;
    if (bindings->mainVirtualCam) bindings->mainVirtualCam->priority = 10;
    if (bindings->fightingVirtualCamera) bindings->fightingVirtualCamera->priority = 0;
}

}  // namespace

// Only the stage's own enemy ends it, once: the menu's showcase fighter, or a corpse hit again, does not.
void EnemyStageProcessor::OnEnemyDeath(const EnemyDeath& message) {
    // enemyDied lets a second death message for the same stage fall through here, so the stage is
    // not ended twice.
    if (!state || state->enemyDied) return;
    // The filter applies only when both sides are known. With no enemy in the state or no object
    // in the message, the death counts as the stage's own. The dead object may be the enemy itself
    // or a parent that contains it.
    if (PlayerController* enemy = state->enemy; enemy && message.gameObject) {
        GameObject* dead = message.gameObject;
        if (dead != enemy->object && !enemy->object->IsInside(dead)) return;
    }
    state->enemyDied = true;
    if (!IsBonus()) GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = false});
    // A finishing move is still to play, so the cameras, the drop and the result are left to
    // OnFatalityEnd.
    if (state->waitFatality) return;
    ToMainCamera(camerasBindings);
    // The position is read now, because half a second later the body may have moved or be gone.
    const Vec3 at = message.gameObject ? message.gameObject->Position() : playerTransform->Position();
    // If 4 is captured here and the state holds 5 when the delay ends, the callback does nothing
    // to the newer stage.
    const int serial = state->serial;
    Tweens::DelayedCall(this, 0.5f, [this, serial, at] {
        if (!state || state->serial != serial) return;  // the level was reset meanwhile
        UnequipPlayerAndDropItemsFrom(at, true, false);
        state->status = EnemyStageStatus::FINISHED;
        FinishProcessing(true);
    });
}

// Has to come before the enemy's death: OnEnemyDeath reads the flag once, and without it schedules
// the ordinary ending.
void EnemyStageProcessor::OnRequestFatality() {
    if (state) state->waitFatality = true;
}

void EnemyStageProcessor::OnFatalityEnd() {
    if (!state) return;
    try {
        state->waitFatality = false;
        // The delayed call gets its own reference and equippedItem is emptied, so the stage can
        // finish now without waiting 1.5 seconds for the weapon to go.
        Ref<ItemCraft> item = equippedItem;
        equippedItem = nullptr;
        // After a finishing move the weapon is spent: it does not go back to the board.
        Tweens::DelayedCall(this, 1.5f, [item] {
            // Null when nothing was equipped or the item was destroyed during the delay.
            ItemCraft* craft = item;
            if (!craft) return;
            if (auto* weapon = craft->object->Get<ItemWeapon>()) weapon->Remove();
            craft->object->SetParent(nullptr);
            Destroy(craft->object);
            GameLevel::Publish(GameMessages::PlayerEquipItemNotification{.item = nullptr});
        });
        if (!IsBonus()) GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = false});
        ToMainCamera(camerasBindings);
        if (PlayerController* enemy = state->enemy) {
            // When the fighter hangs under a parent, the parent goes with it, so no empty holder
            // stays behind. The delay of 3 keeps the body in view for a while after the stage has
            // ended.
            GameObject* body = enemy->object->Parent() ? enemy->object->Parent() : enemy->object;
            Destroy(body, 3);
        }
        state->status = EnemyStageStatus::FINISHED;
        FinishProcessing(true);
    } catch (const std::exception& error) {
        Log::Exception(error, "EnemyStageProcessor::OnFatalityEnd");
    }
}

void EnemyStageProcessor::OnPlayerDeath() {
    if (!state) return;
    GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = false});
    ToMainCamera(camerasBindings);
    const auto& record = trackerService ? trackerService->ProcessingData : nullptr;
    // With the reward already used there is no offer, and the stage fails at once. Without a
    // tracker or a record the offer is still made.
    if (record && record->WasRewardUsed) {
        FinishProcessing(false);
        return;
    }
    const int serial = state->serial;
    // After the offer the stage stays open: its result now depends on the answer that reaches
    // OnReviveRequest.
    Tweens::DelayedCall(this, 0.75f, [this, serial] {
        if (!state || state->serial != serial) return;
        GameLevel::Publish(
            GameMessages::PlayerReviveRequest{.Status = ReviveStatus::OFFERED, .IsFree = !IsFreeReviveUsed()});
    });
}

// Only CANCELED and REQUESTED are acted on. OFFERED and FINISHED_SUCCESSFULLY, which this class
// publishes itself, pass through without effect.
void EnemyStageProcessor::OnReviveRequest(const GameMessages::PlayerReviveRequest& request) {
    if (!state) return;
    if (request.Status == ReviveStatus::CANCELED) {
        FinishProcessing(false);
    } else if (request.Status == ReviveStatus::REQUESTED) {
        // An unused free revive is spent even if the request does not ask for it. Only when it is
        // used and the request is not marked free does a video have to be watched.
        if (request.IsFree || !IsFreeReviveUsed()) {
            Revive();
            SetFreeReviveUsed(true);
        } else {
            Ref<EnemyStageProcessor> self = this;
            const int serial = state->serial;
            // The video may close long after this call, so both callbacks first check that the
            // processor still exists and runs the same stage.
            auto stillRunning = [self, serial] { return self && self->state && self->state->serial == serial; };
            GameLevel::Publish(GameMessages::RequestRv{
                .SuccessCallback =
                    [self, stillRunning] {
                        if (stillRunning()) self->Revive();
                    },
                .ClosedCallback =
                    [self, stillRunning] {
                        if (stillRunning()) self->CancelRevive();
                    },
                .Placement = "REVIVE",
            });
        }
    }
}

void EnemyStageProcessor::Revive() {
    GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = false});
    GameLevel::Publish(
        GameMessages::PlayerReviveRequest{.Status = ReviveStatus::FINISHED_SUCCESSFULLY, .IsFree = false});
    // Checked after publishing, since a listener may have ended or reset the stage.
    if (!state) return;
    // A hero who died with the board open (a burn, say) gets the board back, not an unarmed fight.
    if (state->status == EnemyStageStatus::MERGE || state->status == EnemyStageStatus::APPROACHING_ENEMY)
        SetMergeState(false);
    else StartFight();
}

// Gives no result itself: OnReviveRequest is what turns CANCELED into a failed stage.
void EnemyStageProcessor::CancelRevive() {
    GameLevel::Publish(GameMessages::PlayerReviveRequest{.Status = ReviveStatus::CANCELED, .IsFree = false});
}
