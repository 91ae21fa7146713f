/*
 * Plays a small merge board through fed pointer events and checks where items end up, what a merge
 * makes and which messages go out. A drag is a press, a move and a release with frames run after
 * each, so the board handles it as it would a real finger. The fixture's `listener` collects
 * merges and equip requests in two lists. Tests that merge declare their items and recipes first,
 * then call Book(), and only then put copies on tiles.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/world_graphics.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/layers.h"
#include "game/items/board/field_tile.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/items_drop_animation.h"
#include "game/items/item_fixture.h"
#include "game/items/weapons/item_weapon.h"

namespace {

// A board of four tiles in a row, five metres in front of the camera, low in the view.
class BoardTest : public ItemFixture {
protected:
    BoardTest() {
        GameObject::Create("GameLevel").Add<GameLevel>();
        GameObject& eye = GameObject::Create("Camera");
        camera = &eye.Add<Camera>();
        GameObject& boardObject = GameObject::Create("Board", &eye);
        boardObject.SetLocalPosition({0, -1, 5});
        GameObject& fieldRoot = boardObject.AddChild("FieldRoot");
        for (int i = 0; i < 4; ++i) {
            // Centres the row on the board: x runs -0.9, -0.3, 0.3, 0.9. With colliders 0.5 wide
            // this leaves gaps of 0.1, so neighbouring tiles never overlap under the pointer.
            GameObject& tileObject = fieldRoot.AddChild("Tile", {(static_cast<float>(i) - 1.5f) * 0.6f, 0, 0});
            tileObject.layer = Layers::kBoardTile;
            tileObject.Add<BoxCollider>().size = {0.5f, 0.5f, 0.05f};
            auto& tile = tileObject.Add<FieldTile>();
            tile.canCraftOverlay = &tileObject.AddChild("Dim").Add<WorldSprite>();
        }
        board = &boardObject.Add<MergeField>();
        board->fieldRoot = &fieldRoot;
        board->mainCamera = camera;
        // Matching the current screen keeps the board at scale 1, so the spacing above holds as
        // written.
        board->referenceRatio = Screen::Aspect();
        board->tilesLayerMask = LayerBit(Layers::kBoardTile);
        GameLevel::Subscribe<GameMessages::ItemMerged>(&listener,
                                                       [this](const auto& merged) { merges.push_back(merged); });
        GameLevel::Subscribe<GameMessages::PlayerEquipItemRequest>(
            &listener, [this](const auto& request) { equipped.push_back(request.item); });
        // The first frame runs only after all the board's references have been filled in.
        RunFrames();
    }

    // Sets the level before placing, and passes true so that the copy does not fly to its tile; a
    // test that wants the flight calls Place with false itself.
    ItemCraft& Put(const ItemObject& kind, int tile, int level = 0) {
        ItemCraft& copy = kind.prefab.Instantiate();
        copy.PromoteTo(level);
        board->Place(&copy, Tile(tile), true);
        return copy;
    }
    FieldTile* Tile(int index) const { return board->AllTiles().at(index); }
    ItemCraft* On(int index) const { return Tile(index)->PlacedItem(); }
    // Projected from the tile's current position, so drags still hit if the layout or the camera
    // changes.
    Vec2 PixelOf(int index) const { return Vec2(camera->WorldToScreen(Tile(index)->object->Position())); }

    void Press(Vec2 at) {
        Input::Feed({.kind = PointerEvent::Kind::Down, .position = at});
        RunFrames(2);
    }
    void MoveTo(Vec2 at) {
        Input::Feed({.kind = PointerEvent::Kind::Move, .position = at});
        RunFrames(20);
    }
    // Runs a full second, so that a return or a merge has finished before the test looks at the
    // board.
    void Release(Vec2 at) {
        Input::Feed({.kind = PointerEvent::Kind::Up, .position = at});
        RunSeconds(1);
    }
    void Drag(int from, Vec2 to) {
        Press(PixelOf(from));
        MoveTo(to);
        Release(to);
    }
    void Drag(int from, int to) { Drag(from, PixelOf(to)); }
    // The overlay's alpha: 1 is a dimmed tile that cannot take the item, 0 a clear one.
    float Dimming(int tile) const { return Tile(tile)->canCraftOverlay->color.a; }

    Ref<Camera> camera;
    Ref<MergeField> board;
    Object listener;
    std::vector<GameMessages::ItemMerged> merges;
    std::vector<Ref<ItemCraft>> equipped;
};

TEST_F(BoardTest, DraggingMovesToAFreeTileAndReturnsFromWhereNothingCanBeMade) {
    ItemObject& wood = Element("Wood");
    ItemObject& stone = Element("Stone");
    Book();
    ItemCraft& log = Put(wood, 0);
    ItemCraft& rock = Put(stone, 2);

    Drag(0, 1);
    EXPECT_EQ(On(1), &log);
    EXPECT_TRUE(Tile(0)->IsEmpty());
    EXPECT_EQ(log.object->layer, Layers::kItemInField);

    Drag(1, 2);  // no recipe: each goes back where it was
    EXPECT_EQ(On(1), &log);
    EXPECT_EQ(On(2), &rock);
    Drag(1, Vec2(20, 20));  // off the board, low on the screen
    EXPECT_EQ(On(1), &log);
    // An item rests at objectOffset from its tile and not on it, so the expected distance is that
    // offset and not zero.
    EXPECT_NEAR(glm::distance(log.object->LocalPosition(), Tile(1)->object->LocalPosition()), board->objectOffset,
                1e-3);
    EXPECT_TRUE(merges.empty());
}

TEST_F(BoardTest, ARecipeMakesItsResultOnTheTargetAndNamesTheDraggedItemFirst) {
    ItemObject& wood = Element("Wood");
    ItemObject& stone = Element("Stone");
    ItemObject& axe = Weapon("Axe");
    Recipe(wood, stone, axe);
    Book();
    // Refs let the test see that both ingredients are destroyed; references would dangle after the
    // merge.
    Ref<ItemCraft> log = &Put(wood, 0);
    Ref<ItemCraft> rock = &Put(stone, 3);

    Drag(0, 3);
    EXPECT_FALSE(log);
    EXPECT_FALSE(rock);
    ASSERT_NE(On(3), nullptr);
    EXPECT_EQ(On(3)->itemObject, &axe);
    EXPECT_EQ(On(3)->level, 0);
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].item1, &wood);
    EXPECT_EQ(merges[0].item2, &stone);
    EXPECT_EQ(merges[0].result, &axe);
}

TEST_F(BoardTest, EqualCopiesClimbToTheHigherLevelPlusOneUntilTheTableEnds) {
    struct Case {
        int dragged, target, made;  // -1: no merge
    };
    // The result is the higher level plus one: 0 on 1 makes 2, and so does 1 on 0. The table of
    // three ends at level 2, so 2 on 0 would need level 3 and is refused.
    for (const Case& each : {Case{0, 0, 1}, Case{0, 1, 2}, Case{1, 0, 2}, Case{2, 2, -1}, Case{2, 0, -1}}) {
        SCOPED_TRACE(::testing::Message() << each.dragged << " on " << each.target);
        board->Clear();
        merges.clear();
        ItemObject& sword = Weapon(fmt::format("Sword{}{}", each.dragged, each.target), 3);
        Book();
        Put(sword, 0, each.dragged);
        Put(sword, 1, each.target);
        Drag(0, 1);
        // A refused merge must also send the dragged copy home with its level unchanged.
        if (each.made < 0) {
            EXPECT_TRUE(merges.empty());
            EXPECT_EQ(On(0)->level, each.dragged);
            continue;
        }
        ASSERT_EQ(merges.size(), 1u);
        EXPECT_TRUE(Tile(0)->IsEmpty());
        EXPECT_EQ(On(1)->level, each.made);
        // Compares addresses: the weapon must point at its own table's entry for the new level,
        // not just carry the number.
        EXPECT_EQ(On(1)->object->Get<ItemWeapon>()->upgradeLevel, &sword.itemAutoUpgrade->Get(each.made));
    }
}

TEST_F(BoardTest, ARecipeOfTwoEqualCopiesStillCountsTheirClimb) {
    // Two copies that could merge into the next level make the recipe's result one level above them.
    for (const auto& [level, made] : {std::pair{0, 1}, {1, 2}, {2, 2}}) {
        SCOPED_TRACE(level);
        board->Clear();
        ItemObject& sword = Weapon(fmt::format("Sword{}", level), 3);
        // Its table has four levels, one more than the sword's. Two swords at level 2 cannot
        // climb, so the result stays at 2 although the greatsword's table has a level 3.
        ItemObject& greatsword = Weapon(fmt::format("Greatsword{}", level), 4);
        Recipe(sword, sword, greatsword);
        Book();
        Put(sword, 0, level);
        Put(sword, 1, level);
        Drag(0, 1);
        ASSERT_NE(On(1), nullptr);
        EXPECT_EQ(On(1)->itemObject, &greatsword);
        EXPECT_EQ(On(1)->level, made);
    }
}

TEST_F(BoardTest, AResultKeepsItsLevelEvenWhenItsTableIsShorterAndNothingIsLost) {
    ItemObject& fire = Element("Fire");
    ItemObject& sword = Weapon("Sword", 4);
    ItemObject& flame = Weapon("FlameBlade", 2);
    ItemObject& plain = Element("Plain");  // made by merging, yet with no table at all
    Recipe(sword, fire, flame);
    Recipe(fire, fire, plain);
    Book();
    Put(sword, 0, 3);
    // The sword is at level 3, the last of its four, while the result's table has only levels 0
    // and 1. The merge must still go through, with the level cut to 1.
    Put(fire, 1);
    Drag(0, 1);
    ASSERT_NE(On(1), nullptr);
    EXPECT_EQ(On(1)->itemObject, &flame);
    EXPECT_EQ(On(1)->level, 1);  // the last that its table has

    Put(fire, 2);
    Put(fire, 3);
    Drag(2, 3);
    ASSERT_NE(On(3), nullptr);
    EXPECT_EQ(On(3)->itemObject, &plain);
    EXPECT_EQ(On(3)->level, 0);
}

TEST_F(BoardTest, WhileDraggingOnlyTilesThatCanTakeTheItemLightUp) {
    ItemObject& wood = Element("Wood");
    ItemObject& stone = Element("Stone");
    ItemObject& axe = Weapon("Axe");
    Recipe(wood, stone, axe);
    Book();
    Put(wood, 0);
    Put(stone, 1);
    Put(axe, 2);  // a weapon of another kind, with a table that the element lacks
    Press(PixelOf(0));
    // Moves 80 pixels up from the tile, so the item is held in a drag while the overlays are read.
    MoveTo(PixelOf(0) + Vec2(0, 80));
    EXPECT_NEAR(Dimming(0), 0, 1e-3);  // its own tile
    EXPECT_NEAR(Dimming(1), 0, 1e-3);  // a recipe
    EXPECT_NEAR(Dimming(2), 1, 1e-3);  // nothing to make
    EXPECT_NEAR(Dimming(3), 0, 1e-3);  // free
    Release(PixelOf(0) + Vec2(0, 80));
    // Ending the drag must clear the dimming everywhere, including tile 2.
    for (int tile = 0; tile < 4; ++tile) EXPECT_NEAR(Dimming(tile), 0, 1e-3);
}

TEST_F(BoardTest, OnlyAnEquipableItemReleasedHighUpIsHandedToTheHero) {
    ItemObject& wood = Element("Wood");
    ItemObject& sword = Weapon("Sword");
    Book();
    Put(wood, 0);
    ItemCraft& blade = Put(sword, 1);
    const Vec2 high{270, 700};  // above the middle of a 960 pixel screen
    // The wood is released high enough but cannot be equipped, so it has to go back to its tile.
    Drag(0, high);
    EXPECT_FALSE(Tile(0)->IsEmpty());

    board->EquipmentLogicLocked = true;
    Drag(1, high);
    EXPECT_EQ(On(1), &blade);
    board->EquipmentLogicLocked = false;
    Drag(1, {270, 480});  // exactly the middle is not above it
    EXPECT_EQ(On(1), &blade);
    // Covers the three refusals so far: an item of the wrong sort, a locked board and a release at
    // the middle. The successful drag comes last because it takes the sword off the board.
    EXPECT_TRUE(equipped.empty());

    Drag(1, high);
    EXPECT_TRUE(Tile(1)->IsEmpty());
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0], &blade);
}

TEST_F(BoardTest, ADragEndsWhenTheBoardClosesSoNoLateReleaseEquipsMidFight) {
    ItemObject& sword = Weapon("Sword");
    Book();
    ItemCraft& blade = Put(sword, 0);
    GameLevel::Publish(GameMessages::SetMergeFieldState{.IsAvailable = true});
    Press(PixelOf(0));
    MoveTo({270, 800});
    // The fight starts while the sword is still held. The release that follows is high enough to
    // equip, so only the ended drag keeps it from reaching the hero.
    GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = true});
    Release({270, 800});
    EXPECT_TRUE(equipped.empty());
    EXPECT_EQ(On(0), &blade);
}

TEST_F(BoardTest, AFullBoardRefusesAndLeavesNoStrayCopyBehind) {
    ItemObject& wood = Element("Wood");
    for (int tile = 0; tile < 4; ++tile) Put(wood, tile);
    // Counted with the board already full, so that a copy created by the refused call and left
    // behind would raise the second count.
    const int before = Scenes::ObjectCount();
    EXPECT_THROW(board->PlaceRandom(&wood), GameExceptions::InventoryFullException);
    RunFrames();
    EXPECT_EQ(Scenes::ObjectCount(), before);
}

TEST_F(BoardTest, APlacedCopyLeavesTheDropAndKeepsTheLayerOfWhatHappensToItNext) {
    ItemObject& wood = Element("Wood");
    Book();
    auto& drop = GameObject::Create("Drop").Add<ItemsDropAnimation>();
    drop.root = drop.object;
    drop.duration = 1.5f;
    drop.heightCurve = Curve({{0, 0}, {1, 1}});
    drop.sideCurve = Curve({{0, 0}, {1, 1}});
    ItemCraft& log = wood.prefab.Instantiate(Vec3(0, 3, 10));
    drop.Play({log.object});
    // Stops partway through the drop of 1.5 s, so the drop is still moving the item when the board
    // takes it.
    RunFrames(10);
    board->Place(&log, Tile(0), false);
    // Outlasts what is left of the drop. Had it kept its hold, it would have pulled the item away
    // from the tile by now.
    RunSeconds(1.5);
    // The board flew it home, and the drop let go of it.
    EXPECT_NEAR(glm::distance(log.object->LocalPosition(), Tile(0)->object->LocalPosition()), board->objectOffset,
                1e-3);
    EXPECT_EQ(log.object->layer, Layers::kItemInField);

    // Picked up before its flight ends, it keeps the dragging layer when the flight would have ended.
    board->Place(&log, Tile(1), false);
    // The copy now belongs to tile 1, so tile 0 must stop naming it before the press.
    Tile(0)->SetPlacedItem(nullptr);
    Press(PixelOf(1));
    RunSeconds(0.5);
    EXPECT_EQ(log.object->layer, Layers::kItemInDrag);
    Release(PixelOf(1));
    EXPECT_EQ(log.object->layer, Layers::kItemInField);
}

TEST_F(BoardTest, TheBoardShrinksOnNarrowerScreensAndNeverGrowsPastItsDesign) {
    // The expected scale is the screen's aspect over the reference, capped at 1: a reference twice
    // as wide gives 0.5, while one half as wide would give 2 and stays at 1.
    for (const auto& [ratio, scale] : {std::pair{1.0f, 1.0f}, {2.0f, 0.5f}, {0.5f, 1.0f}}) {
        board->referenceRatio = Screen::Aspect() * ratio;
        RunFrames();
        EXPECT_FLOAT_EQ(board->object->LocalScale().x, scale) << ratio;
    }
}

}  // namespace
