#include "game/fights/character/player_controller.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "support/game_test.h"

namespace {

class PerksInGameTest : public GameTest {
protected:
    PlayerPerksService& Service() { return Find<PlayerPerksService>(); }
    PlayerPerksDataSystem& Board() { return *Service().playerPerksDataSystem; }
    float Accuracy() { return Service().player->AccuracyChance.Value(); }
};

TEST_F(PerksInGameTest, TheHeroCarriesWhatLiesOnTheBoardFromTheFirstFrameOfEachRun) {
    BootAtLevel(3);
    ASSERT_TRUE(Service().player);
    const float base = Accuracy();
    Inventory& inventory = Board().PlayerInventory();
    inventory.AddItem(ItemsDatabase::Get().Named("Accuracy3"), 1);
    inventory.AddItem(ItemsDatabase::Get().Named("Keys"), 4);
    Board().Reload();
    PerksField& page = Board().CurrentField();
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) ASSERT_TRUE(page.UnlockTile(page.Map().GetTile(x, y)));

    page.DropCard(Board().List().front(), page.Map().GetTile(0, 1));
    EXPECT_FLOAT_EQ(Accuracy(), base + 0.16f);
    ASSERT_EQ(Service().InstalledPerks().size(), 1u);

    Boot();
    EXPECT_FLOAT_EQ(Accuracy(), base + 0.16f) << "the perk was not put back on after a restart";
    PerksField& again = Board().CurrentField();
    ASSERT_EQ(again.Pieces().size(), 1u);
    again.TakeBack(again.Pieces().front(), nullptr);
    RunFrames();
    EXPECT_FLOAT_EQ(Accuracy(), base);
    EXPECT_TRUE(Service().InstalledPerks().empty());
    EXPECT_EQ(Board().PlayerInventory().GetItemsCount(ItemsDatabase::Get().Named("Accuracy3")), 1);
}

}  // namespace
