// The health bars' entrance and exit as the fighters stop to fight and the fight ends, and the flash
// and burst of a hit.
#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class EffectSequence;

namespace GameMessages {
struct LevelStartedNotification;
struct DamageResult;
}  // namespace GameMessages

// One side's bars share a root; the sequences move that.
class HealthBarFeedback : public Component {
public:
    Ref<EffectSequence> showFeedback, hideFeedback;
    bool isEnemy = false;

    void Show();
    void Hide();
    bool IsShowed() const { return isShowed; }

private:
    void Start() override;
    void OnMovement(bool running);
    void OnEnemyDeath();
    void OnLevelStarted(const GameMessages::LevelStartedNotification& message);

    bool isBonusLevel = false;
    bool isShowed = false;
};

class DamageFeedback : public Component {
public:
    Ref<EffectSequence> feedback;
    bool isEnemy = false;  // reacts to hits on enemies instead of the hero
    Template<> damageParticles;
    Vec3 damageParticlesRotation{0};  // degrees

private:
    void Start() override;
    void OnDamage(const GameMessages::DamageResult& result);
};
