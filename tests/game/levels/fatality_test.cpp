/*
 * Checks two small sums of the finishing move: whether a value lies in a zone of a given width
 * centred on zero, and where a shot stands between its start and end for a given blend.
 */
#include <gtest/gtest.h>

#include "game/levels/fatality/fatality_ui_service.h"
#include "game/levels/fatality/quick_time_event_context.h"
#include "support/engine_test.h"

namespace {

TEST(FatalityOffer, TheGreenZoneIsStrictOnBothEdges) {
    EXPECT_TRUE(FatalityUIService::IsInZone(170, 0));
    EXPECT_TRUE(FatalityUIService::IsInZone(170, 84.9f));
    EXPECT_FALSE(FatalityUIService::IsInZone(170, 85));
    EXPECT_FALSE(FatalityUIService::IsInZone(170, -85));
}

class FatalityProjectileTest : public EngineTest {};

TEST_F(FatalityProjectileTest, AShotStaysBetweenItsStartAndItsEnd) {
    GameObject& target = GameObject::Create("Target");
    target.SetPosition({0, 0, 4});
    auto& shot = GameObject::Create("Shot").Add<FatalityProjectile>();
    shot.end = &target;
    // Half of the way to z 4 is 2; blends outside 0 to 1 are held at the ends.
    for (auto [blend, z] : {std::pair{-1.0f, 0.0f}, {0.5f, 2.0f}, {3.0f, 4.0f}}) {
        shot.SetCurveValue(blend);
        RunFrames();
        EXPECT_FLOAT_EQ(shot.object->Position().z, z) << blend;
    }
}

}  // namespace
