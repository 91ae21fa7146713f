/*
 * Turns game messages into the entrance and exit of one side's health bars, and into the flash and
 * particles of a hit. Show and Hide check a shared flag first, so a repeated message does not
 * replay a sequence. The bars choose their movement message in Start, so their side must be set
 * before then.
 */
#include "game/ui/hud/hud_feedback.h"

#include "engine/ui/clip_player.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/levels/data/level_data.h"

void HealthBarFeedback::Start() {
    if (isEnemy) {
        GameLevel::Subscribe<SetEnemyMovement>(this,
                                               [this](const SetEnemyMovement& move) { OnMovement(move.isEnemyRun); });
    } else {
        GameLevel::Subscribe<SetPlayerMovement>(this,
                                                [this](const SetPlayerMovement& move) { OnMovement(move.isMoving); });
    }
    GameLevel::Subscribe<EnemyDeath>(this, [this] { OnEnemyDeath(); });
    GameLevel::Subscribe(this, &HealthBarFeedback::OnLevelStarted);
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this, [this] { Hide(); });
}

void HealthBarFeedback::Show() {
    if (isShowed) return;
    showFeedback->Play();
    isShowed = true;
}

void HealthBarFeedback::Hide() {
    if (!isShowed) return;
    hideFeedback->Play();
    isShowed = false;
}

// The fighters stop to fight: the bars come.
void HealthBarFeedback::OnMovement(bool running) {
    // Running again does not hide the bars; an enemy's death or the level's end does.
    if (!running) Show();
}

// On a bonus level the hero meets one enemy after another, and keeps the bar throughout.
void HealthBarFeedback::OnEnemyDeath() {
    if (!isEnemy && isBonusLevel) return;
    Hide();
}

void HealthBarFeedback::OnLevelStarted(const GameMessages::LevelStartedNotification& message) {
    // The flag is set anew at each level's start, and a message without level data counts as an
    // ordinary level.
    isBonusLevel = message.Data && message.Data->LevelType == LevelData::LevelTypes::BONUS;
}

void DamageFeedback::Start() { GameLevel::Subscribe(this, &DamageFeedback::OnDamage); }

void DamageFeedback::OnDamage(const GameMessages::DamageResult& result) {
    // A hit without a receiver counts as not on the hero, so the enemy side reacts to it.
    const bool onHero = result.Receiver && result.Receiver == PlayerController::player;
    // Equal values mean the hit belongs to the other side: a hit on the hero passes only where
    // isEnemy is false.
    if (onHero == isEnemy) return;
    // The flag is tested as a bit, so background damage is skipped whatever other flags come with
    // it.
    if ((static_cast<int>(result.Flags) & static_cast<int>(DamageFlags::Background)) != 0) return;
    if (feedback) feedback->Play();
    if (damageParticles) {
        GameObject& burst = damageParticles.Instantiate(result.Point, Quat(glm::radians(damageParticlesRotation)));
        Destroy(&burst, 3);
    }
}
