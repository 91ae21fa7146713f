/*
 * Checks two ways of connecting objects by a named message instead of by a direct reference. For
 * timelines, AutoBind reads the message on a track's marker and looks for a TimelineBindObject
 * with the same one. For cameras, a requester takes its targets from the binder that shares its
 * message. Both depend on the messages being set before AutoBind is called.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/timeline/timeline_director.h"
#include "game/core/bindings/camera_target_binding.h"
#include "game/core/bindings/timeline_binding.h"
#include "game/core/utilities/empty_component.h"
#include "support/engine_test.h"

namespace {

class BindingsTest : public EngineTest {
protected:
    template <class Track>
    const TimelineTrack* AddTrack(const char* token) {
        auto marker = std::make_unique<SignalEmitterWithMessage>();
        marker->message = SignalMessage::Named(token);
        TimelineTrack& track = *timeline.tracks.emplace_back(std::make_unique<Track>());
        // A plain emitter without a message comes first, so the search has to look past it to find
        // the token.
        track.markers.push_back(std::make_unique<SignalEmitter>());
        track.markers.push_back(std::move(marker));
        // The timeline owns each track through a pointer, so this address stays valid when the
        // list of tracks grows.
        return &track;
    }

    static TimelineBindObject& AddAnswer(const char* token) {
        auto& answer = GameObject::Create(token).Add<TimelineBindObject>();
        answer.bindMessage = SignalMessage::Named(token);
        return answer;
    }

    Timeline timeline;
};

TEST_F(BindingsTest, EachMarkedTrackIsBoundByTheNewestHolderOfItsToken) {
    const TimelineTrack* heroTrack = AddTrack<TrackOf<EmptyComponent>>("hero");
    const TimelineTrack* enemyTrack = AddTrack<TrackOf<EmptyComponent>>("enemy");
    const TimelineTrack* propTrack = AddTrack<TrackOf<GameObject>>("prop");
    // The same token as the first track, but on a track type that names nothing to drive.
    const TimelineTrack* soundTrack = AddTrack<TimelineTrack>("hero");
    // The component sits on the answering object itself, which is where the hero track has to find
    // it.
    auto& driven = AddAnswer("hero").object->Add<EmptyComponent>();
    AddAnswer("enemy");
    // Two objects answer to this token and the newer must win. It has no EmptyComponent, so the
    // object itself is bound.
    GameObject* newEnemy = AddAnswer("enemy").object;
    // bindGameObject redirects the answer: the prop track gets this object and not the one that
    // holds the answer.
    AddAnswer("prop").bindGameObject = driven.object;

    auto& director = GameObject::Create("Director").Add<TimelineDirector>();
    director.SetAsset(&timeline);
    TimelineDirectorExtensions::AutoBind(director);

    EXPECT_EQ(director.BindingOf(heroTrack), &driven);
    EXPECT_EQ(director.BindingOf(enemyTrack), newEnemy);
    EXPECT_EQ(director.BindingOf(propTrack), driven.object);
    EXPECT_EQ(director.BindingOf(soundTrack), nullptr);
    EXPECT_EQ(TakeErrors("drives nothing"), 1);
    // This search goes by the marker alone, so it also finds the track that could not be bound, in
    // track order.
    EXPECT_EQ(TimelineDirectorExtensions::FindBySignalMessage(director, SignalMessage::Named("hero")),
              (std::vector{heroTrack, soundTrack}));
}

TEST_F(BindingsTest, ACameraGetsItsTargetAndIsBackOnAtTheFramesEnd) {
    auto& camera = GameObject::Create("Camera").Add<VirtualCamera>();
    auto& requester = camera.object->Add<CameraTargetBindRequester>();
    requester.virtualCamera = &camera;
    GameObject& hero = GameObject::Create("Hero");
    auto& binder = hero.Add<CameraTargetBinder>();
    binder.bindMessage = SignalMessage::Named("hero");
    binder.bindFollow = true;
    binder.targetFollow = binder.targetLookat = &hero;

    // The requester has no message yet, so nothing may be bound.
    requester.AutoBind();
    EXPECT_FALSE(camera.follow);

    requester.bindMessage = binder.bindMessage;
    requester.AutoBind();
    EXPECT_EQ(camera.follow.Get(), &hero);
    // A look-at target was given, but only bindFollow was switched on, so it must not be passed
    // on.
    EXPECT_FALSE(camera.lookAt);
    // Binding switches the camera off until the end of the frame.
    EXPECT_FALSE(camera.IsEnabled());
    // With the binder gone before that, the camera must still come back on by itself.
    DestroyImmediately(&binder);
    RunFrames();
    EXPECT_TRUE(camera.IsEnabled());
}

}  // namespace
