// Which clock each tween, delayed call and routine wait follows, and what ends them.
#include "engine/scene/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace {

class ClocksTest : public EngineTest {
protected:
    void TearDown() override {
        Time::SetScale(1);
        EngineTest::TearDown();
    }

    GameObject& object = GameObject::Create("Target");
};

// At half speed a game-time wait takes twice as long in real time; the real-time ones do not.
TEST_F(ClocksTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Time::SetScale(0.5f);
    double movedAt = -1, gameCallAt = -1, realCallAt = -1, gameWaitAt = -1, realWaitAt = -1;
    const double start = Time::UnscaledNow();
    Tweens::MoveAxis(&object, 0, 10, 1).OnComplete(&object, [&] { movedAt = Time::UnscaledNow() - start; });
    Tweens::DelayedCallInGameTime(&object, 1, [&] { gameCallAt = Time::UnscaledNow() - start; });
    Tweens::DelayedCall(&object, 1, [&] { realCallAt = Time::UnscaledNow() - start; });
    auto waitFor = [&](RoutineWait wait, double& at) -> Routine {
        co_await wait;
        at = Time::UnscaledNow() - start;
    };
    Routines::Start(&object, waitFor(Seconds(1), gameWaitAt));
    Routines::Start(&object, waitFor(RealSeconds(1), realWaitAt));
    RunSeconds(2.5);

    const double frame = kFrame * 2.5;
    EXPECT_NEAR(realCallAt, 1, frame);
    EXPECT_NEAR(realWaitAt, 1, frame);
    EXPECT_NEAR(movedAt, 2, frame);
    EXPECT_NEAR(gameCallAt, 2, frame);
    EXPECT_NEAR(gameWaitAt, 2, frame);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 10);
}

// A stopped game clock holds game-time motion, while screens and their real-time calls go on.
TEST_F(ClocksTest, AtScaleZeroOnlyRealTimeMoves) {
    Time::SetScale(0);
    bool realCalled = false, gameCalled = false;
    Tweens::MoveAxis(&object, 1, 5, 0.5f);
    Tweens::DelayedCall(&object, 0.5f, [&] { realCalled = true; });
    Tweens::DelayedCallInGameTime(&object, 0.5f, [&] { gameCalled = true; });
    const double gameStart = Time::Now();
    RunSeconds(1);
    EXPECT_TRUE(realCalled);
    EXPECT_FALSE(gameCalled);
    EXPECT_EQ(Time::Now(), gameStart);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, 0);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_TRUE(gameCalled);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, 5);
}

// The start value is read when the delay ends, and a killed tween neither finishes nor calls back.
TEST_F(ClocksTest, ADelayedTweenReadsItsStartLateAndAKilledOneStaysPut) {
    const Tween late = Tweens::MoveAxis(&object, 0, 10, 0.5f).SetDelay(0.5f);
    RunSeconds(0.25);
    object.SetLocalPosition({8, 0, 0});  // before the delay ends: the tween starts from here
    RunSeconds(0.5);
    EXPECT_GT(object.LocalPosition().x, 8);
    EXPECT_LT(object.LocalPosition().x, 10);
    bool completed = false;
    late.OnComplete(&object, [&] { completed = true; });
    late.Kill();
    const float where = object.LocalPosition().x;
    RunSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, where);
    EXPECT_FALSE(late.IsActive());
}

// Tweens, delayed calls and routines all end with their owner, without running again.
TEST_F(ClocksTest, EverythingEndsWithItsOwner) {
    int calls = 0, steps = 0;
    Tweens::DelayedCall(&object, 0.2f, [&] { ++calls; });
    Tweens::Value(&object, 0, 1, 1, [&](float) { ++steps; });
    auto count = [&]() -> Routine {
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    };
    Routines::Start(&object, count());
    RunFrames(2);
    Destroy(&object);
    RunFrames(1);
    const int before = steps;
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(steps, before);
    EXPECT_EQ(Tweens::Count(), 0);
}

// A routine runs at once up to its first wait, and end-of-frame waits come after the frame's updates.
TEST_F(ClocksTest, ARoutineRunsToItsFirstWaitInsideTheStartingCall) {
    std::string trace;
    auto steps = [&]() -> Routine {
        trace += "a ";
        co_await NextFrame();
        trace += "b ";
        co_await EndOfFrame();
        trace += "c ";
    };
    Routines::Start(&object, steps());
    EXPECT_EQ(trace, "a ");
    RunFrames(1);
    EXPECT_EQ(trace, "a b c ");
}

}  // namespace
