/*
 * Turns a graph of states into posed bones, one step at a time. A step moves the state times on,
 * takes at most one transition, tells the behaviours, raises clip events, and then mixes the
 * weighted clips into one pose, with IK on top. The machine keeps the parameter values and times
 * that these stages share. Behaviours may hand the bones over in the middle of a step, so
 * `started` is tested again after they are called. While there is a holder, steps do nothing.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_graph.h"
#include "engine/animation/animator_machine.h"
#include "engine/animation/poser.h"
#include "engine/base/log.h"
#include "engine/scene/roster.h"

namespace {

// How long the bones take to blend from where a ragdoll or a timeline left them, in seconds.
constexpr float kReleaseSeconds = 0.3f;
constexpr float kMostSpeed = 10;

const char* const kHandSides[] = {"Left", "Right"};

}  // namespace

Animator::Animator(std::string_view graphName, bool mirrored)
    : graph(Animations::Graph(graphName)),
      mirrored(mirrored),
      machine(std::make_unique<AnimatorMachine>(graph)),
      behavioursByState(graph.states.size()) {}

Animator::~Animator() = default;

void Animator::StepAll() {
    Roster<Animator>::ForEach([](Animator& animator) { animator.Step(Time::Delta()); });
}

void Animator::OnEnable() { Roster<Animator>::Add(this); }

// A switched-off animator leaves its states, so that every enter still meets its exit, and
// starts again from its first state when it is switched on.
void Animator::OnDisable() { LeaveAll(); }

void Animator::SetFloat(ParameterId id, float value) { machine->values[machine->Parameter(id.hash)] = value; }

void Animator::SetFloat(ParameterId id, float target, float dampTime, float deltaTime) {
    const int index = machine->Parameter(id.hash);
    float& value = machine->values[index];
    // The velocity is kept per parameter between calls, so that successive calls continue one
    // smooth movement.
    value = SmoothDamp(value, target, machine->velocities[index], dampTime, deltaTime);
}

float Animator::GetFloat(ParameterId id) const { return machine->values[machine->Parameter(id.hash)]; }

void Animator::CrossFade(std::string_view state, float seconds) {
    const int index = graph.FindState(state);
    if (index < 0) throw std::out_of_range(fmt::format("the animator \"{}\" has no state \"{}\"", graph.name, state));
    // Only stored here: the next step takes it before looking at any condition, and a second
    // request before then replaces it. Negative seconds become 0, which Begin treats as a cut.
    machine->requested = Transition{.to = index, .duration = std::max(seconds, 0.0f), .toSelf = true};
}

void Animator::Step(float seconds) {
    if (stepping) return;  // a behaviour that steps its own animator would recurse
    stepping = true;
    // The speed is limited here, not where it is set: at 25 it counts as 10, so a step of 0.02 s
    // advances 0.2 s, and a negative speed advances nothing.
    Guarded([&] { Advance(seconds * std::clamp(speed, 0.0f, kMostSpeed)); });
    stepping = false;
}

std::string_view Animator::CurrentState() const {
    return started ? std::string_view(graph.states[machine->current.state].name) : std::string_view();
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
    if (!started) return {};
    return {graph.states[machine->current.state].pathHash, machine->current.normalizedTime};
}

bool Animator::IsInTransition() const { return started && machine->leaving.state >= 0; }

std::vector<int> Animator::StatesTagged(std::string_view tag) const {
    std::vector<int> tagged;
    for (size_t i = 0; i < graph.states.size(); ++i)
        if (graph.states[i].tag == tag || graph.states[i].name == tag) tagged.push_back(static_cast<int>(i));
    return tagged;
}

void Animator::Attach(int state, StateBehaviour* behaviour) {
    // The animator owns the behaviour from here on; the list by state only points to it.
    behaviours.emplace_back(behaviour);
    behavioursByState[state].push_back(behaviour);
}

Poser& Animator::Bones() {
    if (!poser) poser = std::make_unique<Poser>(*object, mirrored);
    return *poser;
}

GameObject* Animator::GetBone(std::string_view name) const { return object->FindChild(name); }

// State and time come from the caller, not from the machine, because exits are told after the
// machine has already moved on.
void Animator::Call(Hook hook, int state, float normalizedTime) {
    if (state < 0) return;
    const AnimatorStateInfo info{graph.states[state].pathHash, normalizedTime};
    // A behaviour may add others to the state while it is called.
    const std::vector<StateBehaviour*> riders = behavioursByState[state];
    for (StateBehaviour* behaviour : riders) {
        Guarded([&] {
            switch (hook) {
                case Hook::Enter: behaviour->OnStateEnter(*this, info); break;
                case Hook::Update: behaviour->OnStateUpdate(*this, info); break;
                case Hook::Exit: behaviour->OnStateExit(*this, info); break;
            }
        });
    }
}

void Animator::LeaveAll() {
    // Cleared before any exit is told, so a behaviour that takes over or disables the animator
    // from its exit returns here at once, and no exit is told twice. Parameter values stay as they
    // are.
    if (!std::exchange(started, false)) return;
    AnimatorMachine& m = *machine;
    const AnimatorMachine::Playing current = std::exchange(m.current, {});
    const AnimatorMachine::Playing leaving = std::exchange(m.leaving, {});
    if (leaving.state >= 0) Call(Hook::Exit, leaving.state, leaving.normalizedTime);
    Call(Hook::Exit, current.state, current.normalizedTime);
}

bool Animator::IsHeld() {
    // A holder destroyed without giving back drops out here, so it cannot keep the animator for
    // ever.
    std::erase_if(holders, [](ObjectId holder) { return !holder.IsAlive(); });
    const bool held = !holders.empty();
    // Only the first call that finds the holders gone starts the release blend; later calls let it
    // run down.
    if (!held && wasHeld) {
        wasHeld = false;
        releaseLeft = kReleaseSeconds;
    }
    return held;
}

void Animator::TakeOver(const Object* holder) {
    // A holder is listed once however often it takes over, so a single GiveBack undoes it.
    if (std::ranges::find(holders, holder->Id()) == holders.end()) holders.push_back(holder->Id());
    wasHeld = true;
    // The holder is listed before the exits are told, so a behaviour that steps the animator from
    // its exit finds it held and cannot start it again.
    LeaveAll();
}

void Animator::GiveBack(const Object* holder) {
    std::erase(holders, holder->Id());
    // Called for its side effect: if that was the last holder, the release blend is set up now.
    IsHeld();
}

void Animator::Advance(float elapsed) {
    if (IsHeld()) return;
    AnimatorMachine& m = *machine;
    if (!started) {
        started = true;
        // The previous time lies just below 0 so that an event at time 0 falls after it and is
        // raised in this first step.
        m.current = {0, 0, -1e-6f};
        m.leaving = {};
        Call(Hook::Enter, 0, 0);
    } else {
        AdvanceTime(elapsed);
    }

    if (!started) return;  // a behaviour handed the bones to someone else
    // Begin drops a state that is still fading by itself, so a finished blend needs ending only
    // when no transition starts.
    if (const auto transition = m.NextTransition()) {
        Begin(*transition);
    } else if (m.leaving.state >= 0 && m.blendTime >= m.blendDuration) {
        const AnimatorMachine::Playing left = std::exchange(m.leaving, {});
        Call(Hook::Exit, left.state, left.normalizedTime);
    }
    // The state being entered hears last, so that it has the final word on what it sets.
    if (started && m.leaving.state >= 0) Call(Hook::Update, m.leaving.state, m.leaving.normalizedTime);
    if (started) Call(Hook::Update, m.current.state, m.current.normalizedTime);
    // From here on states are indexed by the current state, which is -1 once LeaveAll has run.
    if (!started) return;

    RaiseEvents();
    ShowCurrentState(elapsed);
}

void Animator::AdvanceTime(float elapsed) {
    AnimatorMachine& m = *machine;
    for (AnimatorMachine::Playing* playing : {&m.current, &m.leaving}) {
        if (playing->state < 0) continue;
        const AnimatorState& state = graph.states[playing->state];
        playing->previousTime = playing->normalizedTime;
        // Normalized time counts passes and is not wrapped: 2.25 is a quarter into the third. With
        // a length of 1.2 s and a rate of 2, a step of 0.03 s adds 0.05.
        playing->normalizedTime += elapsed * m.Rate(state) / m.Length(state.motion);
    }
    if (m.leaving.state >= 0) m.blendTime += elapsed;
}

void Animator::Begin(const Transition& transition) {
    AnimatorMachine& m = *machine;
    // Kept as a copy because the next line overwrites it. If the enter below hands the animator
    // over, LeaveAll no longer sees this state, and its exit is still told here.
    const AnimatorMachine::Playing older = m.leaving;
    m.leaving = m.current;
    m.current = {transition.to, 0, -1e-6f};
    m.blendTime = 0;
    m.blendDuration = transition.duration;
    Call(Hook::Enter, m.current.state, 0);
    // Only two states blend at once: whatever was still fading goes now.
    if (older.state >= 0) Call(Hook::Exit, older.state, older.normalizedTime);
    // A cut has no blend to wait for, so the state just left exits in the same call. If the enter
    // already led to LeaveAll, the state is -1 and Call ignores it.
    if (transition.duration <= 0) {
        const AnimatorMachine::Playing left = std::exchange(m.leaving, {});
        Call(Hook::Exit, left.state, left.normalizedTime);
    }
}

void Animator::RaiseEvents() {
    const AnimatorMachine& m = *machine;
    // A copy, so that a handler which changes the machine does not shift the span of time being
    // searched.
    const AnimatorMachine::Playing playing = m.current;
    std::vector<std::pair<const AnimationClip*, float>> clips;
    // Only the current state is weighed, so the clips of the state fading out raise nothing.
    m.Weigh(graph.states[playing.state].motion, 1, clips);
    if (clips.empty() || playing.normalizedTime <= playing.previousTime) return;
    // Of blended clips, only the one that counts most speaks.
    const AnimationClip& clip =
        *std::ranges::max_element(clips, {}, &std::pair<const AnimationClip*, float>::second)->first;
    for (const ClipEvent& event : clip.events) {
        const float at = event.time / clip.length;
        // Raises what lies after the previous time and up to the present one. For a loop with an
        // event at 0.25, going from 0.9 to 1.3, the first pass is floor(0.65) + 1 = 1, and 1.25 is
        // raised; 2.25 ends the search. A clip that does not loop has pass 0 only.
        const float firstPass = clip.loop ? std::floor(playing.previousTime - at) + 1 : 0;
        for (float pass = std::max(firstPass, 0.0f); pass + at <= playing.normalizedTime; ++pass) {
            if (pass + at > playing.previousTime) OnClipEvent.RaiseGuarded(event.name);
            if (!clip.loop) break;
        }
    }
}

namespace {

// Seconds into one pass of the clip at that normalized time: a loop wraps, a clip that ends holds.
float ClipSeconds(const AnimationClip& clip, float normalizedTime) {
    // A whole number wraps to 0, the start of a pass, which is why RootTravel gives the clip's
    // length itself as the end of one.
    if (clip.loop) return (normalizedTime - std::floor(normalizedTime)) * clip.length;
    return std::clamp(normalizedTime, 0.0f, 1.0f) * clip.length;
}

// How far the root travels between two normalized times, passing the loop's seam as often as it does.
Vec3 RootTravel(const Poser& poser, const AnimationClip& clip, float from, float to) {
    if (clip.root.keys.empty() || to <= from) return Vec3(0);
    if (!clip.loop) return poser.RootTravel(clip, ClipSeconds(clip, from), ClipSeconds(clip, to));
    Vec3 travel(0);
    // From 0.75 to 2.25 of a 2 s loop this adds 1.5 to 2 s for seam 1 and 0 to 2 s for seam 2, and
    // the return adds 0 to 0.5 s.
    for (auto seam = static_cast<long long>(std::floor(from)) + 1; static_cast<float>(seam) <= to; ++seam) {
        travel += poser.RootTravel(clip, ClipSeconds(clip, from), clip.length);
        from = static_cast<float>(seam);
    }
    return travel + poser.RootTravel(clip, ClipSeconds(clip, from), ClipSeconds(clip, to));
}

}  // namespace

void Animator::ShowCurrentState(float elapsed) {
    AnimatorMachine& m = *machine;
    Poser& bones = Bones();
    Poser::Pose pose;
    bones.Clear(pose);
    const float incoming = m.leaving.state >= 0 && m.blendDuration > 0 ? Clamp01(m.blendTime / m.blendDuration) : 1;
    // The share of the clips against the pose a holder left. It is read before the time is
    // reduced, so the first step after a release still shows that pose in full; with 0.15 s left
    // it is half.
    const float fresh = releaseLeft > 0 ? 1 - releaseLeft / kReleaseSeconds : 1;
    releaseLeft = std::max(releaseLeft - elapsed, 0.0f);

    Vec3 travel(0);
    std::vector<std::pair<const AnimationClip*, float>> clips;
    std::vector<std::pair<int, Vec2>> driven;  // a parameter, and its weighted sum and weight
    for (const auto& [playing, weight] : {std::pair{m.current, incoming}, std::pair{m.leaving, 1 - incoming}}) {
        if (playing.state < 0 || weight <= 0) continue;
        clips.clear();
        m.Weigh(graph.states[playing.state].motion, weight, clips);
        for (const auto& [clip, share] : clips) {
            const float seconds = ClipSeconds(*clip, playing.normalizedTime);
            bones.Add(*clip, seconds, share * fresh, pose);
            // The previous time starts just below 0, which would count as crossing a seam, hence
            // the limit. Travel is not scaled by `fresh`: the object moves in full while the bones
            // still blend.
            travel += RootTravel(bones, *clip, std::max(playing.previousTime, 0.0f), playing.normalizedTime) * share;
            for (const auto& [name, curve] : clip->curves) {
                const int parameter = graph.FindParameter(HashName(name));
                // Curves of one parameter are averaged over the clips that drive it. Alone with a
                // share of 0.25, a curve at 1 still gives 0.25 / 0.25 = 1. Names the graph lacks
                // gather under -1 and are skipped below.
                auto entry = std::ranges::find(driven, parameter, &std::pair<int, Vec2>::first);
                if (entry == driven.end()) entry = driven.insert(driven.end(), {parameter, Vec2(0)});
                entry->second += Vec2(curve.Evaluate(seconds) * share, share);
            }
        }
    }
    // Written only after both states are weighed, since a driven parameter may also steer a blend.
    for (const auto& [parameter, sum] : driven)
        if (parameter >= 0 && sum.y > 0) m.values[parameter] = sum.x / sum.y;
    if (fresh < 1) bones.AddPresent(1 - fresh, pose);
    bones.Apply(pose);

    if (travel != Vec3(0) && OnRootMotion.HasHandlers()) OnRootMotion.RaiseGuarded(object->Rotation() * travel);
    ApplyIk();
}

void Animator::ApplyIk() {
    // Raised after the pose is applied and before the goals are read, so handlers see this step's
    // bones and their goals count at once. Goals stay until changed; a weight of 0 turns one off.
    OnIk.RaiseGuarded();
    Poser& bones = Bones();
    for (int side = 0; side < 2; ++side)
        if (hands[side].weight > 0) bones.ReachWithHand(kHandSides[side], hands[side].position, hands[side].weight);
    if (look.weight > 0) bones.LookAt(look.position, look.weight);
}

void Animator::Sample(std::string_view clipName, float seconds, float weight) {
    const AnimationClip& clip = Animations::Clip(clipName);
    Poser& bones = Bones();
    Poser::Pose pose;
    bones.Clear(pose);
    // At 5 s a 2 s loop shows its pose at 1 s, while a clip that does not loop holds its last.
    bones.Add(clip, clip.loop ? ClipSeconds(clip, seconds / clip.length) : std::clamp(seconds, 0.0f, clip.length),
              Clamp01(weight), pose);
    bones.Apply(pose);
}

float Animator::ClipLength(std::string_view clip) const { return Animations::Clip(clip).length; }
