/*
 * Places virtual cameras around a hero and checks where the director's own object ends up.
 * Changing priorities, starting shots and moving targets all take effect in the frames run
 * afterwards, so each check follows a run.
 */
#include "engine/camera/camera_director.h"

#include "engine/camera/target_group.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace {

class CameraDirectorTest : public EngineTest {
protected:
    VirtualCamera& AddCamera(int priority, Vec3 offset) {
        auto& camera = GameObject::Create("Virtual").Add<VirtualCamera>();
        camera.priority = priority;
        // Camera and aim share one target, so with the hero at the origin the eye settles at the
        // offset itself.
        camera.follow = camera.lookAt = &hero;
        camera.followOffset = offset;
        camera.blendTime = 1;
        return camera;
    }

    Vec3 Eye() const { return director.object->Position(); }

    GameObject& hero = GameObject::Create("Hero");
    CameraDirector& director = GameObject::Create("Camera").Add<CameraDirector>();
};

TEST_F(CameraDirectorTest, BlendsToTheHighestPriorityWithoutAJumpWhenInterrupted) {
    AddCamera(10, {10, 0, 0});
    VirtualCamera& close = AddCamera(0, {4, 0, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(Eye().x, 10);

    close.priority = 100;
    RunSeconds(0.5);
    // Halfway through the one second blend from 10 to 4 is 7.
    EXPECT_NEAR(Eye().x, 7, 0.2f);
    close.priority = 0;
    RunFrames();
    // The new blend must set out from where the eye is now, not from either camera's place.
    EXPECT_NEAR(Eye().x, 7, 0.2f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Eye().x, 10);

    // The shot wins although its camera's priority is 0 against 10, and a blend of 0 makes it a
    // cut.
    director.BeginShot(&close, 0);
    RunFrames();
    EXPECT_FLOAT_EQ(Eye().x, 4);
    director.EndShot(&close);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Eye().x, 10);
}

TEST_F(CameraDirectorTest, ChasesAMovingTargetButJumpsWithAWarpedOne) {
    VirtualCamera& camera = AddCamera(10, {10, 0, 0});
    camera.followDamping = camera.aimDamping = Vec3(1);
    RunFrames();
    hero.Translate({0, 0, 100});
    RunFrames();
    EXPECT_LT(Eye().z, 20);
    // Lets the chase catch up, since any lag left over would count against the 0.01 below.
    RunSeconds(3);

    hero.Translate({0, 0, -100});
    camera.OnTargetWarped(&hero, {0, 0, -100});
    RunFrames();
    EXPECT_NEAR(Eye().z, 0, 0.01f);
    EXPECT_NEAR(director.object->Forward().x, -1, 0.001f);
}

TEST_F(CameraDirectorTest, FramesAGroupAndForgetsADestroyedMember) {
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.SetPosition({0, 0, 4});
    auto& group = GameObject::Create("Group").Add<TargetGroup>();
    group.AddMember(&hero, 1, 1);
    group.AddMember(&enemy, 1, 1);
    VirtualCamera& camera = AddCamera(10, {5, 0, 0});
    camera.follow = camera.lookAt = group.object;
    camera.groupFramingSize = 0.5f;
    RunFrames();
    EXPECT_FLOAT_EQ(Eye().z, 2);
    // With radius 1 the group reaches from -1 to 5 along z, so its half width is 3. Filling 0.5 of
    // the screen, it needs a visible half width of 3 / 0.5 = 6.
    EXPECT_NEAR(Eye().x * std::tan(glm::radians(camera.fieldOfView / 2)) * Screen::Aspect(), 6, 0.01f);

    Destroy(&enemy);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Eye().z, 0);
}

}  // namespace
