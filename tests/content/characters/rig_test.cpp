/*
 * Builds a fighter's rig and checks its animator, clips and ragdoll against what a fight needs.
 * The state tests set parameters, step the animator by a fixed sixtieth of a second and compare
 * the hashes of the states reached; the clip tests go through the registered clips by name and
 * look at sampled poses or events. The ragdoll test runs whole engine frames instead, because a
 * falling body needs more than the animator. Clips are sorted by fragments of their names, so a
 * rename can move one out of a test.
 */
#include "content/characters/rig.h"

#include <map>
#include <set>

#include "engine/animation/animator_graph.h"
#include "engine/physics/ragdoll.h"
#include "support/engine_test.h"

namespace {

constexpr float kStep = 1.0f / 60;

// Where the opponent's body begins once a lunge has left 0.7 between the two, or from the 3 that a fight
// starts at, which a finishing blow covers by itself.
constexpr float kCloseTarget = 0.7f - 0.25f;
constexpr float kFarTarget = 3 - 0.25f;
// The ankle's height at rest, and how far a planted foot may stray from it.
constexpr float kAnkle = 0.08f;
constexpr float kPlanted = 0.025f;

// Counts the states of one tag that are entered, by their path hash.
struct TagCounter : StateBehaviour {
    // A state's hash tells it apart from others with the same tag; entering it twice counts twice.
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { ++entered[state.pathHash]; }
    std::map<int, int> entered;
};

class FighterTest : public EngineTest {
protected:
    FighterTest() { rig = content::BuildRig(figure, RigSide::Hero); }

    int Entered(TagCounter* counter) {
        int total = 0;
        for (const auto& [hash, count] : counter->entered) total += count;
        return total;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) rig.animator->Step(kStep);
    }
    Vec3 Ankle(const char* side) const { return figure.FindChild(side)->Position(); }

    GameObject& figure = GameObject::Create("Figure");
    CharacterRig rig;
};

TEST_F(FighterTest, EveryWeaponAlternatesTwoAttackStatesAndTurnsOneIntoRage) {
    Animator& animator = *rig.animator;
    const std::vector<TagCounter*> attacks = animator.AddBehaviours<TagCounter>("Attack");
    EXPECT_TRUE(animator.GetBool("CanNextAttack"));
    EXPECT_TRUE(animator.GetBool("CanDealDamage"));
    EXPECT_FALSE(animator.GetBool("Wait Fight"));
    EXPECT_EQ(animator.GetFloat("Attack Speed"), 1);

    for (int weapon = 0; weapon < 10; ++weapon) {
        animator.SetInteger("Weapon Type", weapon);
        animator.SetFloat("Weapon Type Blend", static_cast<float>(weapon));
        // A second for the change of weapon to settle into idle before an attack is asked for.
        Steps(60);
        ASSERT_EQ(animator.CurrentState(), "Idle") << "weapon " << weapon;

        animator.SetTrigger("Attack");
        Steps(1);
        const int first = animator.CurrentStateInfo().pathHash;
        // 12 steps are 0.2 seconds, after which the fighter must already take a second attack.
        Steps(12);
        animator.SetTrigger("Attack");
        Steps(1);
        const int second = animator.CurrentStateInfo().pathHash;
        EXPECT_NE(first, second) << "weapon " << weapon;

        // Up for a single step, so that rage is entered once; the total at the end counts on that.
        animator.SetBool("Rage", true);
        Steps(1);
        animator.SetBool("Rage", false);
        EXPECT_NE(animator.CurrentStateInfo().pathHash, second) << "weapon " << weapon;
        Steps(120);
        EXPECT_EQ(animator.CurrentState(), "Idle") << "weapon " << weapon;
    }
    int entered = 0;
    for (TagCounter* counter : attacks) entered += Entered(counter);
    // Two attacks and one rage for each of 10 weapons make 30 entries. The hashes above show that
    // the state changes; this total also catches a state that is entered once too often.
    EXPECT_EQ(entered, 10 * 3);
}

TEST_F(FighterTest, CriticalAttacksCastsAndReactionsAreTheirOwnTaggedStates) {
    Animator& animator = *rig.animator;
    const std::vector<TagCounter*> crits = animator.AddBehaviours<TagCounter>("Crit Attack");
    const std::vector<TagCounter*> casts = animator.AddBehaviours<TagCounter>("Cast");
    Steps(1);
    struct Case {
        const char* trigger;
        const char* id;
        int count;
    };
    for (const Case& kind : {Case{"Crit Attack", "Crit Attack ID", 4}, Case{"Cast", "Cast ID", 3},
                             Case{"Crit Damage", "Crit Damage ID", 2}}) {
        // A set, so two IDs that lead to the same state leave it smaller than the count.
        std::set<int> states;
        for (int id = 0; id < kind.count; ++id) {
            animator.SetInteger(kind.id, id);
            animator.SetTrigger(kind.trigger);
            Steps(1);
            states.insert(animator.CurrentStateInfo().pathHash);
            Steps(150);
            EXPECT_EQ(animator.CurrentState(), "Idle") << kind.trigger << " " << id;
        }
        EXPECT_EQ(states.size(), static_cast<size_t>(kind.count)) << kind.trigger;
    }
    int critsEntered = 0, castsEntered = 0;
    for (TagCounter* crit : crits) critsEntered += Entered(crit);
    for (TagCounter* cast : casts) castsEntered += Entered(cast);
    // The two Crit Damage reactions must not carry either tag, or these totals would come out
    // above 4 and 3.
    EXPECT_EQ(critsEntered, 4);
    EXPECT_EQ(castsEntered, 3);

    // A dazed fighter stays dazed, whatever else it is told.
    animator.SetTrigger("Dazed");
    // One step lets Dazed be entered before the stun and the hit compete with it.
    Steps(1);
    animator.SetBool("Stun", true);
    animator.SetTrigger("Damage");
    Steps(300);
    EXPECT_EQ(animator.CurrentState(), "Dazed");
}

// The clips that leave the ground on purpose.
bool Airborne(const std::string& clip) {
    // A fragment counts wherever it stands in the name, so "death" exempts each clip that contains
    // it.
    for (const char* name : {"_run", "flying", "death", "one_handed_rage", "staff_rage", "crit_attack_1", "crit_hit_1",
                             "crit_attack_0", "crit_attack_3", "victory"})
        if (clip.find(name) != std::string::npos) return true;
    return false;
}

TEST_F(FighterTest, FeetStayOnTheGroundAndNoClipLeavesTheFighterTurned) {
    for (const AnimationClip* clip : Animations::AllClips()) {
        if (clip->skeleton != "humanoid" || clip->name.starts_with("showcase")) continue;
        float lowest = 1, mostAdrift = 0;
        for (int i = 0; i <= 40; ++i) {
            const float seconds = clip->length * static_cast<float>(i) / 40;
            rig.animator->Sample(clip->name, seconds);
            const float left = Ankle("LeftFoot").y, right = Ankle("RightFoot").y;
            lowest = std::min({lowest, left, right});
            // The nearer foot counts, so one planted foot is enough: ankles at 0.08 and 0.30 give
            // 0 adrift, while 0.12 and 0.30 give 0.04 and fail.
            mostAdrift = std::max(mostAdrift, std::min(std::abs(left - kAnkle), std::abs(right - kAnkle)));
        }
        EXPECT_GT(lowest, kAnkle - kPlanted) << clip->name << " sinks into the road";
        if (!Airborne(clip->name)) {
            EXPECT_LT(mostAdrift, kPlanted) << clip->name << " lifts both feet";
        }

        rig.animator->Sample(clip->name, 0);
        const Quat start = rig.hips->Rotation();
        rig.animator->Sample(clip->name, clip->length);
        // The absolute value is taken because a quaternion and its negative are the same rotation.
        // The dot product is the cosine of half the angle between the two, so 0.999 allows about 5
        // degrees.
        EXPECT_GT(std::abs(glm::dot(start, rig.hips->Rotation())), 0.999f) << clip->name << " ends turned";
    }
}

TEST(FighterRagdollTest, AFallenBodyKeepsItsBonesFromTheAnimatorUntilItIsStoodUp) {
    Engine engine({.seed = 1});
    GameObject& fighter = GameObject::Create("Fighter");
    const CharacterRig rig = content::BuildRig(fighter.AddChild("Hero"), RigSide::Hero);
    Ragdoll& ragdoll = content::AddRagdoll(rig, fighter);
    const auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.RunFrame(1.0 / 60);
    };
    run(0.5);
    ASSERT_EQ(rig.animator->CurrentState(), "Idle");
    // Taken while standing, as the mark for both the fall and the recovery.
    const float standing = rig.head->Position().y;

    ragdoll.Kill();
    run(1.5);
    // An empty state name is how the animator shows here that it has let go of the body.
    EXPECT_EQ(rig.animator->CurrentState(), "");
    EXPECT_LT(rig.head->Position().y, standing - 0.4f);

    ragdoll.Resurrect();
    run(1);
    EXPECT_EQ(rig.animator->CurrentState(), "Idle");
    EXPECT_NEAR(rig.head->Position().y, standing, 0.05f);
}

struct Weapon {
    const char* prefix;
    float front, back;  // how far the weapon reaches ahead of the grip and behind it, at the least
};

TEST_F(FighterTest, EveryMeleeSwingReachesTheOpponentInsideItsDamageWindow) {
    const Weapon weapons[] = {{"fists", 0, 0},           {"one_handed", 0.7f, 0},         {"heavy", 0.6f, 0},
                              {"polearm", 1.2f, 0},      {"two_handed", 1.0f, 0},         {"staff", 0.9f, 0.5f},
                              {"pistol_empty", 0.2f, 0}, {"long_gun_empty", 0.7f, 0.35f}, {"crit_attack", 0.7f, 0}};
    int swings = 0;
    for (const AnimationClip* clip : Animations::AllClips()) {
        const auto weapon = std::ranges::find_if(
            weapons, [&](const Weapon& w) { return clip->name.starts_with(std::string(w.prefix) + "_"); });
        const bool isSwing = clip->name.find("attack") != std::string::npos || clip->name.ends_with("rage");
        if (weapon == std::end(weapons) || !isSwing) continue;
        ++swings;
        // A clip whose root moves more than 0.2 has to cover the fight's starting distance by
        // itself and reach 2.75; one that stays in place has to reach just 0.45.
        const bool travels = glm::length(clip->root.Sample(clip->length)) > 0.2f;
        float reach = -10;
        for (int percent = 30; percent <= 80; ++percent) {
            const float seconds = clip->length * static_cast<float>(percent) / 100;
            rig.animator->Sample(clip->name, seconds);
            const GameObject& grip = *rig.weaponPivot;
            const float carried = clip->root.Sample(seconds).z;
            // The tip, the rear end and the grip itself are tried, since a swing may lead with
            // either end; for fists all three are one point.
            for (const float along : {weapon->front, -weapon->back, 0.0f})
                reach = std::max(reach, carried + (grip.Position() + grip.Up() * along).z);
        }
        EXPECT_GT(reach, travels ? kFarTarget : kCloseTarget) << clip->name;
    }
    // Without this, clips renamed out of the filter would let the test pass with nothing checked.
    EXPECT_GT(swings, 20);
}

TEST_F(FighterTest, EveryShotIsOneShootEvent) {
    int shots = 0;
    for (const AnimationClip* clip : Animations::AllClips()) {
        const bool gun = clip->name.starts_with("pistol_") || clip->name.starts_with("long_gun_");
        const bool shoots = clip->name.find("attack") != std::string::npos || clip->name.ends_with("rage");
        // The empty-gun clips are left to the reach test, which treats them as melee swings.
        if (!gun || !shoots || clip->name.find("empty") != std::string::npos) continue;
        ++shots;
        EXPECT_EQ(std::ranges::count(clip->events, std::string("Shoot"), &ClipEvent::name), 1) << clip->name;
    }
    EXPECT_EQ(shots, 6);
}

}  // namespace
