/*
 * Checks where UI rectangles land on the screen, how layouts place and size children, and which
 * graphic a touch finds. The tests build objects on the fixture's canvas, change them, then
 * compare world rectangles in pixels or ask Ui::GraphicAt, with or without frames run in between,
 * as that timing is part of what is tested. Positions are given in design units from the page's
 * middle, and Pixel turns them into screen pixels. At the fixture's own screen size a unit is half
 * a pixel, hence the factors of 0.5 and the halved spacings; two tests set a window size
 * themselves.
 */
#include "engine/ui/layout.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_test.h"

namespace {

using LayoutTest = UiTest;

// The edges are compared one by one, so a failure tells which edge is off; a hundredth of a pixel
// absorbs the float rounding of anchors and scales.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
}

// The page of 1080 x 1920 units is scaled by the smaller of the two ratios, so that it fits whole,
// and the other axis gets units to spare. For 540 x 720 the ratios are 0.5 and 0.375, so the
// canvas is 1440 x 1920 units; for 450 x 1050 they are 0.417 and 0.547, so it is 1080 x 2520.
TEST_F(LayoutTest, TheCanvasHoldsTheWholeDesignPageAtEveryPortraitShape) {
    UiRect& corner = AddRect(root, "Corner", {1, 1}, {1, 1}, {-140, -120}, {-40, -20});
    UiRect& bar = AddRect(root, "Bar", {0, 0}, {1, 0}, {0, 0}, {0, 210});
    struct Case {
        IVec2 window;
        IVec2 screen;
    };
    // The last two windows are too wide and too tall for the screen to fill: it gets 900 * 3 / 4 =
    // 675 of the width in one and 400 * 7 / 3 = 933 of the height, rounded down, in the other.
    for (const Case& shape :
         {Case{{540, 720}, {540, 720}}, Case{{540, 960}, {540, 960}}, Case{{450, 1050}, {450, 1050}},
          Case{{1080, 1920}, {1080, 1920}}, Case{{1200, 900}, {675, 900}}, Case{{400, 1200}, {400, 933}}}) {
        SCOPED_TRACE(testing::Message() << shape.window.x << "x" << shape.window.y);
        Screen::SetWindowSize(shape.window);
        RunFrames();
        // Stops the test here if the size differs, since the numbers below are worked out from it.
        ASSERT_EQ(Screen::Size(), shape.screen);
        const Vec2 screen(shape.screen);
        const float scale = std::min(screen.x / 1080, screen.y / 1920);
        const Vec2 units = canvas.Frame().Size();
        EXPECT_GE(units.x, 1080 - 0.01f);
        EXPECT_GE(units.y, 1920 - 0.01f);
        // One axis has to match the design exactly, or the page would be drawn smaller than it
        // could be.
        EXPECT_TRUE(std::abs(units.x - 1080) < 0.01f || std::abs(units.y - 1920) < 0.01f);
        ExpectRect(canvas.Frame().WorldRect(), {{0, 0}, screen});
        // Anchored things keep their distance from the screen's edges, in units.
        ExpectRect(corner.WorldRect(), {screen - Vec2(140, 120) * scale, screen - Vec2(40, 20) * scale});
        ExpectRect(bar.WorldRect(), {{0, 0}, {screen.x, 210 * scale}});
    }
}

TEST_F(LayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    // A parent of 400 x 200 units whose bottom left is at the page's middle.
    UiRect& parent = AddRect(root, "Parent", Vec2(0.5f), Vec2(0.5f), {0, 0}, {400, 200});
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expected;  // in the parent's units, from its bottom left
    };
    // The anchors choose a point or a span of the parent, sizeDelta is added to that span, and the
    // pivot is the child's point that the anchored position places. Top right: the anchor (400,
    // 200) moved by (-20, -10) gives (380, 190), the child's own top right corner, so it starts at
    // (280, 140). Stretched: the span of 400 x 200 less 40 and 20 leaves 360 x 180.
    const Case cases[] = {
        {"centred", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {0, 0}, {100, 50}, {{150, 75}, {250, 125}}},
        {"pivot at a corner", Vec2(0.5f), Vec2(0.5f), {0, 0}, {10, 0}, {100, 50}, {{210, 100}, {310, 150}}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {-20, -10}, {100, 50}, {{280, 140}, {380, 190}}},
        {"stretched", {0, 0}, {1, 1}, Vec2(0.5f), {0, 0}, {-40, -20}, {{20, 10}, {380, 190}}},
        {"a strip along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {{0, 165}, {400, 195}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UiRect& child = UiRect::Of(parent.object->AddChild(test.name));
        child.SetAnchors(test.anchorMin, test.anchorMax);
        child.SetPivot(test.pivot);
        child.SetSizeDelta(test.sizeDelta);
        child.SetAnchoredPosition(test.anchored);
        const Vec2 origin = Pixel({0, 0});
        ExpectRect(child.WorldRect(), {origin + test.expected.min * 0.5f, origin + test.expected.max * 0.5f});
        // With the anchors apart, sizeDelta is not the size: the stretched case has offsets (20,
        // 10) and (-20, -10), which differ by (-40, -20).
        EXPECT_EQ(child.OffsetMax() - child.OffsetMin(), test.sizeDelta);
    }
}

TEST_F(LayoutTest, ChildrenFollowAResizeAtOnceAndAReparentKeepsTheScreenRectangle) {
    UiRect& panel = AddBox(root, "Panel", {0, 0}, {400, 400});
    UiRect& fill = AddRect(*panel.object, "Fill", {0, 0}, {1, 1}, {10, 10}, {-10, -10});
    UiRect& badge = AddRect(*fill.object, "Badge", {1, 1}, {1, 1}, {-50, -50}, {0, 0});
    // The panel now ends at (300, 100) from the page's middle; less the margin of 10, the fill's
    // corner is (290, 90), where the badge's 50 x 50 square ends. No frame is run before the
    // checks.
    panel.SetSize({600, 200});
    EXPECT_EQ(fill.Size(), Vec2(580, 180));
    ExpectRect(badge.WorldRect(), {Pixel({240, 40}), Pixel({290, 90})});

    panel.object->SetActive(false);
    panel.SetSize({200, 200});  // inactive objects follow too
    EXPECT_EQ(fill.Size(), Vec2(180, 180));
    panel.object->SetActive(true);

    UiRect& other = AddBox(root, "Other", {300, 300}, {100, 100});
    const Rect before = badge.WorldRect();
    // The offsets have to be worked out anew against the other parent, while the anchors stay at
    // its top right corner.
    badge.object->SetParent(other.object, Keep::WorldPose);
    ExpectRect(badge.WorldRect(), before);
    // The parent's top right corner goes from (350, 350) to (450, 450): 100 units, so the badge
    // moves by 50 pixels.
    other.SetSize({300, 300});  // it is now anchored to its new parent's corner
    ExpectRect(badge.WorldRect(), {before.min + Vec2(50), before.max + Vec2(50)});
}

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceTheirActiveChildren) {
    UiRect& box = AddBox(root, "Row", {0, 0}, {1000, 200});
    // With its defaults the stack runs sideways and centres its children both ways; the first
    // checks rely on that.
    StackLayout& row = box.object->Add<StackLayout>();
    row.spacing = 20;
    row.padding = Insets::All(10);
    std::vector<UiRect*> children;
    for (float width : {100.0f, 200.0f, 300.0f}) children.push_back(&AddBox(*box.object, "Child", {0, 0}, {width, 50}));
    UiRect& hidden = AddBox(*box.object, "Hidden", {0, 0}, {500, 50});
    hidden.object->SetActive(false);
    UiRect& free = AddBox(*box.object, "Free", {123, 45}, {10, 10});
    free.object->Add<LayoutItem>().ignoreLayout = true;

    root.SetActive(false);
    box.RebuildLayout();  // at once, with no frame run, on a hidden screen
    root.SetActive(true);
    // 640 units of children in the middle of 980: from 170 to 810.
    EXPECT_NEAR(children[0]->WorldRect().min.x, Pixel({-500 + 10 + 170, 0}).x, 0.01f);
    // The spacing of 20 units is 10 pixels.
    EXPECT_NEAR(children[1]->WorldRect().min.x, children[0]->WorldRect().max.x + 10, 0.01f);
    EXPECT_NEAR(children[2]->WorldRect().max.x, Pixel({-500 + 10 + 810, 0}).x, 0.01f);
    EXPECT_NEAR(children[1]->WorldRect().Center().y, Pixel({0, 0}).y, 0.01f);
    // An item that ignores the layout is not moved, and it took no room in the 640 units either.
    EXPECT_EQ(free.AnchoredPosition(), Vec2(123, 45));

    // A change is noticed by the frame's end; a child that comes back takes its place.
    hidden.object->SetActive(true);
    // This means left and top. The four children now need 100 + 200 + 300 + 500 + 3 * 20 = 1160
    // units of 980, yet the first still starts at the left padding and the last follows at the
    // usual spacing.
    row.alignment = {0, 1};
    row.MarkDirty();
    RunFrames();
    EXPECT_NEAR(children[0]->WorldRect().min.x, Pixel({-490, 0}).x, 0.01f);
    EXPECT_NEAR(children[0]->WorldRect().max.y, Pixel({0, 90}).y, 0.01f);
    EXPECT_NEAR(hidden.WorldRect().min.x, children[2]->WorldRect().max.x + 10, 0.01f);

    UiRect& column = AddBox(root, "Column", {0, 0}, {300, 10});
    StackLayout& stack = column.object->Add<StackLayout>();
    // Stretching gives the entries the column's width of 300 in place of their own 50, and fitting
    // replaces the column's height of 10 with 3 * 40 + 2 * 10 = 140.
    stack.vertical = stack.stretchAcross = stack.fitHeight = true;
    stack.spacing = 10;
    for (int i = 0; i < 3; ++i) AddBox(*column.object, "Entry", {0, 0}, {50, 40});
    column.RebuildLayout();
    EXPECT_EQ(column.Size(), Vec2(300, 140));
    EXPECT_EQ(UiRect::Of(*column.object->Children()[2]).Size(), Vec2(300, 40));
    // A column fills from the top down, so its third child ends at the bottom edge.
    EXPECT_NEAR(UiRect::Of(*column.object->Children()[2]).WorldRect().min.y, column.WorldRect().min.y, 0.01f);

    UiRect& sheet = AddBox(root, "Grid", {0, 0}, {350, 400});
    GridLayout& grid = sheet.object->Add<GridLayout>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.alignment = {0, 1};
    for (int i = 0; i < 5; ++i) AddBox(*sheet.object, "Cell", {0, 0}, {10, 10});
    sheet.RebuildLayout();
    // Three fit in a row of 350.
    const Rect fourth = UiRect::Of(*sheet.object->Children()[3]).WorldRect();
    // Three cells and two gaps take 320 units and a fourth would need 430, so it opens the second
    // row. Its top is a cell and a gap below the grid's top, at 200 - 110 = 90, and it has the
    // cell size, not its own 10 x 10.
    ExpectRect(fourth, {Pixel({-175, 200 - 210}), Pixel({-75, 200 - 110})});
}

// The label's width has to follow its text before the row can fit itself around it, and both must
// have settled when RunFrames returns.
TEST_F(LayoutTest, ARowFollowsALabelThatFitsItsText) {
    UiRect& box = AddBox(root, "Price", {0, 0}, {100, 100});
    StackLayout& row = box.object->Add<StackLayout>();
    row.fitWidth = true;
    row.spacing = 10;
    AddBox(*box.object, "Coin", {0, 0}, {80, 80});
    UiRect& amount = AddBox(*box.object, "Amount", {0, 0}, {10, 80});
    Label& label = amount.object->Add<Label>();
    label.text = "10";
    amount.object->Add<LayoutItem>().fitTextWidth = true;
    RunFrames();
    const float narrow = box.Size().x;
    EXPECT_NEAR(narrow, 80 + 10 + label.PreferredSize().x, 0.01f);
    // Only the width follows the text.
    EXPECT_EQ(amount.Size().y, 80);

    label.text = "12,450";
    RunFrames();
    EXPECT_GT(box.Size().x, narrow + 50);
    EXPECT_NEAR(amount.WorldRect().max.x, box.WorldRect().max.x, 0.01f);
}

// Cover spans x from 0 to 200 and Back from -200 to 200, so (100, 0) lies in both, and (-100, 0)
// in Back and Picture. Frames are run once; the later changes must count in the very next
// GraphicAt call.
TEST_F(LayoutTest, ATouchFindsTheFrontmostGraphicThatTakesIt) {
    Canvas& front = GameObject::Create("Front").Add<Canvas>(10);
    TouchArea& back = AddTarget(root, "Back", {0, 0}, {400, 400});
    TouchArea& cover = AddTarget(*front.object, "Cover", {100, 0}, {200, 200});
    Image& picture = AddBox(root, "Picture", {-100, 0}, {100, 100}).object->Add<Image>();  // draws, takes nothing
    const Vec2 inBoth = Pixel({100, 0}), backOnly = Pixel({-100, 0}), nowhere = Pixel({400, 400});
    RunFrames();

    EXPECT_EQ(Ui::GraphicAt(inBoth), &cover);
    EXPECT_EQ(Ui::GraphicAt(backOnly), &back);
    EXPECT_EQ(Ui::GraphicAt(nowhere), nullptr);
    // Picture was added after Back on the same canvas, so it wins as soon as it takes touches.
    picture.takesTouches = true;
    EXPECT_EQ(Ui::GraphicAt(backOnly), &picture);

    // Invisible still blocks; refusing, or a canvas that takes none, lets it through.
    AlphaGroup& group = AlphaGroup::Of(*front.object);
    group.alpha = 0;
    EXPECT_EQ(Ui::GraphicAt(inBoth), &cover);
    group.takesTouches = false;
    EXPECT_EQ(Ui::GraphicAt(inBoth), &back);
    group.takesTouches = true;
    front.takesTouches = false;
    EXPECT_EQ(Ui::GraphicAt(inBoth), &back);
    front.takesTouches = true;
    cover.SetEnabled(false);
    EXPECT_EQ(Ui::GraphicAt(inBoth), &back);
    cover.SetEnabled(true);

    // Of two canvases with one order, the one enabled later is in front.
    front.sortingOrder = 0;
    // Switching the root off and on enables its canvas anew, which makes it the later one although
    // Front was created after it.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(Ui::GraphicAt(inBoth), &back);

    // Turned a quarter and squashed, it is touched where it is drawn.
    cover.object->SetLocalEuler({0, 0, 45});
    cover.object->SetLocalScale(Vec3(1, 0.25f, 1));
    front.sortingOrder = 10;
    // Cover is now 200 x 50 units along a diagonal. The first point is 85 units from its middle
    // along the length, within 100; the second is 85 units across it, beyond 25. Both lie in its
    // upright bounding box, which reaches 88 units from the middle, so testing that box alone
    // would get the second wrong.
    EXPECT_EQ(Ui::GraphicAt(Pixel({100 + 60, 60})), &cover);
    EXPECT_EQ(Ui::GraphicAt(Pixel({100 + 60, -60})), &back);
}

TEST_F(LayoutTest, AMaskCutsOffTouchesOutsideItButNotThoseOfANestedCanvas) {
    UiRect& window = AddBox(root, "Window", {0, 0}, {400, 400});
    window.object->Add<ClipMask>();
    TouchArea& inside = AddTarget(*window.object, "Long", {0, 0}, {1000, 100});
    GameObject& lifted = window.object->AddChild("Lifted");
    Canvas& own = lifted.Add<Canvas>(10);
    TouchArea& escaped = AddTarget(lifted, "Escaped", {0, 300}, {1000, 100});
    RunFrames();

    EXPECT_EQ(Ui::GraphicAt(Pixel({150, 0})), &inside);
    // Long reaches 500 units to the side, but the mask ends at 200 and nothing else lies there.
    EXPECT_EQ(Ui::GraphicAt(Pixel({300, 0})), nullptr);
    // Escaped lies 250 to 350 units above the middle, wholly outside the mask.
    EXPECT_EQ(Ui::GraphicAt(Pixel({400, 300})), &escaped);
    own.SetEnabled(false);  // a nested canvas switched off is neither drawn nor touched
    EXPECT_EQ(Ui::GraphicAt(Pixel({400, 300})), nullptr);
}

TEST_F(LayoutTest, AWindowWithSideBarsIsTouchedWhereItIsDrawn) {
    Screen::SetWindowSize({1200, 900});  // a 675 x 900 screen between bars 262 wide
    TouchArea& target = AddTarget(root, "Target", {0, 0}, {200, 200});
    RunFrames();
    const Rect drawn = target.Frame().WorldRect();
    const Vec2 topLeftInWindow = Screen::ToWindow({drawn.min.x, drawn.max.y});
    // The scale is 900 / 1920 = 0.46875, so the target is 93.75 pixels wide around the screen's
    // middle at 337.5. The half pixel of tolerance covers the bar, which is 262.5 before rounding.
    EXPECT_NEAR(topLeftInWindow.x, 262 + 337.5f - 200 * 0.46875f / 2, 0.5f);
    // Window coordinates grow downwards, so adding (2, 2) to the top left corner goes into the
    // target and subtracting it goes out.
    EXPECT_EQ(Ui::GraphicAt(Screen::FromWindow(topLeftInWindow + Vec2(2, 2))), &target);
    EXPECT_EQ(Ui::GraphicAt(Screen::FromWindow(topLeftInWindow - Vec2(2, 2))), nullptr);
}

TEST_F(LayoutTest, ACutoutOverlayBlocksAllButItsHolesEvenWhenClear) {
    TouchArea& behind = AddTarget(root, "Behind", {0, 0}, {1080, 1920});
    Canvas& top = GameObject::Create("Tutorial").Add<Canvas>(100);
    CutoutOverlay& overlay =
        AddRect(*top.object, "Dimmer", {0, 0}, {1, 1}, {0, 0}, {0, 0}).object->Add<CutoutOverlay>();
    overlay.color = kClear;
    UiRect& hint = AddBox(root, "Hint", {200, 200}, {100, 100});
    // The hint has no graphic of its own, so a touch through the hole lands on what is behind.
    overlay.first.target = &hint;
    RunFrames();

    EXPECT_EQ(Ui::GraphicAt(Pixel({200, 200})), &behind);
    EXPECT_EQ(Ui::GraphicAt(Pixel({0, 0})), &overlay);
    hint.SetAnchoredPosition({-200, 0});  // the hole follows its target
    EXPECT_EQ(Ui::GraphicAt(Pixel({-200, 0})), &behind);
    EXPECT_EQ(Ui::GraphicAt(Pixel({200, 200})), &overlay);
    hint.object->SetActive(false);  // a missing target closes it
    EXPECT_EQ(Ui::GraphicAt(Pixel({-200, 0})), &overlay);
}

}  // namespace
