// The offer column's room on the screen: in every layout, at rest and during a fight, and on tall,
// common and short windows, a full column stays on the screen and off the board's tiles and the
// interface's buttons.
#include "drive/sight.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/items/board/field_tile.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/rewards/offers/rv_rewards_screen.h"
#include "game/services/integration.h"
#include "support/game_test.h"

namespace {

struct Window {
    const char* name;
    IVec2 size;
};

class OfferColumnRoomTest : public GameTest, public testing::WithParamInterface<Window> {
protected:
    OfferColumnRoomTest() { options.engine.windowSize = GetParam().size; }

    // The screen pixels that a tile's face spans, as the board's camera sees it.
    static Rect TileRect(const FieldTile& tile, const Camera& camera) {
        const RoundedBox box = tile.object->Require<BoxCollider>().WorldShape();
        Rect rect{Vec2(1e9f), Vec2(-1e9f)};
        for (float x : {-1.f, 1.f})
            for (float y : {-1.f, 1.f})
                for (float z : {-1.f, 1.f}) {
                    const Vec3 corner = box.center + box.rotation * (box.halfExtents * Vec3(x, y, z));
                    const Vec2 pixel(camera.WorldToScreen(corner));
                    rect.min = glm::min(rect.min, pixel);
                    rect.max = glm::max(rect.max, pixel);
                }
        return rect;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_P(OfferColumnRoomTest, AFullColumnCoversNoTileAndNoButtonInAnyLayout) {
    // The first level, and a later one where the banner at the foot of the screen lifts the board.
    for (const int level : {0, 5})
        for (int choice = 0; choice < 4; ++choice) {
            Boot([level, choice] {
                Profile::CurrentLevelIndex.Set(level);
                GlobalSettings::RVPosition.Set(choice);
            });
            // Up to the board before the first fight.
            Drive("wait 1");
            if (Sight::Locate("StartButton")) Drive("tap StartButton");
            EnemyStageProcessor& stages = Find<EnemyStageProcessor>();
            ASSERT_TRUE(RunUntil([&] {
                return stages.CurrentState() &&
                       stages.CurrentState()->status == EnemyStageProcessor::EnemyStageStatus::MERGE;
            }));
            RunSeconds(1);
            EXPECT_EQ(Integration::IsBannerShown(), level > 0);
            const auto& layout = Find<RWRewardsOfferPositionTest>();
            ASSERT_NE(layout.CurrentPosition(), nullptr);
            UiRect& column = *layout.screenRectTransform;
            const Rect screen = UiRect::Of(*column.object->Parent()).WorldRect();
            // The board as it stands open before the fight; it stays where it is while the fight is on.
            const Camera& camera = *Ref(Ui::MainCamera());
            std::vector<std::pair<std::string, Rect>> tiles;
            for (FieldTile* tile : Scenes::FindAll<FieldTile>())
                if (tile->object->name.starts_with("Tile"))
                    tiles.emplace_back(tile->object->name, TileRect(*tile, camera));
            EXPECT_EQ(tiles.size(), 12u) << choice;
            for (const bool fighting : {true, false}) {
                GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = fighting});
                RunSeconds(0.5f);
                const Rect rect = column.WorldRect();
                const std::string where = std::string(GetParam().name) + " level " + std::to_string(level) +
                                          " layout " + std::to_string(choice) + (fighting ? " fighting" : " merging");
                EXPECT_GE(rect.min.x, screen.min.x - 1) << where;
                EXPECT_LE(rect.max.x, screen.max.x + 1) << where;
                EXPECT_GE(rect.min.y, screen.min.y - 1) << where;
                EXPECT_LE(rect.max.y, screen.max.y + 1) << where;
                for (const auto& [name, tileRect] : tiles)
                    EXPECT_FALSE(Overlap(rect, tileRect)) << where << " over " << name;
                for (Button* button : Scenes::FindAll<Button>()) {
                    const UiRect* face = button->object->Get<UiRect>();
                    if (!face || button->object->GetInParents<RVRewardsScreen>()) continue;
                    const Rect buttonRect = face->WorldRect();
                    EXPECT_FALSE(Overlap(rect, buttonRect)) << where << " over " << button->object->name;
                }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Windows, OfferColumnRoomTest,
                         testing::Values(Window{"tall", {450, 1050}}, Window{"common", {540, 960}},
                                         Window{"short", {720, 960}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
