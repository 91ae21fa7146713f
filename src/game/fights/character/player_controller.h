// Every fighter, hero or enemy. It turns requests into animation, turns the animator's attack states
// into damage windows for the weapon, and owns health, armour and the statistics that perks change.
// The hero stands at the smaller z and faces +z.
//
// The bodies are split by topic: player_controller.cpp (life cycle and statistics),
// player_controller_attacks.cpp (movement, attacks, block), player_controller_damage.cpp and
// player_controller_progress.cpp (the level's end and the upgrades).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/messages/fight_messages.h"
#include "game/core/stackable_value.h"
#include "game/fights/character/character_tuning.h"

class Animator;
class Collider;
class DamageChancer;
class DamageProcessor;
class PlayerDeathBehaviour;
class PlayerTweener;
class Ragdoll;
class RigidBody;
class UpgradableValue;
struct AnimatorStateInfo;

namespace GameMessages {
struct LevelProcessingFinished;
struct PlayerCharacteristicsUpdate;
}  // namespace GameMessages

class PlayerController : public Component, public CharacterTuning {
public:
    // The hero, and the enemy that was enabled last, which may be a corpse or the showcase dummy.
    static inline Ref<PlayerController> player;
    static inline Ref<PlayerController> enemy;

    // Set by the template.
    bool isEnemy = false;
    Ref<Animator> playerAnimator;
    Ref<PlayerTweener> playerTweener;
    Ref<GameObject> head;
    Ref<GameObject> chestBone;
    Ref<Collider> attachedCollider;  // what weapons hit; off while dead
    Ref<Ragdoll> ragdollPuppet;
    Ref<RigidBody> critKillBody;  // takes the push of a ragdoll death
    Template<> criticalEffect;
    const PlayerDeathBehaviour* playerDeathBehaviour = nullptr;  // the asset; see SetDeathBehaviour

    Event<> OnDeath;  // after PlayerDeath or EnemyDeath has been published
    Event<const EnemySetWeaponType&> OnEnemySetWeaponTypeEvent;

    float Health = 0;
    float Armor = 0;  // holds whole hits only: a larger one reaches health in full
    float damageStrength = 1;
    float DamageOverride = -1;   // above 0, it replaces the weapon's own damage
    float DamageMoveAmount = 1;  // factor on every knock-back
    bool OutDamageIgnoreBlock = false;
    bool applyRootMotion = true;
    Vec3 deathDamageDirection{0};
    // The hero's upgrades; null for an enemy.
    std::shared_ptr<UpgradableValue> attackLevel;
    std::shared_ptr<UpgradableValue> healthLevel;
    // Set by the weapon: the chance that an attack request casts one of the spells instead.
    float SpellCastChance = 0;
    std::vector<Template<DamageEffect>> Spells;

    StackableFloat OutDamageMultiplier;
    StackableFloat OutDamagePerksMultiplier;
    StackableFloat StartArmor;
    StackableFloat StartHealthMultiplier;
    StackableFloat AttacksSpeed;  // attacks play at 1 plus this
    StackableFloat EvadeChance;
    StackableFloat AccuracyChance;
    StackableFloat CritChance;
    StackableFloat CritStrength;
    StackableFloat Timescale;  // the animator's speed

    std::vector<Ref<DamageProcessor>> damageProcessorsList;  // for hits taken
    std::vector<Ref<DamageProcessor>> outDamageProcessorsList;
    std::vector<Ref<DamageChancer>> outDamageChancers;

    float MaxHealth() const { return startHealth * StartHealthMultiplier.Value(); }
    bool IsAlive() const { return Health > 0; }
    bool IsFighting() const { return runFight.IsFighting; }
    bool InBlock() const { return inBlock; }
    bool InCritAttackState() const { return inCritAttackState; }
    bool NextAttackIsRage() const { return nextAttackIsRage; }
    // Null while the other side has nobody.
    PlayerController* Opponent() const { return isEnemy ? player : enemy; }
    // The amount as this character's strength raises it: a tenth more for each point.
    float WithStrength(float amount) const { return amount + amount * damageStrength * 0.1f; }

    // Life cycle.
    void SetStartHealth(float amount);  // also refills health and armour
    void SetStrength(float strength) { damageStrength = strength; }
    void UpdateArmor();
    void PublishHealth();
    // Works on a private copy of the asset.
    void SetDeathBehaviour(const PlayerDeathBehaviour* behaviour);
    void RunDeath();
    void Respawn();

    // Movement, attacks and block.
    void OnAttack();
    void OnBlock(bool isBlock);
    void OnRun(bool isRun);
    void EnemyInputAttack();
    void EnemyInputBlock(bool isBlock);
    void Cast(int id);
    void SetFlying(bool flying);
    void SetStun(bool stunned);
    void OnEvade();
    void SetNextRageAttack();
    bool CanNextAttack() const;
    void PreventAttacks();
    void ResetAnimation();
    // Infinite without an opponent.
    float GetDistanceToTarget() const;
    // How far ahead of this fighter a living opponent stands along the road: below zero once the two
    // have passed each other. Infinite without one.
    float GapToLivingTarget() const;
    // The animation event of a gun attack.
    void Shoot();

    // Damage. OnDamage is the last step of the pipeline: to hit someone, publish a DamageRequest.
    void OnDamage(float damage, DamageFlags flags, bool isCrit, Vec3 dir, bool ignoreBlock, float forceMultiplier);
    // A blow that neither block nor armour stops.
    void Kill();
    // Does not check for life.
    void Heal(float amount);

private:
    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { subscriptions.reset(); }

    void SetUpStatistics();
    void ListenToAnimator();
    void Refill();
    void OnLevelStarted();
    // The level's end and the upgrades, in player_controller_progress.cpp.
    void SubscribeToProgress(Object& owner);
    void OnLevelFinished(const GameMessages::LevelProcessingFinished& message);
    void OnCharacteristicsUpdate(const GameMessages::PlayerCharacteristicsUpdate& update);
    void OnReset();
    void OnReviveRequest(const GameMessages::PlayerReviveRequest& request);
    void OnUpgraded();

    void Move();
    void OnRootMotion(Vec3 delta);
    // How far this fighter may still step towards its opponent before the two stand the gap that a lunge
    // leaves apart: below zero once nearer. Infinite without an opponent.
    float RoomAhead() const;
    void Lunge();
    void OnFightingStateChange(GameMessages::FightingStateChange change);
    template <class Setup>
    void ApplyWeaponSetup(const Setup& setup);
    void OnPlayerSetWeaponType(const PlayerSetWeaponType& setup);
    void OnEnemySetWeaponType(const EnemySetWeaponType& setup);
    void OnAttackStateEnter(const AnimatorStateInfo& state);
    void OnCritStateEnter(const AnimatorStateInfo& state);
    void CloseAttackWindow();
    void CloseCritWindow();
    void PublishWindow(bool start, bool isCrit);
    void SetRage(bool rage);
    // +1 for the hero, -1 for an enemy.
    float Facing() const { return isEnemy ? -1.0f : 1.0f; }

    void CheckKillKey();
    void TakeDamage(float damage, bool isBackground, Vec3 dir);
    void React(bool isCrit, bool blocked, float forceMultiplier);
    void OnDie();

    CharacterAnimatorNames names;
    std::unique_ptr<Object> subscriptions;  // owns those that last while the component is enabled
    std::shared_ptr<PlayerDeathBehaviour> playerDeathBehaviourInstance;
    GameMessages::FightingStateChange runFight;
    double nextAttackTime = 0;
    float weaponTypeBlendFloatValue = 0;
    // The path hash of the state whose damage window is open, or 0.
    uint32_t currentAttackState = 0;
    uint32_t currentCritAttackState = 0;
    // Runs of each attack state still playing, by path hash. A state entered again while its last run
    // is still fading out hears that run's exit after its own enter: only the exit of the last run
    // closes the window.
    std::map<int, int> attackStateRuns;
    bool EndsLastRun(const AnimatorStateInfo& state);
    bool inBlock = false;
    bool isGun = false;
    bool inCritAttackState = false;
    bool isCastingState = false;
    bool nextAttackIsRage = false;
    bool isRage = false;
    bool isFlying = false;
    bool isStunned = false;
    bool windowsSealed = false;  // from the death to the respawn
};
