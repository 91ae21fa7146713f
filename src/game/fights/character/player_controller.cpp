/*
 * Runs a fighter's life from waking to respawn and ties it to its animator and to the level's
 * message bus. Wake prepares the statistics, fills health and hooks the animator, OnEnable
 * subscribes to messages, and Start gives the fighter its own copy of the death behaviour. Attack
 * states reported by the animator are counted here before they reach the methods that open and
 * close damage windows. Refill changes health and armour silently, so its callers publish the new
 * values themselves.
 */
#include "game/fights/character/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/game_level.h"
#include "game/core/messages/economy_messages.h"
#include "game/core/messages/level_messages.h"
#include "game/fights/character/state_events.h"
#include "game/fights/deaths/player_death_behaviour.h"

void PlayerController::Wake() {
    // The animator's own starting values are taken over, so the flags that OnAttack tests agree
    // with what is shown.
    isFlying = playerAnimator->GetBool(names.flyingBoolean);
    isStunned = playerAnimator->GetBool(names.stunnedBoolean);
    // Comes before Refill, which reads StartHealthMultiplier and StartArmor to work out the full
    // amounts.
    SetUpStatistics();
    Refill();
    ListenToAnimator();
    playerAnimator->SetBool(names.isEnemyBoolean, isEnemy);
    playerAnimator->OnRootMotion.Add(this, &PlayerController::OnRootMotion);
    playerAnimator->OnClipEvent.Add(this, [this](const std::string& event) {
        if (event == "Shoot") Shoot();
    });
}

void PlayerController::SetUpStatistics() {
    StartHealthMultiplier.AddModifier(this, 1);
    OutDamageMultiplier.AddModifier(this, 1);
    OutDamagePerksMultiplier.AddModifier(this, 1);
    // Sets the upper bound only; a statistic that needs a certain lower one sets minValue itself,
    // as Timescale does below.
    const auto clampAbove = [](StackableFloat& statistic, float maximum) {
        statistic.clampValue = true;
        statistic.maxValue = maximum;
    };
    clampAbove(OutDamagePerksMultiplier, maxOutDamagePerksMultiplier);
    clampAbove(EvadeChance, maxEvadeChance);
    clampAbove(CritChance, maxCriticalChance);
    clampAbove(CritStrength, maxCriticalStrength);
    clampAbove(AttacksSpeed, maxAttackSpeed);
    clampAbove(AccuracyChance, maxAccuracyChance);
    // The tuned chance and strength go in as modifiers like those of the perks, so the limits set
    // above hold for the total.
    CritChance.AddModifier(this, criticalChance);
    CritStrength.AddModifier(this, criticalStrength);
    // Added before the first modifier, so the listener is there for every later change. The
    // statistic is an extra on top of normal speed: 0 plays at 1, and the default limit of 2 plays
    // at 3.
    AttacksSpeed.OnValueChanged.Add(
        this, [this](float speed) { playerAnimator->SetFloat(names.attackSpeedParameter, 1 + speed); });
    AttacksSpeed.AddModifier(this, 0);
    // Keeps the animator's speed between 0, a standstill, and 10.
    clampAbove(Timescale, 10);
    Timescale.minValue = 0;
    Timescale.OnValueChanged.Add(this, [this](float scale) { playerAnimator->speed = scale; });
    Timescale.AddModifier(this, 1);
}

void PlayerController::ListenToAnimator() {
    for (StateEvents* events : playerAnimator->GetBehaviours<StateEvents>()) {
        if (events->stateTag == names.criticalStateTag) {
            events->OnStateEnterEvent.Add(this, [this](const AnimatorStateInfo& state) {
                // Counted before the handler runs, because the handler may return early outside a
                // fight. The exit will count down either way, so the two stay balanced.
                ++attackStateRuns[state.pathHash];
                OnCritStateEnter(state);
            });
            events->OnStateExitEvent.Add(this, [this](const AnimatorStateInfo& state) {
                // EndsLastRun must stay first in the condition: it also counts the run down.
                // Behind the hash test it would be skipped for states without an open window, and
                // their counts would never return to zero.
                if (EndsLastRun(state) && state.pathHash == static_cast<int>(currentCritAttackState)) CloseCritWindow();
            });
        } else if (events->stateTag == names.attackStateTag) {
            events->OnStateEnterEvent.Add(this, [this](const AnimatorStateInfo& state) {
                ++attackStateRuns[state.pathHash];
                OnAttackStateEnter(state);
            });
            events->OnStateExitEvent.Add(this, [this](const AnimatorStateInfo& state) {
                if (EndsLastRun(state) && state.pathHash == static_cast<int>(currentAttackState)) CloseAttackWindow();
            });
        } else if (events->stateTag == names.castStateTag) {
            events->OnStateEnterEvent.Add(this, [this] { isCastingState = true; });
            events->OnStateExitEvent.Add(this, [this] { isCastingState = false; });
        }
    }
}

// Counts one run of the state down and tells whether it was the last. A state entered twice stands
// at 2: the first exit leaves 1 and returns false, the second reaches 0, drops the entry and
// returns true. An exit without a counted enter is taken as the last.
bool PlayerController::EndsLastRun(const AnimatorStateInfo& state) {
    const auto runs = attackStateRuns.find(state.pathHash);
    if (runs == attackStateRuns.end()) return true;
    if (--runs->second > 0) return false;
    attackStateRuns.erase(runs);
    return true;
}

void PlayerController::OnEnable() {
    (isEnemy ? enemy : player) = this;
    // Serves as the owner of the subscriptions below. OnDisable destroys it, and enabling again
    // starts with a new one.
    subscriptions = std::make_unique<Object>();
    Object* owner = subscriptions.get();
    MessageBus& bus = GameLevel::MessagesBus();
    bus.Subscribe<GameMessages::GameResetedNotification>(owner, [this] { OnReset(); });
    bus.Subscribe<GameMessages::PlayerReviveRequest>(
        owner, [this](const GameMessages::PlayerReviveRequest& request) { OnReviveRequest(request); });
    if (isEnemy) {
        bus.Subscribe<SetEnemyMovement>(owner, [this](const SetEnemyMovement& move) { OnRun(move.isEnemyRun); });
        // The message reaches every enabled enemy; OnEnemySetWeaponType picks out its own by the
        // owner.
        bus.Subscribe<EnemySetWeaponType>(owner,
                                          [this](const EnemySetWeaponType& setup) { OnEnemySetWeaponType(setup); });
    } else {
        bus.Subscribe<SetPlayerMovement>(owner, [this](const SetPlayerMovement& move) { OnRun(move.isMoving); });
        bus.Subscribe<PlayerInputAttack>(owner, [this] { OnAttack(); });
        bus.Subscribe<PlayerInputBlock>(owner, [this](const PlayerInputBlock& block) { OnBlock(block.isBlock); });
        bus.Subscribe<PlayerSetWeaponType>(owner,
                                           [this](const PlayerSetWeaponType& setup) { OnPlayerSetWeaponType(setup); });
        bus.Subscribe<GameMessages::LevelStartedNotification>(owner, [this] { OnLevelStarted(); });
        SubscribeToProgress(*owner);
    }
    bus.Subscribe<GameMessages::FightingStateChange>(
        owner, [this](const GameMessages::FightingStateChange& change) { OnFightingStateChange(change); });
    // An enemy subscribes to progress after FightingStateChange and the hero before it. Merging
    // the two calls would change that order for one side.
    if (isEnemy) SubscribeToProgress(*owner);
    if (!isEnemy) bus.Subscribe<GameMessages::PlayerUpgraded>(owner, [this] { OnUpgraded(); });
    PublishHealth();
}

void PlayerController::Start() {
    if (!isEnemy) GameLevel::Publish(GameMessages::CharacterSpawned{.Character = this});
    // Always a fresh copy: one made before this frame, by the enemy builder say, is dropped.
    const PlayerDeathBehaviour* asset = std::exchange(playerDeathBehaviour, nullptr);
    // The exchange above has emptied the field, so a non-null asset passes the equality test in
    // SetDeathBehaviour and is cloned again.
    SetDeathBehaviour(asset);
}

void PlayerController::Refill() {
    Health = MaxHealth();
    Armor = StartArmor.Value();
}

void PlayerController::PublishHealth() {
    GameLevel::Publish(CharacterHealthChanged{.Character = this,
                                              .StartAmount = MaxHealth(),
                                              .CurrentAmount = Health,
                                              .StartArmor = StartArmor.Value(),
                                              .CurrentArmor = Armor});
}

// Health and armour go back to full, so damage already taken is forgotten.
void PlayerController::SetStartHealth(float amount) {
    startHealth = amount;
    Refill();
    PublishHealth();
}

// Armour is set back to its full amount while health stays as it is.
void PlayerController::UpdateArmor() {
    Armor = StartArmor.Value();
    PublishHealth();
}

void PlayerController::SetDeathBehaviour(const PlayerDeathBehaviour* behaviour) {
    // Setting the same asset again keeps the present copy, with whatever state it has gathered.
    if (behaviour == playerDeathBehaviour) return;
    playerDeathBehaviour = behaviour;
    playerDeathBehaviourInstance = behaviour ? behaviour->Clone() : nullptr;
    // Init comes after the copy is stored, so the fighter already holds it if Init looks back.
    if (playerDeathBehaviourInstance) playerDeathBehaviourInstance->Init(*this);
}

// A death that asks for the finishing move may be given another death before it returns (the move is
// refused at once): the running copy is kept alive until then.
void PlayerController::RunDeath() {
    const std::shared_ptr<PlayerDeathBehaviour> running = playerDeathBehaviourInstance;
    if (running) running->RunDeath();
}

void PlayerController::OnLevelStarted() {
    // An upgrade trigger that no transition has used yet would otherwise still fire after the
    // level has started.
    playerAnimator->ResetTrigger(names.upgradedTrigger);
    playerAnimator->SetBool(names.waitFightBoolean, false);
    Refill();
    PublishHealth();
}

void PlayerController::OnReset() {
    playerAnimator->SetBool(names.victoryBoolean, false);
    playerAnimator->SetBool(names.waitFightBoolean, true);
    // The parent goes with the enemy, since the fighter may be only one part of the character
    // under it. The hero is kept and used again.
    if (isEnemy) Destroy(object->Parent() ? object->Parent() : object, 0.01f);
    else Respawn();
}

void PlayerController::OnReviveRequest(const GameMessages::PlayerReviveRequest& request) {
    // Other stages of the revive request change nothing here.
    if (request.Status != GameMessages::PlayerReviveRequest::ReviveRequestStatus::FINISHED_SUCCESSFULLY) return;
    // The enemy only ends its victory pose and keeps the health it has left; the hero is the one
    // refilled.
    if (isEnemy) playerAnimator->SetBool(names.victoryBoolean, false);
    else Respawn();
}

void PlayerController::Respawn() {
    if (attachedCollider) attachedCollider->SetEnabled(true);
    // A death that cannot be undone throws here, before anything is refilled.
    if (playerDeathBehaviourInstance) playerDeathBehaviourInstance->Revive();
    // Until this point the attack states open no window and Shoot does nothing, so a fighter whose
    // Revive threw stays sealed.
    windowsSealed = false;
    Refill();
    PublishHealth();
}

void PlayerController::OnUpgraded() {
    playerAnimator->ResetTrigger(names.upgradedTrigger);
    playerAnimator->SetTrigger(names.upgradedTrigger);
}
