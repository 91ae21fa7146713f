/*
 * Clones the tactic asset in Start, ties its attack and block events to the controller and updates
 * it while isRun holds. A fight's start sets isRun after enableDelay, while its end or the enemy's
 * death clears it at once.
 */
#include "game/fights/tactics/player_ai.h"

#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/fights/character/player_controller.h"

void PlayerAI::OnEnable() {
    GameLevel::Subscribe(this, &PlayerAI::OnFightingStateChange);
    // There is no tactic before Start has made one.
    if (!tactic) return;
    // Whatever the fight did while this was off, under an ice prison say, it follows it now.
    if (playerController && playerController->IsFighting()) {
        EnableAI();
    } else {
        isRun = false;
        tactic->OnEnableAI();
    }
}

void PlayerAI::Start() {
    if (!enemyBehaviour) return;
    tactic = enemyBehaviour->Clone();
    // Init comes before the handlers below, so an event fired during it does not reach the
    // controller through them.
    tactic->Init(*playerController);
    tactic->OnAttack.Add(this, [this] {
        if (playerController && playerController->IsAlive()) playerController->OnAttack();
    });
    tactic->OnBlock.Add(this, [this](bool blocking) {
        if (playerController && playerController->IsAlive()) playerController->OnBlock(blocking);
    });
    playerController->OnDeath.Add(this, [this] { isRun = false; });
}

void PlayerAI::OnFightingStateChange(GameMessages::FightingStateChange change) {
    if (change.IsFighting) Tweens::DelayedCallInGameTime(this, enableDelay, [this] { EnableAI(); });
    else isRun = false;
}

void PlayerAI::EnableAI() {
    isRun = true;
    if (tactic) tactic->OnEnableAI();
}

void PlayerAI::Update() {
    if (isRun && tactic) tactic->Update();
}

void PlayerAI::OnDisable() {
    if (tactic) tactic->OnDisableAI();
    GameLevel::Unsubscribe(this, &PlayerAI::OnFightingStateChange);
    // Lowers a block that the tactic may have left up.
    if (playerController && playerController->IsAlive()) playerController->OnBlock(false);
}

void PlayerAI::OnDestroy() {
    if (!tactic) return;
    // Handlers go before the teardown, which may itself fire events, as the guard's does with
    // Block(false).
    tactic->OnAttack.RemoveAll(this);
    tactic->OnBlock.RemoveAll(this);
    tactic->DestroyBehaviour();
    tactic.reset();
}
