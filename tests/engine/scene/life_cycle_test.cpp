/*
 * Checks the order in which components are injected, woken, started, updated and destroyed. Each
 * Probe appends its label and the hook's name to one string shared by the whole test, and Take
 * returns that string and empties it, so a comparison covers just what happened since the last
 * Take. Because whole strings are compared, an extra or repeated hook fails a test as surely as a
 * missing one.
 */
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace {

class Probe : public Component {
public:
    Probe(std::string& into, std::string label) : trace(into), tag(std::move(label)) {}

    std::function<void()> onDestroy;

private:
    void Note(const char* hook) { trace += tag + "." + hook + " "; }
    void Inject(const Container&) override { Note("inject"); }
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

    std::string& trace;
    std::string tag;
};

struct Trace {
    std::string Take() { return std::exchange(trace, {}); }
    std::string trace;
};

// Trace comes first among the bases, so the string is built before EngineTest and destroyed after
// it. Probes hold a reference to it and may still write while EngineTest is torn down.
class LifeCycleTest : protected Trace, public EngineTest {};

TEST_F(LifeCycleTest, ATemplateWakesWholeInsideTheCallAndStartsLater) {
    const Template<Probe> probe("Probe", [&](GameObject& root) {
        root.Add<Probe>(trace, "a");
        root.AddChild("Child").Add<Probe>(trace, "b");
        trace += "built ";
    });
    GameObject* root = probe.Instantiate().object;
    EXPECT_EQ(Take(), "built a.wake a.enable b.wake b.enable ");
    RunFrames();
    // Both starts come before either update, so an Update may count on every Start of that frame
    // being done.
    EXPECT_EQ(Take(), "a.start b.start a.update b.update ");
    root->SetActive(false);
    RunFrames();
    root->SetActive(true);
    RunFrames();
    // The frame spent inactive leaves no mark, and switching back on enables again without a
    // second wake or start.
    EXPECT_EQ(Take(), "a.disable b.disable a.enable b.enable a.update b.update ");
}

TEST_F(LifeCycleTest, DestructionWaitsForTheFrameEndAndEmptiesRefsAndSubscriptions) {
    const Ref<GameObject> root = &GameObject::Create("Root");
    const Ref<Probe> parent = &root->Add<Probe>(trace, "a");
    const Ref<Probe> child = &root->AddChild("Child").Add<Probe>(trace, "b");
    bool parentReachable = false;
    child->onDestroy = [&] { parentReachable = parent != nullptr; };
    Event<> event;
    event.Add(child.Get(), [&] { trace += "heard "; });
    RunFrames();
    Take();

    Destroy(root, 10);
    Destroy(root);
    Destroy(root);
    event();
    RunFrames();
    event();
    // The three requests end in one destruction, after the frame's updates. The first event is
    // heard because the objects are still whole then; the second isn't, since its subscriber is
    // gone.
    EXPECT_EQ(Take(), "heard a.update b.update a.disable b.disable a.destroy b.destroy ");
    EXPECT_TRUE(parentReachable);
    EXPECT_THROW(child->SetEnabled(false), MissingObjectError);
    // A new object may reuse the freed places, and the old refs must stay empty rather than point
    // to it.
    GameObject::Create("TakesOverTheSlots").Add<Probe>(trace, "c");
    EXPECT_FALSE(root || parent || child);
    EXPECT_EQ(Scenes::ObjectCount(), 1);
}

TEST_F(LifeCycleTest, AHeldSceneInjectsEverythingThenWakesAndStartsInTheListedOrder) {
    Scenes::Define({{"Test", [&](Scene& scene) {
                         scene.startLast = {&GameObject::Create("A").Add<Probe>(trace, "a")};
                         scene.wakeFirst = {&GameObject::Create("B").Add<Probe>(trace, "b")};
                         scene.startFirst = {&GameObject::Create("C").Add<Probe>(trace, "c")};
                         GameObject::Create("D").Add<Probe>(trace, "d").object->SetActive(false);
                     }}});
    const Ref<GameObject> kept = &GameObject::Create("Kept"), lost = &GameObject::Create("Lost");
    Scenes::KeepAcrossLoads(*kept);
    bool allowed = false;
    Scenes::Load(0, [&] { return allowed; });
    RunFrames(3);
    EXPECT_EQ(Take(), "");

    allowed = true;
    RunFrames();
    // Injection follows creation order and reaches the inactive d, which gets nothing more. Waking
    // puts b first, then a and c as created; starting puts c first and a last, leaving b between
    // them. Updates keep the order of waking.
    EXPECT_EQ(Take(),
              "a.inject b.inject c.inject d.inject b.wake b.enable a.wake a.enable c.wake c.enable "
              "c.start b.start a.start b.update a.update c.update ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(LifeCycleTest, AWaitingLoadPreparesAStepAFrameAndTheBuildFindsEveryStepDone) {
    const auto step = [&](std::string name) { return [this, name] { trace += name + " "; }; };
    Scenes::Define({{"Test", [&](Scene&) { trace += "build "; }, {step("1"), step("2"), step("3"), step("4")}}});
    bool allowed = false;
    Scenes::Load(0, [&] { return allowed; });
    RunFrames(2);
    EXPECT_EQ(Take(), "1 2 ");

    allowed = true;
    RunFrames();
    // Two frames did one step each; once allowed, the load runs the remaining two and the build in
    // a single frame.
    EXPECT_EQ(Take(), "3 4 build ");
    // Prepared once: loading the scene again only builds it.
    Scenes::LoadNow(0);
    EXPECT_EQ(Take(), "build ");
}

TEST_F(LifeCycleTest, AThrowingHookIsLoggedAndCostsNobodyElseTheirTurn) {
    struct Thrower : Component {
        // The empty Ref throws when used. Thrower is added before the Probe, so its exception
        // comes ahead of the Probe's turn.
        void Update() override { Ref<GameObject>()->SetActive(true); }
    };
    GameObject& object = GameObject::Create("Both");
    object.Add<Thrower>();
    object.Add<Probe>(trace, "a");
    RunFrames();
    EXPECT_EQ(Take(), "a.wake a.enable a.start a.update ");
    EXPECT_EQ(TakeErrors("missing or destroyed GameObject"), 1);
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPose) {
    GameObject& holder = GameObject::Create("Holder");
    holder.SetLocalPose({1, 2, 3}, FromEuler({20, 90, 10}));
    holder.SetLocalScale(2);
    GameObject& item = GameObject::Create("Item");
    item.SetLocalPose({4, 0, -1}, FromEuler({30, 45, 350}));
    item.SetParent(&holder);
    EXPECT_LT(glm::distance(item.Position(), Vec3(4, 0, -1)), 1e-4f);
    EXPECT_LT(glm::distance(item.Euler(), Vec3(30, 45, 350)), 1e-2f);
    EXPECT_EQ(item.LocalScale(), Vec3(0.5f));
    // The holder is tilted, yet the item rises by exactly 1: the move isn't along the holder's own
    // axes.
    holder.Translate({0, 1, 0});
    EXPECT_NEAR(item.Position().y, 1, 1e-4f);
}

}  // namespace
