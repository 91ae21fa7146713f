// The board's offers in the real game: a preview on a free tile that a video turns into real items.
#include "engine/base/format.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/items/board/field_tile.h"
#include "game/items/board/merge_field.h"
#include "game/rewards/offers/merge_field_offers.h"
#include "support/game_test.h"

namespace {

// Runs the whole game and drives it by script lines, waiting for the offer service to put a
// preview on the board. The tests then tap the tile and follow three things together: the tile's
// type and its OverridenLogic mark, the service's list of offered slots, and the number of player
// items.
class BoardOffersPlayTest : public GameTest {
protected:
    // `video` is the answer the services give to a rewarded video, such as watched or skipped. The
    // profile is set during Boot, before StartButton is tapped, and the 10 s limit ends a run in
    // which no offer comes.
    void StartLevel(const char* video) {
        Boot([] {
            Profile::CurrentLevelIndex.Set(3);
            Profile::HealthLevel.Set(300);
        });
        Drive(fmt::format(
            "services {{\"rewarded\": \"{}\", \"interstitial\": \"unavailable\"}}\nwait 1\ntap StartButton", video));
        service = &Find<MergeFieldRVOfferService>();
        ASSERT_TRUE(RunUntil([&] { return !service->OfferedSlots().empty(); }, 10));
    }

    // The script names a tile by its position in AllTiles, so index 4 becomes Tile4. A tile that
    // is not on the board gives -1.
    int TileIndex(const FieldTile* tile) {
        const auto& tiles = MergeField::Instance()->AllTiles();
        for (size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i].Get() == tile) return int(i);
        return -1;
    }

    MergeFieldRVOfferService* service = nullptr;
    Object listener;
};

TEST_F(BoardOffersPlayTest, ATappedPreviewBecomesItsItemsAfterAVideo) {
    StartLevel("watched");
    const auto slot = service->OfferedSlots().front();
    FieldTile* tile = slot->tile.Get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->CurrentItemType, FieldTile::ItemType::RV);
    EXPECT_TRUE(tile->OverridenLogic);
    const MergeField& board = *MergeField::Instance();
    // Taken with the preview already on the board, so the rise by `count` comes from the paid
    // items alone.
    const size_t before = board.GetPlayerItemsCraft().size();
    const int count = slot->offerItem.count;
    Drive(fmt::format("wait 0.5\ntap Tile{}\nwait 2", TileIndex(tile)));
    EXPECT_EQ(tile->CurrentItemType, FieldTile::ItemType::Default);
    EXPECT_FALSE(tile->OverridenLogic);
    EXPECT_EQ(board.GetPlayerItemsCraft().size(), before + size_t(count));
    // The same kind waits its cooldown: no second offer of it straight away.
    for (const auto& shown : service->OfferedSlots()) EXPECT_NE(shown->offer, slot->offer);
}

// A skipped video must leave the offer open, with the tile still marked. Closing the board is what
// withdraws it, and that undoes everything the preview changed: the type, the mark and the item on
// the tile.
TEST_F(BoardOffersPlayTest, ARefusedVideoLeavesThePreviewAndAClosedBoardTakesItBack) {
    StartLevel("skipped");
    const auto slot = service->OfferedSlots().front();
    FieldTile* tile = slot->tile.Get();
    Drive(fmt::format("wait 0.5\ntap Tile{}\nwait 2", TileIndex(tile)));
    EXPECT_EQ(tile->CurrentItemType, FieldTile::ItemType::RV);
    ASSERT_FALSE(service->OfferedSlots().empty());
    GameLevel::Publish(GameMessages::SetMergeFieldState{.IsAvailable = false});
    RunFrames(2);
    EXPECT_TRUE(service->OfferedSlots().empty());
    EXPECT_EQ(tile->CurrentItemType, FieldTile::ItemType::Default);
    EXPECT_FALSE(tile->OverridenLogic);
    EXPECT_TRUE(tile->IsEmpty());
}

// The tutorials pass over what lands on a preview tile, so the tile is marked before the board
// announces the preview. A video that ends after the board closed still pays, once, onto free tiles.
TEST_F(BoardOffersPlayTest, APreviewIsMarkedBeforeItIsAnnouncedAndALateVideoPaysOnce) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(3);
        Profile::HealthLevel.Set(300);
    });
    std::vector<FieldTile::ItemType> announced;
    // Subscribed before StartButton is tapped, so that no preview is announced unseen. StartLevel
    // would start the level first, which is why it is not used here.
    GameLevel::Subscribe<GameMessages::ItemPlaced>(&listener, [&](const GameMessages::ItemPlaced& placed) {
        if (const FieldTile* tile = placed.tile ? placed.tile->Get<FieldTile>() : nullptr)
            announced.push_back(tile->CurrentItemType);
    });
    std::vector<GameMessages::RequestRv> videos;
    GameLevel::Subscribe<GameMessages::RequestRv>(
        &listener, [&](const GameMessages::RequestRv& video) { videos.push_back(video); });
    Drive(R"(services {"rewarded": "interactive", "interstitial": "unavailable"})"
          "\nwait 1\ntap StartButton");
    service = &Find<MergeFieldRVOfferService>();
    ASSERT_TRUE(RunUntil([&] { return !service->OfferedSlots().empty(); }, 10));
    EXPECT_NE(std::ranges::find(announced, FieldTile::ItemType::RV), announced.end());

    const auto slot = service->OfferedSlots().front();
    FieldTile* tile = slot->tile.Get();
    const int count = slot->offerItem.count;
    Drive(fmt::format("wait 0.5\ntap Tile{}\nwait 0.5", TileIndex(tile)));
    ASSERT_FALSE(videos.empty());
    // The copy lets the test end the video later, after the board has closed and the slot is
    // cleared.
    const auto paid = videos.back().SuccessCallback;
    ASSERT_TRUE(paid);

    // The board closes under the video and takes the preview back; a player item then takes the tile.
    GameLevel::Publish(GameMessages::SetMergeFieldState{.IsAvailable = false});
    RunFrames(2);
    ASSERT_TRUE(service->OfferedSlots().empty());
    MergeField& board = *MergeField::Instance();
    // PlaceRandom picks the tile, so items are added until one lands where the preview stood. The
    // loop stops while at least `count` tiles are still free, because the late payout needs that
    // many.
    while (!tile->PlacedItem() && board.FreeTilesCount() > count) {
        board.PlaceRandom(slot->offerItem.item);
        RunFrames();
    }
    const size_t before = board.GetPlayerItemsCraft().size();
    const ItemCraft* standing = tile->PlacedItem();
    ASSERT_NE(standing, nullptr);

    paid();
    paid();  // a second report of the same video
    RunFrames(2);
    EXPECT_EQ(board.GetPlayerItemsCraft().size(), before + size_t(count)) << "paid once";
    EXPECT_EQ(tile->PlacedItem(), standing) << "the cleared slot's tile is not touched again";
    EXPECT_EQ(tile->CurrentItemType, FieldTile::ItemType::Default);
    EXPECT_FALSE(tile->OverridenLogic);
}

}  // namespace
