/*
 * Tests the pieces that stage a fatality and the cameras around it: clip behaviours that move the
 * hero, the binding of timeline tracks, the ground particles, the main camera, the view of a
 * single item and the switching off of clear graphics. The clip tests call the behaviours by hand
 * with a made-up frame, so no timeline has to play. The others build small scenes and run a frame
 * or two where a change needs one to show.
 */
#include "engine/render/camera.h"
#include "engine/scene/container.h"
#include "engine/timeline/timeline_director.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/fights/character/player_controller.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/levels/fatality/quick_time_event_context.h"
#include "game/ui/cameras/camera_helpers.h"
#include "game/ui/cameras/item_camera_renderer.h"
#include "game/ui/sequences/fatality_tracks.h"
#include "game/ui/sequences/sounded_state.h"
#include "game/ui/sequences/timeline_bindings.h"
#include "support/engine_test.h"

namespace {

// Sets up a context with a hero at the origin and an enemy at (3, 0, 4), which the expected
// positions below are worked out from.
class SequencesTest : public EngineTest {
protected:
    SequencesTest() {
        GameObject& holder = GameObject::Create("Fatality");
        holder.SetActive(false);
        context = &holder.Add<QuickTimeEventContext>();
        director = &holder.Add<TimelineDirector>();
        context->Character = &Fighter("Hero", {0, 0, 0});
        context->Enemy = &Fighter("Enemy", {3, 0, 4});
    }

    static PlayerController& Fighter(const char* name, Vec3 at) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        object.SetPosition(at);
        return object.Add<PlayerController>();
    }
    // The duration is 1, so the time is also the fraction of the clip that has passed.
    ClipFrame Frame(float time) { return {.director = *director, .binding = context, .time = time, .duration = 1}; }
    GameObject& Hero() { return *context->Character->object; }

    QuickTimeEventContext* context = nullptr;
    TimelineDirector* director = nullptr;
};

TEST_F(SequencesTest, TheHeroReachesTheEnemyPlusTheOffsetAndOnlyTurnsAboutTheVertical) {
    MoveToTargetBehaviour move;
    move.offset = {-1, 0, 0};
    move.alignRotation = true;
    move.OnPlay(Frame(0));
    move.ProcessFrame(Frame(0.5f));
    // The goal is the enemy's (3, 0, 4) plus the offset (-1, 0, 0), which is (2, 0, 4); half the
    // clip covers half of the way from the origin.
    EXPECT_NEAR(glm::distance(Hero().Position(), Vec3(1, 0, 2)), 0, 1e-5f);
    move.ProcessFrame(Frame(1));
    EXPECT_NEAR(glm::distance(Hero().Position(), Vec3(2, 0, 4)), 0, 1e-5f);
    const Vec3 forward = Hero().Rotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(forward.y, 0, 1e-5f);
    // From (2, 0, 4) the enemy at (3, 0, 4) lies straight along x, so that is where the hero must
    // look.
    EXPECT_NEAR(glm::distance(forward, Vec3(1, 0, 0)), 0, 1e-4f);
}

// With no offset the hero ends inside the enemy, where there is no way left to look.
TEST_F(SequencesTest, WithNoOffsetTheHeroLandsOnTheEnemyAndKeepsItsTurn) {
    const Quat before = LookRotation({0, 0, 1});
    Hero().SetRotation(before);
    MoveToTargetBehaviour move;
    move.alignRotation = true;
    move.OnPlay(Frame(0));
    move.ProcessFrame(Frame(0.2f));
    // The turn taken on the way is kept to compare with the one at the end.
    const Quat midway = Hero().Rotation();
    move.ProcessFrame(Frame(1));
    EXPECT_NEAR(glm::distance(Hero().Position(), Vec3(3, 0, 4)), 0, 1e-5f);
    // At the end the direction to the enemy has no length, and normalising it would fill the
    // rotation with NaN.
    EXPECT_FALSE(glm::any(glm::isnan(Hero().Rotation() * Vec3(0, 0, 1))));
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(Hero().Rotation(), midway), 1, 1e-5f);

    ResetTransformBehaviour reset;
    // The reset takes its position from the context, not from where the move began.
    context->InitialPositon = {5, 0, 0};
    reset.ProcessFrame(Frame(0));
    EXPECT_EQ(Hero().Position(), Vec3(5, 0, 0));
    ClipFrame unbound = Frame(0);
    unbound.binding = nullptr;
    reset.ProcessFrame(unbound);  // a track with nothing bound does nothing
}

// A track whose kind the container lacks is reported by name and left unbound; the rest still bind.
TEST_F(SequencesTest, TracksAreBoundToWhatTheContainerHoldsOfTheirKind) {
    Timeline timeline;
    const auto track = [&](std::unique_ptr<TimelineTrack> made, const char* name) {
        made->name = name;
        // The timeline owns the track. The plain pointer stays good when the vector grows, because
        // only the unique_ptr moves.
        return timeline.tracks.emplace_back(std::move(made)).get();
    };
    const TimelineTrack* camera = track(std::make_unique<TrackOf<Camera>>(), "Close");
    const TimelineTrack* fatality = track(std::make_unique<TrackOf<QuickTimeEventContext>>(), "Fatality");
    const TimelineTrack* signals = track(std::make_unique<TimelineTrack>(), "Signals");
    director->SetAsset(&timeline);
    Container container;
    // Only the context goes in, so the camera track has nothing to find.
    container.Bind(context);

    ResolveBindings(*director, container);
    EXPECT_EQ(director->BindingOf(fatality), context);
    EXPECT_EQ(director->BindingOf(camera), nullptr);
    // A plain track has no kind to look up, so it stays unbound without an error.
    EXPECT_EQ(director->BindingOf(signals), nullptr);
    EXPECT_EQ(TakeErrors("Can't resolve binding for Close track, type Camera, exception: "), 1);
    // The line above has already taken the camera's error, so this shows that no other track
    // reported one.
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(SequencesTest, TheGroundSpawnerWithoutAWeaponSpawnsNothingAndSaysNothing) {
    GroundParticleSpawner& spawner = GameObject::Create("Ground").Add<GroundParticleSpawner>();
    int spawned = 0;
    const Template<> dust{"Dust", [&](GameObject&) { ++spawned; }};
    // The first call has no context at all; the second has one whose hero was never given a
    // weapon.
    spawner.Spawn(dust);
    spawner.qte = context;
    spawner.Spawn(dust);
    EXPECT_EQ(spawned, 0);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(SequencesTest, ASecondMainCameraIsReportedAndTakesOver) {
    GameObject& first = GameObject::Create("First");
    Camera& firstCamera = first.Add<Camera>();
    first.Add<MainCamera>();
    // The camera is registered as soon as the component is added, with no frame in between.
    EXPECT_EQ(MainCamera::Instance, &firstCamera);
    EXPECT_EQ(TakeErrors(), 0);
    GameObject& second = GameObject::Create("Second");
    Camera& secondCamera = second.Add<Camera>();
    second.Add<MainCamera>();
    EXPECT_EQ(MainCamera::Instance, &secondCamera);
    EXPECT_EQ(TakeErrors("More than one main camera"), 1);

    GameObject& cover = GameObject::Create("Cover");
    cover.Add<MainCameraDisabler>();
    // The cover switches off whichever camera is the main one now, here the second, and gives it
    // back when it is itself switched off.
    EXPECT_FALSE(secondCamera.IsEnabled());
    cover.SetActive(false);
    EXPECT_TRUE(secondCamera.IsEnabled());
}

TEST_F(SequencesTest, TheLoneItemViewShowsOnlyTheLastItemAtItsScale) {
    GameObject& view = GameObject::Create("ItemView");
    auto& renderer = view.Add<ItemCameraRenderer>();
    renderer.itemPivot = &GameObject::Create("Pivot", &view);
    // The layer must reach the shown item's children too, which the blade checks below.
    renderer.layer = 9;
    ItemObject axe;
    axe.prefab = Template<ItemCraft>{"Axe", [](GameObject& root) {
                                         root.Add<ItemCraft>().scaleInProgression = 1.5f;
                                         GameObject::Create("Blade", &root);
                                     }};
    renderer.Render(axe);
    Ref<GameObject> first = renderer.Shown();
    // Showing an item again replaces the old object with a new one. The frame that follows lets
    // the old one go, and the Ref to it then reads as empty.
    renderer.Render(axe);
    RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_NE(renderer.Shown(), nullptr);
    // The scale comes from the prefab's scaleInProgression.
    EXPECT_EQ(renderer.Shown()->LocalScale(), Vec3(1.5f));
    EXPECT_EQ(renderer.Shown()->Children().at(0)->layer, 9);
    renderer.Clear();
    RunFrames(1);
    EXPECT_EQ(renderer.Shown(), nullptr);
}

TEST_F(SequencesTest, AGraphicInAGroupThatIsAlmostClearIsSwitchedOff) {
    GameObject& panel = GameObject::Create("Panel");
    auto& disabler = panel.Add<TransparentDisabler>();
    disabler.group = &AlphaGroup::Of(panel);
    Image& image = panel.Add<Image>();
    disabler.target = &image;
    // This is not quite zero, so a test for exactly zero would leave the image on.
    disabler.group->alpha = 1e-7f;
    RunFrames(2);
    EXPECT_FALSE(image.IsEnabled());
    disabler.group->alpha = 0.2f;
    RunFrames(1);
    // The disabler goes on watching the group while the image is off, so the image comes back by
    // itself once the alpha rises.
    EXPECT_TRUE(image.IsEnabled());
}

}  // namespace
