#include "content/characters/character_templates.h"

#include <map>

#include "content/characters/looks.h"
#include "content/characters/rig.h"
#include "content/fights/fight_templates.h"
#include "content/items/weapon_templates.h"
#include "engine/animation/animator_graph.h"
#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/models.h"
#include "game/core/layers.h"
#include "game/core/sound/player_sounds.h"
#include "game/core/sound/sounds.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_controller_ik.h"
#include "game/fights/character/player_hierarchy.h"
#include "game/fights/character/player_look_ik.h"
#include "game/fights/character/player_tweener.h"
#include "game/fights/character/state_events.h"
#include "game/fights/character/weapon_sets.h"
#include "game/fights/fight_assets.h"
#include "game/fights/tactics/player_ai.h"
#include "game/levels/processing/money_on_death.h"
#include "game/ui/sequences/sounded_state.h"

namespace content {
namespace {

// One kind of fighter, as data/fights/characters.json gives it.
struct CharacterData {
    std::string look;  // empty: a mix of the location's enemy bodies and heads
    std::string location;
    const PlayerDeathBehaviour* death = nullptr;
    const EnemyBehaviour* tactic = nullptr;
    float scale = 1;
    float colliderRadius = 0.3f;
    float colliderHeight = 1.6f;
    CharacterTuning tuning;
    bool isEnemy = true;
};

void ReadCharacter(const DataNode& node, CharacterData& data) {
    node.Read("look", data.look);
    node.Check(data.look.empty() || Models::Has(data.look), "names a look with no model");
    node.Read("death", data.death);
    node.Read("tactic", data.tactic);
    node.Read("scale", data.scale);
    if (const auto collider = node.Find("collider")) {
        collider->Require("radius", data.colliderRadius);
        collider->Require("height", data.colliderHeight);
    }
    if (const auto tuning = node.Find("tuning")) ReadValue(*tuning, data.tuning);
}

const Vec3 kCrown{0, 0.5f, 0};  // above the head bone

// A hero that runs slower than this cannot pass a corpse, and an enemy must come the other way.
constexpr float kSlowestHero = 2;

void CheckRole(const DataNode& node, const CharacterData& data) {
    const CharacterTuning& tuning = data.tuning;
    node.Check(data.death != nullptr, "needs a death");
    if (!data.isEnemy) {
        node.Check(tuning.moveSpeed > kSlowestHero, "the hero's moveSpeed must be above 2");
        return;
    }
    node.Check(tuning.moveSpeed < 0, "an enemy's moveSpeed must be negative: it runs towards the hero");
    // Knock-back goes towards smaller z, and an enemy stands at the larger.
    node.Check(tuning.damageMoveDistance < 0 && tuning.damageInBlockMoveDistance < 0 &&
                   tuning.critDamageMoveDistance < 0 && tuning.critBlockDamageMoveDistance < 0,
               "an enemy's four knock-back distances must be negative");
}

using Characters = std::map<std::string, CharacterData, std::less<>>;

Characters Load() {
    // Every fighter plays this graph; its clips must be chosen by the numbers the items give.
    CheckWeaponSets(Animations::Graph("fighter"));
    Characters characters;
    ReadData("data/fights/characters.json", [&](const DataNode& root) {
        CharacterData& hero = characters["hero"];
        hero.isEnemy = false;
        ReadCharacter(root["hero"], hero);
        CheckRole(root["hero"], hero);
        for (const char* name : {"bonus_enemy", "dummy"}) {
            ReadCharacter(root[name], characters[name]);
            CheckRole(root[name], characters[name]);
        }
        CharacterData enemy;
        ReadCharacter(root["enemy"], enemy);
        CheckRole(root["enemy"], enemy);
        CharacterData boss;
        ReadCharacter(root["boss"], boss);
        const DataNode bosses = root["bosses"];
        for (const auto& location : root["locations"].As<std::vector<std::string>>()) {
            CharacterData& regular = characters["enemy_" + location];
            regular = enemy;
            regular.location = location;
            CharacterData& chief = characters["boss_" + location];
            chief = boss;
            ReadCharacter(bosses[location], chief);
            CheckRole(bosses[location], chief);
            bosses.Check(chief.tactic != nullptr, "a boss needs a tactic");
        }
    });
    return characters;
}

const CharacterData& Find(std::string_view name) {
    struct Loaded {
        std::optional<Characters> characters;
    };
    auto& loaded = PerRun<Loaded>();
    if (!loaded.characters) loaded.characters = Load();
    const auto found = loaded.characters->find(name);
    if (found == loaded.characters->end()) throw std::out_of_range(fmt::format("There is no character \"{}\"", name));
    return found->second;
}

// Where along an attack its swing is heard: the strikes of every clip land from about 0.35 on.
constexpr float kSwingSoundAt = 0.3f;

// Each animator state with a tag tells the controller about itself, and attacks open the combo window.
void ListenToStates(Animator& animator) {
    for (const char* tag : {CharacterAnimatorNames::attackStateTag, CharacterAnimatorNames::criticalStateTag,
                            CharacterAnimatorNames::castStateTag})
        for (StateEvents* events : animator.AddBehaviours<StateEvents>(tag)) events->stateTag = tag;
    animator.AddBehaviours<AttackState>(CharacterAnimatorNames::attackStateTag);
    animator.AddBehaviours<AttackState>(CharacterAnimatorNames::criticalStateTag);
    // Every blow whooshes as its strike begins, with the sound of the weapon in hand (PlayerSounds).
    for (const char* tag : {CharacterAnimatorNames::attackStateTag, CharacterAnimatorNames::criticalStateTag})
        for (SoundedState* swing : animator.AddBehaviours<SoundedState>(tag)) {
            swing->clip = Sounds::Slot("swing");
            swing->playNormalizedTime = kSwingSoundAt;
        }
}

// The chest takes the push of a ragdoll death.
void AddRagdollTo(GameObject& parent, const CharacterRig& rig, PlayerController& controller) {
    Ragdoll& ragdoll = AddRagdoll(rig, parent);
    controller.ragdollPuppet = &ragdoll;
    for (RigidBody* limb : ragdoll.Bodies())
        if (limb && limb->object == rig.chest.Get()) controller.critKillBody = limb;
}

void BuildCharacter(GameObject& parent, const std::string& name, const CharacterData& data) {
    parent.SetLocalScale(data.scale);  // on the parent, so that nothing below reads as shrunk
    GameObject& body = parent.AddChild(data.isEnemy ? "Enemy" : "Hero");
    // The hero faces +z and every enemy comes the other way.
    if (data.isEnemy) body.SetLocalEuler({0, 180, 0});
    body.SetLayerRecursively(data.isEnemy ? Layers::kEnemy : Layers::kHero);
    const CharacterRig rig = BuildRig(body, data.isEnemy ? RigSide::Enemy : RigSide::Hero);
    ListenToStates(*rig.animator);
    if (data.look.empty()) AddEnemyLook(rig, data.location);
    else AddLook(rig, data.look);
    body.Add<BlobShadow>(0.55f);

    auto& controller = body.Add<PlayerController>();
    static_cast<CharacterTuning&>(controller) = data.tuning;
    controller.isEnemy = data.isEnemy;
    controller.playerAnimator = rig.animator;
    controller.playerTweener = &body.Add<PlayerTweener>();
    // What health bars and the drone aim at: the crown, not the neck joint where the head bone turns.
    controller.head = &rig.head->AddChild("Crown", kCrown);
    controller.chestBone = rig.chest;
    controller.playerDeathBehaviour = data.death;
    controller.criticalEffect = CriticalEffectTemplate();
    auto& collider = body.Add<CapsuleCollider>();
    collider.center = {0, data.colliderHeight / 2, 0};
    collider.radius = data.colliderRadius;
    collider.height = data.colliderHeight;
    controller.attachedCollider = &collider;
    AddRagdollTo(parent, rig, controller);

    body.Add<PlayerSounds>();
    auto& bones = body.Add<PlayerHierarchy>();
    bones.leftEye = rig.leftEye;
    bones.rightEye = rig.rightEye;
    bones.leftHand = rig.leftHand;
    bones.rightHand = rig.rightHand;
    AddEquipper(body, *rig.animator, *rig.weaponPivot, *rig.shieldPivot, !data.isEnemy);

    if (!data.isEnemy) {
        body.Add<PlayerLookIK>().animator = rig.animator;
        return;
    }
    body.Add<MoneyOnDeath>();  // the enemy builder says how much
    auto& ik = body.Add<PlayerControllerIK>();
    ik.animator = rig.animator;
    ik.twoHandedIKTarget = rig.twoHandedGrip;
    ik.ikGoal = rig.offHand;
    if (data.tactic) {
        auto& ai = body.Add<PlayerAI>();
        ai.playerController = &controller;
        ai.enemyBehaviour = data.tactic;
    }
    (void)name;
}

}  // namespace

Template<PlayerController> CharacterTemplate(std::string_view name) {
    const CharacterData& data = Find(name);
    const std::string key(name);
    return {key, [key, &data](GameObject& root) { BuildCharacter(root, key, data); }};
}

}  // namespace content
