/*
 * Plays a small timeline read from JSON and checks what its clips and signals do at various
 * speeds. The director moves through time, switching the lamp, feeding the dial and sending
 * markers to the receiver, which collects their texts in heard. In time order the markers are a,
 * b, c and d, though the tracks list them otherwise.
 */
#include "engine/timeline/timeline_director.h"

#include "engine/base/data.h"
#include "engine/timeline/tracks.h"
#include "support/engine_test.h"

namespace {

struct Dial : Component, ICurveTarget {
    void SetCurveValue(float newValue) override { value = newValue; }
    float value = -1;
};

class TimelineTest : public EngineTest {
protected:
    TimelineTest() {
        ReadDataText("timeline", R"({"tracks": [
            {"type": "activation", "clips": [{"start": 0.2, "duration": 5}],
             "markers": [{"time": 1, "signal": "Note", "text": "c"}, {"time": 0, "signal": "Note", "text": "a"}]},
            {"type": "curve", "clips": [{"start": 0.4, "duration": 0.2}],
             "markers": [{"time": 0.5, "signal": "Note", "text": "b"}, {"time": 5.2, "signal": "Note", "text": "d"}]}]})",
                     [&](const DataNode& root) { timeline = Timeline::Read(root, StandardTrackKinds()); });
        lamp.SetActive(false);
        receiver.reactions["Note"] = [this](const SignalEmitter& marker) { heard += marker.text; };
        director.SetAsset(&timeline);
        director.Bind(timeline.tracks[0].get(), &lamp);
        director.Bind(timeline.tracks[1].get(), dial.object);
        director.Play();
    }
    // The timeline is a member and dies before the base class, so the director must stop using it
    // here.
    ~TimelineTest() override { director.Stop(); }

    Timeline timeline;
    TimelineDirector& director = GameObject::Create("Director").Add<TimelineDirector>();
    SignalReceiver& receiver = director.object->Add<SignalReceiver>();
    GameObject& lamp = GameObject::Create("Lamp");
    Dial& dial = GameObject::Create("Dial").Add<Dial>();
    std::string heard;
};

TEST_F(TimelineTest, OneLongFrameStillFinishesEveryClipAndFiresEverySignalOnceInOrder) {
    director.SetSpeed(1000);
    RunFrames(3);
    EXPECT_EQ(heard, "abcd");
    EXPECT_FLOAT_EQ(dial.value, 1);
    EXPECT_FALSE(lamp.IsActive());
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(TimelineTest, ASignalMayClearTheTimelineFromInsideItsEvaluation) {
    receiver.reactions["Note"] = [this](const SignalEmitter& marker) {
        heard += marker.text;
        if (marker.text != "b") return;
        EXPECT_TRUE(lamp.IsActive());
        // Clears the asset while its markers are being handled: c and d must not follow, and the
        // lamp must go off.
        director.SetAsset(nullptr);
    };
    director.SetSpeed(120);
    RunFrames(5);
    EXPECT_EQ(heard, "ab");
    EXPECT_FALSE(lamp.IsActive());
}

TEST_F(TimelineTest, SeekingSkipsSignalsAndADestroyedBindingIsPassedOver) {
    director.Seek(0.55f);
    director.SetSpeed(0);
    RunFrames();
    // The clip runs from 0.4 to 0.6, so 0.55 is (0.55 - 0.4) / 0.2 = 0.75 of the way.
    EXPECT_NEAR(dial.value, 0.75f, 1e-4f);

    DestroyImmediately(dial.object);
    director.SetSpeed(1);
    RunSeconds(1);
    // Play went from 0.55 to about 1.55, past c at 1 but short of d at 5.2.
    EXPECT_EQ(heard, "c");
}

}  // namespace
