// Runs a state machine of clips (docs/content/animations.md) and poses the named objects below its own.
// It needs no rendering: the rules of a fight hang on its states.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/base/format.h"
#include "engine/scene/component.h"

struct AnimatorGraph;
class Poser;
class AnimatorMachine;
struct Transition;

// A parameter's name, or anything that converts to its hash.
struct ParameterId {
    ParameterId(const char* name) : hash(HashName(name)) {}
    ParameterId(const std::string& name) : hash(HashName(name)) {}
    template <std::convertible_to<int> Hashed>
    ParameterId(const Hashed& hashed) : hash(static_cast<uint32_t>(static_cast<int>(hashed))) {}

    uint32_t hash;
};

enum class IkGoal { LeftHand, RightHand };

class Animator : public Component {
public:
    // The graph is assets/animations/<graphName>.json. A mirrored animator swaps left and right.
    explicit Animator(std::string_view graphName, bool mirrored = false);
    ~Animator() override;

    // Advances every running animator by this frame's game time.
    static void StepAll();

    float speed = 1;

    Event<const std::string&> OnClipEvent;
    Event<Vec3> OnRootMotion;  // how far the clip would carry the object in this step, in the world
    Event<> OnIk;              // the moment to set the goals below

    // A parameter that the graph lacks is an error. A trigger stays set until a transition uses it.
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
    void SetInteger(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    int GetInteger(ParameterId id) const { return static_cast<int>(GetFloat(id)); }
    void SetTrigger(ParameterId id) { SetBool(id, true); }
    void ResetTrigger(ParameterId id) { SetBool(id, false); }
    void SetFloat(ParameterId id, float value);
    void SetFloat(ParameterId id, float target, float dampTime, float deltaTime);
    float GetFloat(ParameterId id) const;

    // Blends to the state with the next step.
    void CrossFade(std::string_view state, float seconds);
    // Advances at once, by that many seconds times the speed.
    void Step(float seconds);
    // Empty before the first step and while taken over.
    std::string_view CurrentState() const;
    // A path hash of 0 before the first step and while taken over.
    AnimatorStateInfo CurrentStateInfo() const;
    bool IsInTransition() const;

    // Gives each state with that tag or name a T of its own.
    template <class T>
    std::vector<T*> AddBehaviours(std::string_view tag) {
        std::vector<T*> added;
        for (int state : StatesTagged(tag)) Attach(state, added.emplace_back(new T()));
        return added;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& behaviour : behaviours)
            if (T* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
        return found;
    }

    // By its name in the skeleton ("Head", "LeftHand"); null if there is none.
    GameObject* GetBone(std::string_view name) const;
    void SetIkPosition(IkGoal goal, Vec3 worldPosition) { hands[static_cast<int>(goal)].position = worldPosition; }
    void SetIkWeight(IkGoal goal, float weight) { hands[static_cast<int>(goal)].weight = weight; }
    void SetLookAtPosition(Vec3 worldPosition) { look.position = worldPosition; }
    void SetLookAtWeight(float weight) { look.weight = weight; }

    // While a timeline or a ragdoll holds the animator, its states are left and the bones are the holder's.
    // When the last holder gives it back or is destroyed, it blends from where they lie into its first state.
    void TakeOver(const Object* holder);
    void GiveBack(const Object* holder);
    // Poses the bones at once. A weight below 1 blends over what they hold.
    void Sample(std::string_view clip, float seconds, float weight = 1);

private:
    struct Goal {
        Vec3 position{0};
        float weight = 0;
    };

    enum class Hook { Enter, Update, Exit };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<int> StatesTagged(std::string_view tag) const;
    void Attach(int state, StateBehaviour* behaviour);
    Poser& Bones();
    void Advance(float elapsed);
    void AdvanceTime(float elapsed);
    void Begin(const Transition& transition);
    void Call(Hook hook, int state, float normalizedTime);
    void LeaveAll();
    void RaiseEvents();
    void ShowCurrentState(float elapsed);
    void ApplyIk();
    bool IsHeld();

    const AnimatorGraph& graph;
    bool mirrored;
    std::unique_ptr<AnimatorMachine> machine;
    std::unique_ptr<Poser> poser;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    std::vector<std::vector<StateBehaviour*>> behavioursByState;
    std::vector<ObjectId> holders;
    bool started = false;
    bool stepping = false;
    bool wasHeld = false;
    float releaseLeft = 0;  // seconds of the blend out of what a holder left
    Goal hands[2];
    Goal look;
};
