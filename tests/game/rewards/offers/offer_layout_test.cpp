// The offer column's layouts: each saved choice puts the column on its side of the screen and moves
// both cameras with it; a choice the layouts do not have is reported and changes nothing.
#include "engine/camera/virtual_camera.h"
#include "engine/ui/ui_rect.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/settings/global_settings.h"
#include "game/rewards/offers/rv_rewards_screen.h"
#include "support/game_test.h"

namespace {

class OfferLayoutTest : public GameTest {};

TEST_F(OfferLayoutTest, EachLayoutPlacesTheColumnOnItsSideAndMovesBothCameras) {
    std::vector<Vec3> mergeOffsets, fightOffsets;
    for (int choice = 0; choice < 4; ++choice) {
        Boot([choice] { GlobalSettings::RVPosition.Set(choice); });
        const auto& layout = Find<RWRewardsOfferPositionTest>();
        const auto& cameras = Find<CamerasBindings>();
        ASSERT_EQ(layout.CurrentPosition(), &layout.positions[size_t(choice)]) << choice;
        const RWRewardsOfferPositionTest::Position& position = *layout.CurrentPosition();
        EXPECT_EQ(cameras.mainVirtualCam->followOffset, position.camMergeFollowOffset) << choice;
        EXPECT_EQ(cameras.mainVirtualCam->trackedObjectOffset, position.camMergeLookOffset) << choice;
        EXPECT_EQ(cameras.fightingVirtualCamera->followOffset, position.camFightFollowOffset) << choice;
        EXPECT_EQ(cameras.fightingVirtualCamera->trackedObjectOffset, position.camFightLookOffset) << choice;
        EXPECT_EQ(cameras.fightingVirtualCamera->groupFramingSize, position.camFightGroupFramingSize) << choice;
        mergeOffsets.push_back(cameras.mainVirtualCam->trackedObjectOffset);
        fightOffsets.push_back(cameras.fightingVirtualCamera->trackedObjectOffset);

        // Whole and on the side it names, whatever the side.
        RunFrames(2);
        const UiRect& column = *layout.screenRectTransform;
        const UiRect& screen = UiRect::Of(*column.object->Parent());
        const float left = column.WorldRect().min.x, right = column.WorldRect().max.x;
        EXPECT_GE(left, screen.WorldRect().min.x - 1) << choice;
        EXPECT_LE(right, screen.WorldRect().max.x + 1) << choice;
        const bool onTheLeft = position.anchorMin.x == 0;
        EXPECT_NEAR(onTheLeft ? left : right, onTheLeft ? screen.WorldRect().min.x : screen.WorldRect().max.x, 1)
            << choice;
        EXPECT_EQ(Find<RVRewardsScreen>().InvertAnimation, onTheLeft) << choice;
    }
    // A column on the left pulls the view along the road, so no two layouts frame the road alike.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(mergeOffsets[a], mergeOffsets[b]) << a << " and " << b;
    EXPECT_NE(fightOffsets[0], fightOffsets[1]);
}

TEST_F(OfferLayoutTest, AChoiceWithoutALayoutIsReportedAndLeavesTheCamerasAlone) {
    Boot([] { GlobalSettings::RVPosition.Set(3); });
    const auto& cameras = Find<CamerasBindings>();
    const Vec3 before = cameras.mainVirtualCam->followOffset;
    GameObject& holder = GameObject::Create("ShortLayouts");
    holder.SetActive(false);
    auto& layout = holder.Add<RWRewardsOfferPositionTest>();
    layout.positions.resize(2);
    layout.cameraMerge = cameras.mainVirtualCam;
    holder.SetActive(true);
    EXPECT_EQ(TakeErrors("Try select 3 position of 2"), 1);
    EXPECT_EQ(layout.CurrentPosition(), nullptr);
    EXPECT_EQ(cameras.mainVirtualCam->followOffset, before);
}

}  // namespace
