/*
 * Runs an animator on small clips and a state graph written out below, and checks the states it
 * passes through, what its behaviours hear, and the poses, floats, events and travel that come
 * out. Recorder puts the state calls into the fixture's list by way of the global journal pointer;
 * Recent hands out the new part of that list, while ExpectEntersMatchExits goes through all of it.
 * Tests call Step where they count time themselves and run engine frames where holders or a
 * timeline take part. The last test reads faulty texts and compares the errors.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/animation/animator_graph.h"
#include "engine/base/data.h"
#include "engine/timeline/timeline_director.h"
#include "engine/timeline/tracks.h"
#include "support/engine_test.h"

namespace {

constexpr float kStep = 0.01f;

// The tests count on these numbers: the swing lasts 0.5 seconds, travels one unit along z and has
// its event at 0.2, while the sway repeats each second with its event at 0.25.
constexpr const char* kClips = R"({"skeleton": "humanoid", "clips": {
    "test_sway": {"length": 1, "loop": true, "events": [{"time": 0.25, "name": "Tick"}], "keys": [
        {"time": 0, "turn": {"RightUpperArm": [0, 0, 0]}},
        {"time": 0.5, "ease": "Linear", "turn": {"RightUpperArm": [-20, 0, 0]}}]},
    "test_swing": {"length": 0.5, "events": [{"time": 0.2, "name": "Shoot"}], "keys": [
        {"time": 0, "turn": {"RightUpperArm": [0, 0, 0]}, "root": [0, 0, 0]},
        {"time": 0.5, "ease": "Linear", "turn": {"RightUpperArm": [-90, 0, 30]}, "root": [0, 0, 1]}]}}})";

// Idle blends by Mix, which starts at 0 and so plays the sway alone. Both swings play the same
// clip, but only Swing A's pace follows Rate.
constexpr const char* kGraph = R"({"skeleton": "humanoid",
    "parameters": {"bools": {"Stun": false}, "floats": {"Rate": 1, "Mix": 0}, "triggers": ["Attack"]},
    "states": {
        "Idle": {"motion": {"blend": "Mix", "motions": [[0, "test_sway"], [1, "test_swing"]]},
                 "transitions": [{"to": "Swing A", "when": {"Attack": true}, "duration": 0.1}]},
        "Swing A": {"motion": "test_swing", "tag": "Attack", "speedParameter": "Rate", "transitions": [
            {"to": "Swing B", "when": {"Attack": true}, "duration": 0.1},
            {"to": "Idle", "exitTime": 1, "duration": 0.1}]},
        "Swing B": {"motion": "test_swing", "tag": "Attack", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}]},
        "Stunned": {"motion": "test_sway", "transitions": [{"to": "Idle", "when": {"Stun": false}, "duration": 0}]}},
    "anyState": [{"to": "Stunned", "when": {"Stun": true}, "duration": 0}]})";

// Set between the fixture's constructor and destructor, and null otherwise, when Note drops the
// call.
std::vector<std::string>* journal = nullptr;

// A hash can't be turned back, so the four names of kGraph are hashed and compared. A state
// missing from this list comes out as "?".
std::string StateName(int pathHash) {
    for (const char* name : {"Idle", "Swing A", "Swing B", "Stunned"})
        if (static_cast<int>(HashName(name)) == pathHash) return name;
    return "?";
}

// Writes down every call it gets, by the state it rides on.
struct Recorder : StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { Note("enter", state); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override { Note("update", state); }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override { Note("exit", state); }
    void Note(const char* what, const AnimatorStateInfo& state) {
        if (!journal) return;  // the figure is leaving its states as the test's scene closes
        // Zero is the hash CurrentStateInfo gives when there is no state, so even an exit has to
        // carry the state being left.
        EXPECT_NE(state.pathHash, 0);
        journal->push_back(fmt::format("{} {}", what, StateName(state.pathHash)));
    }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { journal = &calls; }
    // The members go after this body and the base class after them, so a call that comes while
    // either is torn down finds null and not a dead list.
    ~AnimatorTest() override { journal = nullptr; }

    // Each figure gets a recorder on all four states, so two figures in one test write into the
    // same list under the same names.
    Animator& MakeFigure(std::string_view name, bool mirrored = false) {
        GameObject& root = GameObject::Create(std::string(name));
        AddBones(root, Animations::GetSkeleton("humanoid"));
        Animator& animator = root.Add<Animator>("test_fighter", mirrored);
        for (const char* state : {"Idle", "Swing A", "Swing B", "Stunned"}) animator.AddBehaviours<Recorder>(state);
        return animator;
    }

    // The calls since the last look.
    std::vector<std::string> Recent() {
        // Reads on from seen without erasing anything. Calling it and dropping the result skips
        // what came before.
        std::vector<std::string> recent(calls.begin() + static_cast<long>(seen), calls.end());
        seen = calls.size();
        return recent;
    }

    // Every enter met by exactly one exit, in the order they came.
    void ExpectEntersMatchExits(const std::vector<std::string>& calls, int stillIn) {
        // Holds how often each state is open: 1 after its enter, 0 again after its exit. Below 0
        // means an exit with no enter before it, and the sum at the end is the number of states
        // not yet left.
        std::map<std::string, int> open;
        for (const std::string& call : calls) {
            if (call.starts_with("enter ")) ++open[call.substr(6)];
            if (call.starts_with("exit ")) {
                EXPECT_GE(--open[call.substr(5)], 0) << call;
            }
        }
        int total = 0;
        for (const auto& [state, count] : open) total += count;
        EXPECT_EQ(total, stillIn);
    }

    // Gives 0 if the figure is already in the state and about 5 if it never gets there.
    // CurrentState names the new state as soon as a blend towards it begins, so the blend itself
    // is not counted.
    float SecondsUntil(Animator& animator, std::string_view state) {
        float seconds = 0;
        while (animator.CurrentState() != state && seconds < 5) {
            animator.Step(kStep);
            seconds += kStep;
        }
        return seconds;
    }

    static bool ReadTestAnimations() {
        Animations::ReadClipsText("test clips", kClips);
        Animations::ReadGraphText("test_fighter", kGraph);
        return true;
    }

    std::vector<std::string> calls;
    size_t seen = 0;
    // Members are built in the order they are declared, so this must stay above figure, whose
    // animator asks for the graph "test_fighter".
    bool read = ReadTestAnimations();
    Animator& figure = MakeFigure("Figure");
};

TEST_F(AnimatorTest, TheNewStateEntersBeforeTheOldExitsAndHearsLast) {
    figure.Step(kStep);
    EXPECT_EQ(Recent(), (std::vector<std::string>{"enter Idle", "update Idle"}));

    figure.SetTrigger("Attack");
    figure.Step(kStep);
    // Idle is still updated while it blends out, so both states are heard.
    EXPECT_EQ(Recent(), (std::vector<std::string>{"enter Swing A", "update Idle", "update Swing A"}));
    EXPECT_TRUE(figure.IsInTransition());
    // Twelve steps are 0.12 seconds: past the blend's 0.1, but well short of the swing's end at
    // 0.5, so the next attack still finds Swing A.
    for (int i = 0; i < 12; ++i) figure.Step(kStep);
    const auto blend = Recent();
    EXPECT_EQ(std::ranges::count(blend, "exit Idle"), 1);
    EXPECT_EQ(blend.back(), "update Swing A");
    EXPECT_FALSE(figure.IsInTransition());

    // Two attacks in a row are two states, so the first one's late exit names the first.
    figure.SetTrigger("Attack");
    figure.Step(kStep);
    EXPECT_EQ(Recent(), (std::vector<std::string>{"enter Swing B", "update Swing A", "update Swing B"}));

    // A change with no blend still enters first, and still lets the new state speak last.
    figure.SetBool("Stun", true);
    figure.Step(kStep);
    // The stun comes one step into a blend, so two states are open and both must exit, the older
    // first.
    EXPECT_EQ(Recent(), (std::vector<std::string>{"enter Stunned", "exit Swing A", "exit Swing B", "update Stunned"}));
    ExpectEntersMatchExits(calls, 1);
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatUsesIt) {
    figure.SetBool("Stun", true);
    figure.Step(kStep);
    figure.SetTrigger("Attack");
    // Stunned has no transition on Attack, so the trigger stays set through all 20 steps.
    for (int i = 0; i < 20; ++i) figure.Step(kStep);
    EXPECT_EQ(figure.CurrentState(), "Stunned");
    EXPECT_TRUE(figure.GetBool("Attack"));

    // One step makes one change here: the first leads from Stunned to Idle, and the next lets
    // Idle's transition use up the trigger.
    figure.SetBool("Stun", false);
    figure.Step(kStep);
    EXPECT_EQ(figure.CurrentState(), "Idle");
    figure.Step(kStep);
    EXPECT_EQ(figure.CurrentState(), "Swing A");
    EXPECT_FALSE(figure.GetBool("Attack"));

    // Reset before the animator sees it, a trigger does nothing.
    for (int i = 0; i < 70; ++i) figure.Step(kStep);
    // The 70 steps cover the swing's 0.5 seconds and the 0.1 of the blend back. From another state
    // the check below would prove nothing, hence the ASSERT.
    ASSERT_EQ(figure.CurrentState(), "Idle");
    figure.SetTrigger("Attack");
    figure.ResetTrigger("Attack");
    figure.Step(kStep);
    EXPECT_EQ(figure.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnExitTimeWaitsForTheStatesOwnPaceTimesThePlaybackSpeed) {
    struct Case {
        float speed, rate, seconds;
    };
    // The expected wait is the clip's 0.5 seconds divided by speed times rate: 0.5 / (2 * 1) =
    // 0.25, while speed 2 and rate 0.5 cancel out.
    for (const Case& pace : {Case{1, 1, 0.5f}, Case{1, 2, 0.25f}, Case{2, 1, 0.25f}, Case{2, 0.5f, 0.5f}}) {
        Animator& animator = MakeFigure("Paced");
        animator.speed = pace.speed;
        animator.SetFloat("Rate", pace.rate);
        animator.Step(kStep);
        animator.SetTrigger("Attack");
        animator.Step(kStep);
        EXPECT_NEAR(SecondsUntil(animator, "Idle"), pace.seconds, 1.5f * kStep)
            << "speed " << pace.speed << ", rate " << pace.rate;
    }
    // At speed 0 nothing moves on.
    figure.speed = 0;
    figure.Step(kStep);
    figure.SetTrigger("Attack");
    figure.Step(kStep);
    // The wait runs into SecondsUntil's limit of 5. From Idle it would be 0, so the trigger must
    // have worked even at speed 0.
    EXPECT_GE(SecondsUntil(figure, "Idle"), 4.9f);
}

TEST_F(AnimatorTest, ACrossFadeBlendsForItsSecondsFromTheNextStep) {
    figure.Step(kStep);
    figure.SetTrigger("Attack");
    for (int i = 0; i < 12; ++i) figure.Step(kStep);
    Recent();

    // The call only asks for the change; the next Step starts the blend.
    figure.CrossFade("Idle", 0.2f);
    EXPECT_EQ(figure.CurrentState(), "Swing A");
    figure.Step(kStep);
    EXPECT_EQ(figure.CurrentState(), "Idle");
    float blending = 0;
    while (figure.IsInTransition()) {
        figure.Step(kStep);
        blending += kStep;
    }
    EXPECT_NEAR(blending, 0.2f, 1.5f * kStep);
    EXPECT_EQ(std::ranges::count(Recent(), "exit Swing A"), 1);
    EXPECT_THROW(figure.CrossFade("Nowhere", 0.2f), std::out_of_range);
    EXPECT_THROW(figure.SetFloat("Nothing", 1), std::out_of_range);
}

TEST_F(AnimatorTest, AHolderEndsTheStatesAndItsEndStartsThemAgain) {
    figure.Step(kStep);
    figure.SetTrigger("Attack");
    figure.Step(kStep);
    GameObject& ragdoll = GameObject::Create("Ragdoll");
    GameObject& timeline = GameObject::Create("Timeline");

    // This falls in mid-blend, with Idle and Swing A both open, so both must exit for the count at
    // the end of the test to come out.
    figure.TakeOver(&ragdoll);
    figure.TakeOver(&timeline);
    EXPECT_EQ(figure.CurrentState(), "");
    EXPECT_EQ(figure.CurrentStateInfo().pathHash, 0);
    Recent();
    RunFrames(5);
    EXPECT_TRUE(Recent().empty());

    // The ragdoll still holds the figure, so giving back one of two changes nothing.
    figure.GiveBack(&timeline);
    RunFrames(2);
    EXPECT_EQ(figure.CurrentState(), "");
    // A destroyed holder has let go without calling GiveBack. The figure then starts over at Idle,
    // not in the swing it was taken from.
    DestroyImmediately(&ragdoll);
    RunFrames(1);
    EXPECT_EQ(figure.CurrentState(), "Idle");

    // Switching the animator off counts as leaving too.
    figure.SetEnabled(false);
    figure.SetEnabled(true);
    RunFrames(1);
    ExpectEntersMatchExits(calls, 1);
    // The first pair follows the ragdoll's end, the exit comes from switching off, and the last
    // pair from the frame after switching on.
    EXPECT_EQ(Recent(),
              (std::vector<std::string>{"enter Idle", "update Idle", "exit Idle", "enter Idle", "update Idle"}));
}

TEST_F(AnimatorTest, ATimelineClipPosesTheBonesAndHandsThemBackAtItsEnd) {
    Timeline timeline;
    ReadDataText("test timeline", R"({"tracks": [{"type": "animation", "clips": [
        {"start": 0.1, "duration": 0.5, "clip": "test_swing"}]}]})",
                 [&](const DataNode& root) { timeline = Timeline::Read(root, StandardTrackKinds()); });
    auto& director = GameObject::Create("Director").Add<TimelineDirector>();
    director.SetAsset(&timeline);
    director.Bind(timeline.tracks[0].get(), figure.object);
    RunFrames(2);
    director.Play();
    // The clip starts at 0.1, so 0.45 on the timeline is 0.35 into the swing, seven tenths of its
    // turn.
    RunSeconds(0.45);
    EXPECT_EQ(figure.CurrentState(), "");
    figure.SetTrigger("Attack");
    // The swing lifts the arm forward as it goes.
    EXPECT_GT((figure.GetBone("RightUpperArm")->LocalRotation() * Vec3(0, -1, 0)).z, 0.5f);
    // The clip ends at 0.6 and the clock now reaches 0.85. That quarter second is long enough for
    // Idle to blend out, leaving one state open, and too short for the swing to finish.
    RunSeconds(0.4);
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(figure.CurrentState(), "Swing A");  // the trigger waited for the states to come back
    ExpectEntersMatchExits(calls, 1);
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassEvenWhenAStepJumpsOverSeveral) {
    std::vector<std::string> heard;
    figure.OnClipEvent.Add(&figure, [&](const std::string& name) { heard.push_back(name); });
    // The sway's event comes at 0.25, 1.25, 2.25 and so on: once by 1.1, and twice more in the
    // single step of 2 that leads to about 3.1. The swing's event stays silent while Mix is 0.
    RunSeconds(1.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Tick"}));
    figure.Step(2);
    EXPECT_EQ(heard.size(), 3u);

    heard.clear();
    figure.SetTrigger("Attack");
    for (int i = 0; i < 60; ++i) figure.Step(kStep);  // the whole swing, and back
    EXPECT_EQ(std::ranges::count(heard, "Shoot"), 1);
}

TEST_F(AnimatorTest, RootMotionReportsTheClipsTravelInTheWorld) {
    for (const bool mirrored : {false, true}) {
        Animator& animator = MakeFigure("Walker", mirrored);
        // Half a turn makes the figure's forward the world's -z, so the clip's +1 has to come out
        // as -1.
        animator.object->SetEuler({0, 180, 0});
        Vec3 travel(0);
        animator.OnRootMotion.Add(animator.object, [&](Vec3 step) { travel += step; });
        animator.Step(kStep);
        animator.CrossFade("Swing B", 0);
        // Sixty steps are 0.6 seconds, so they take in the start of the way back to Idle, which
        // must add no travel.
        for (int i = 0; i < 60; ++i) animator.Step(kStep);
        EXPECT_NEAR(travel.z, -1, 1e-4f);
        EXPECT_NEAR(glm::length(Vec3(travel.x, travel.y, 0)), 0, 1e-4f);
    }
}

TEST_F(AnimatorTest, KeyPosesAreEasedAndAMirroredAnimatorPlaysThemOnTheOtherSide) {
    Animator& mirrored = MakeFigure("Mirrored", true);
    for (Animator* animator : {&figure, &mirrored}) animator->Sample("test_swing", 0.25f);
    const Vec3 down(0, -1, 0);
    // Compares where the arm points and not the quaternions, since q and -q are the same rotation.
    const Vec3 halfway = LerpUnclamped(kNoRotation, FromEuler({-90, 0, 30}), 0.5f) * down;
    const Vec3 right = figure.GetBone("RightUpperArm")->LocalRotation() * down;
    const Vec3 left = mirrored.GetBone("LeftUpperArm")->LocalRotation() * down;
    EXPECT_NEAR(glm::distance(right, halfway), 0, 0.02f);
    EXPECT_NEAR(glm::distance(left, Vec3(-halfway.x, halfway.y, halfway.z)), 0, 0.02f);
    // The clip turns just one arm, so on the mirrored figure the right one must stay exactly at
    // rest.
    EXPECT_EQ(mirrored.GetBone("RightUpperArm")->LocalRotation(), kNoRotation);
    EXPECT_GT(right.z, 0.5f);  // a swing goes forward
}

TEST_F(AnimatorTest, AHandReachesItsGoalAndTheHeadTurnsToLook) {
    figure.Step(kStep);
    GameObject& hand = *figure.GetBone("RightHand");
    const Vec3 shoulder = figure.GetBone("RightUpperArm")->Position();
    const Vec3 goal = shoulder + Vec3(0, 0.05f, 0.3f);
    // This is a copy from before the goal has any weight, while hand is a reference that shows
    // each later pose.
    const Vec3 resting = hand.Position();

    figure.SetIkPosition(IkGoal::RightHand, goal);
    figure.SetIkWeight(IkGoal::RightHand, 1);
    figure.Step(kStep);
    EXPECT_NEAR(glm::distance(hand.Position(), goal), 0, 0.01f);

    figure.SetIkWeight(IkGoal::RightHand, 0.5f);
    figure.Step(kStep);
    // Half the weight should about halve the distance left, and 0.6 gives it some room. The goal
    // set earlier still holds.
    EXPECT_LT(glm::distance(hand.Position(), goal), glm::distance(resting, goal) * 0.6f);

    GameObject& head = *figure.GetBone("Head");
    const Vec3 point = head.Position() + Vec3(1, 0, 1);
    figure.SetLookAtPosition(point);
    figure.SetLookAtWeight(1);
    figure.Step(kStep);
    // The point lies 45 degrees to the side, and 0.99 is the cosine of about 8 degrees.
    EXPECT_GT(glm::dot(head.Forward(), Normalized(point - head.Position())), 0.99f);
    EXPECT_EQ(figure.GetBone("Tail"), nullptr);
}

TEST_F(AnimatorTest, ADampedFloatApproachesItsTarget) {
    float value = 0;
    for (int i = 0; i < 60; ++i) {
        figure.SetFloat("Mix", 1, 0.3f, 1.0f / 60);
        // After 18 calls 18 / 60 = 0.3 seconds have passed, one damping time, so the value is well
        // on its way but not there. SetFloat moves it by itself, without a Step.
        if (i == 17) value = figure.GetFloat("Mix");
    }
    EXPECT_GT(value, 0.3f);
    EXPECT_LT(value, 0.9f);
    EXPECT_NEAR(figure.GetFloat("Mix"), 1, 0.05f);
}

TEST_F(AnimatorTest, AClipDrivesAFloatAndAGraphWithoutASkeletonPosesAnyNamedObject) {
    // With no skeleton the keys find objects by name. The curve needs a float of the same name in
    // the graph that plays the clip.
    Animations::ReadClipsText("hint clips", R"({"clips": {"hint_swipe": {"length": 1, "loop": true,
        "curves": {"Fraction": {"linear": [[0, 0], [1, 1]]}},
        "keys": [{"time": 0, "turn": {"Finger": [0, 0, 0]}}, {"time": 0.5, "ease": "Linear", "turn": {"Finger": [0, 0, 40]}}]}}})");
    Animations::ReadGraphText("test_hint", R"({"parameters": {"floats": {"Fraction": 0}},
        "states": {"Swipe": {"motion": "hint_swipe"}}})");
    GameObject& hint = GameObject::Create("Hint");
    GameObject& finger = hint.AddChild("Finger");
    Animator& animator = hint.Add<Animator>("test_hint");
    animator.Step(0.01f);  // enters the first state
    animator.Step(0.25f);
    // Entering took no clip time: 0.01 + 0.25 would give 0.26, outside the tolerance.
    EXPECT_NEAR(animator.GetFloat("Fraction"), 0.25f, 1e-4f);
    // 0.25 is halfway to the key at 0.5, so the finger has made half of its 40 degrees.
    EXPECT_NEAR(ToEuler(finger.LocalRotation()).z, 20, 0.5f);
    animator.Step(0.5f);
    EXPECT_NEAR(animator.GetFloat("Fraction"), 0.75f, 1e-4f);
}

TEST(AnimationDataTest, AFaultyFileNamesItselfTheMemberAndTheFault) {
    Engine engine({});
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case clips[] = {
        {R"({"skeleton": "humanoid", "clips": {"c": {"length": 1, "keys": [{"time": 0, "turn": {"Tail": [0, 0, 0]}}]}}})",
         "clips.c.keys[0].turn.Tail: the skeleton \"humanoid\" has no bone \"Tail\""},
        {R"({"skeleton": "humanoid", "clips": {"c": {"length": 1, "keys": [{"time": 0.5}, {"time": 0.5}]}}})",
         "clips.c.keys[1]: times must rise"},
        {R"({"skeleton": "humanoid", "clips": {"c": {"length": 1, "keys": [{"time": 0, "ease": "Wobbly"}]}}})",
         "clips.c.keys[0].ease: \"Wobbly\" is not one of"},
        {R"({"skeleton": "humanoid", "clips": {"c": {"length": 1, "keys": [{"time": 0, "pose": "guard"}]}}})",
         "clips.c.keys[0].pose: there is no pose \"guard\""},
    };
    for (const Case& bad : clips) {
        try {
            Animations::ReadClipsText("bad.json", bad.text);
            // Reached when nothing was thrown; without it an accepted text would pass unnoticed.
            ADD_FAILURE() << "accepted " << bad.text;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string("bad.json: ") + bad.fault));
        }
    }
    // Gives the graphs below their clips. Reading d succeeds although no float Nope exists,
    // because that can only be judged against the parameters of a graph that plays it.
    Animations::ReadClipsText("good.json", R"({"skeleton": "humanoid", "clips": {
        "c": {"length": 1, "keys": [{"time": 0}]},
        "d": {"length": 1, "keys": [{"time": 0}], "curves": {"Nope": [[0, 0], [1, 1]]}}}})");
    const Case graphs[] = {
        {R"({"skeleton": "humanoid", "states": {"A": {"motion": "nothing"}}})", "states.A.motion: there is no clip"},
        {R"({"skeleton": "humanoid", "states": {"A": {"motion": "c", "transitions": [{"to": "B", "exitTime": 1}]}}})",
         "states.A.transitions[0].to: there is no state \"B\""},
        {R"({"skeleton": "humanoid", "states": {"A": {"motion": "c", "transitions": [{"to": "A", "when": {"Go": true}}]}}})",
         "states.A.transitions[0].when.Go: there is no parameter \"Go\""},
        {R"({"skeleton": "humanoid", "states": {"A": {"motion": "c", "transitions": [{"to": "A"}]}}})",
         "a transition needs a condition or an exit time"},
        {R"({"skeleton": "humanoid", "parameters": {"ints": {"N": 0}}, "states": {"A": {"motion": {"blend": "N", "motions": [[0, "c"]]}}}})",
         "states.A.motion.blend: the parameter must be a float"},
        {R"({"skeleton": "humanoid", "states": {"A": {"motion": "c", "sped": 2}}})", "states.A.sped: unknown member"},
        {R"({"skeleton": "humanoid", "states": {"A": {"motion": "d"}}})",
         "the clip \"d\" drives \"Nope\", which is no float"},
        {R"({"states": {"A": {"motion": "c"}}})", "states.A.motion: the clip \"c\" is for the skeleton \"humanoid\""},
    };
    int index = 0;
    for (const Case& bad : graphs) {
        try {
            Animations::ReadGraphText(fmt::format("bad{}", index++), bad.text);
            ADD_FAILURE() << "accepted " << bad.text;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(bad.fault));
        }
    }
}

}  // namespace
