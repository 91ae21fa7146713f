// The skills tab's showcase: a dummy that walks up to the hero and takes the chosen skill, again and
// again, while the tab is open.
#include <cmath>

#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"

namespace {

// Enough that no skill ever fells it.
constexpr float kDummyHealth = 100000;
constexpr float kKnockAwayDelay = 0.1f;
constexpr float kKnockAwayForce = 15000;
constexpr float kRemoveAfterKnock = 1;

}  // namespace

void AbilitiesScreen::EnableShowcase() {
    runShowcaseTween.Kill();
    if (isShowcaseEnabled) {
        if (!waitEnemyStaying) PlaySkill();
        return;
    }
    PlayerController* hero = playerSkillService ? playerSkillService->player.Get() : nullptr;
    if (!hero) return;
    playerSkillService->OnSkillEnded.Add(this, &AbilitiesScreen::OnShowcaseSkillEnded);
    if (!enemy) SpawnEnemy();
    playerPosition = hero->object->Position();
    hero->applyRootMotion = false;
    isShowcaseEnabled = true;
}

void AbilitiesScreen::SpawnEnemy() {
    if (!enemyShowcasePrefab) return;
    const GameObject& hero = *playerSkillService->player->object;
    Vec3 ahead = hero.Forward();
    ahead.y = 0;
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : Vec3(0, 0, 1);
    // The template's fighter already faces back along the road, towards the hero.
    PlayerController& dummy = enemyShowcasePrefab.Instantiate(hero.Position() + ahead * enemySpawnDistance);
    dummy.SetStartHealth(kDummyHealth);
    enemy = &dummy;
}

void AbilitiesScreen::OnShowcaseSkillEnded() {
    runShowcaseTween.Kill();
    runShowcaseTween = Tweens::DelayedCall(this, skillRepeatInverval, [this] {
        if (isShowcaseEnabled) PlaySkill();
    });
}

void AbilitiesScreen::PlaySkill() {
    playerSkillService->UseCurrentSkill();
    waitEnemyStaying = false;
}

void AbilitiesScreen::Update() {
    PlayerController* dummy = enemy.Get();
    PlayerController* hero = playerSkillService ? playerSkillService->player.Get() : nullptr;
    if (!dummy || !hero) return;
    // The hero holds his ground whatever his casts would carry him.
    const Vec3 at = hero->object->Position();
    hero->object->SetPosition({at.x, at.y, playerPosition.z});
    isEnemyStaying = std::abs(dummy->object->Position().z - playerPosition.z) <= enemyStopDistance;
    GameLevel::Publish(SetEnemyMovement{.isEnemyRun = !isEnemyStaying});
    if (waitEnemyStaying && isEnemyStaying) PlaySkill();
}

void AbilitiesScreen::DisableShowcase() {
    if (!isShowcaseEnabled) return;
    playerSkillService->OnSkillEnded.RemoveAll(this);
    KillEnemy();
    if (PlayerController* hero = playerSkillService->player.Get()) hero->applyRootMotion = true;
    playerSkillService->ResetCurrentSkill();
    isShowcaseEnabled = false;
}

// The dummy drops limp and is knocked away down the road, then cleared.
void AbilitiesScreen::KillEnemy() {
    PlayerController* dummy = enemy.Get();
    enemy = {};
    if (!dummy) return;
    GameObject* root = dummy->object->Parent() ? dummy->object->Parent() : dummy->object;
    Ragdoll* ragdoll = dummy->ragdollPuppet.Get();
    // Out of every fight to come: it hears no more orders and no skill takes it for the enemy.
    dummy->SetEnabled(false);
    if (PlayerController::enemy.Get() == dummy) PlayerController::enemy = {};
    if (ragdoll) ragdoll->Kill(0);
    const Vec3 away = playerSkillService->player ? playerSkillService->player->object->Forward() : Vec3(0, 0, 1);
    Tweens::DelayedCall(root, kKnockAwayDelay, [ragdoll = Ref<Ragdoll>(ragdoll), away, root] {
        if (ragdoll && !ragdoll->Bodies().empty() && ragdoll->Bodies().front())
            ragdoll->Bodies().front()->AddForce(away * kKnockAwayForce);
        Destroy(root, kRemoveAfterKnock);
    });
}

void AbilitiesScreen::OnDestroy() {
    runShowcaseTween.Kill();
    if (PlayerController* dummy = enemy.Get())
        Destroy(dummy->object->Parent() ? dummy->object->Parent() : dummy->object);
}
