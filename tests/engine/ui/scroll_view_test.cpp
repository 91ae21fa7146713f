/*
 * Checks scrolling by finger and wheel, and paging by swipe. The tests feed gestures in pixels,
 * let time pass with RunSeconds, and read the result from the content's anchored position, in
 * units of half a pixel. One fixture hangs a long list in the window; the other fills the window
 * with pages and records the page changes it hears. A Drag that ends in false leaves the finger
 * down, so a test can look at the drag itself before the release sets the content coasting or
 * settling.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"

namespace {

// A window 600 x 800 units in the page's middle.
class ScrollViewTest : public UiTest {
protected:
    UiRect& window = AddBox(root, "Window", {0, 0}, {600, 800});
    const Vec2 middle = Pixel({0, 0});
};

class ListTest : public ScrollViewTest {
protected:
    // The members declared below are set up before this body runs, the view ahead of the list, so
    // the two are joined here, where both exist.
    ListTest() {
        window.object->Add<ClipMask>();
        window.object->Add<TouchArea>();
        view.content = &list;
        // With the pivot on the top edge, AnchoredPosition().y is the distance scrolled: 0 at the
        // top and 2000 - 800 = 1200 at the end.
        list.SetPivot({0.5f, 1});
        list.SetOffsets({0, -2000}, {0, 0});
    }

    ScrollView& view = window.object->Add<ScrollView>();
    // 2000 units tall, its top at the window's top.
    UiRect& list = AddRect(*window.object, "List", {0, 1}, {1, 1}, {0, -2000}, {0, 0});
};

TEST_F(ListTest, TheFingerMovesTheListWhichCoastsAndSpringsBackInsideItsEnds) {
    EXPECT_EQ(view.NormalizedPosition(), Vec2(0, 1));
    // Of the 1200 units of travel 200 are used, so the normalized position falls from 1 at the top
    // to 0.833.
    Drag(middle, middle + Vec2(0, 100), 10, false);  // 200 units up
    EXPECT_NEAR(list.AnchoredPosition().y, 200, 0.01f);
    EXPECT_NEAR(view.NormalizedPosition().y, 1 - 200.0f / 1200, 0.01f);
    Release(middle + Vec2(0, 100));
    const float released = list.AnchoredPosition().y;
    RunSeconds(0.2);
    EXPECT_GT(list.AnchoredPosition().y, released + 20);  // it coasts on
    RunSeconds(3);
    const float rest = list.AnchoredPosition().y;
    RunSeconds(0.5);
    // Compared exactly, since coasting has to come to a full stop.
    EXPECT_EQ(list.AnchoredPosition().y, rest);

    // Pulled down past its top, it gives way less than the finger and comes back.
    view.SetNormalizedPosition({0, 1});
    // The finger pulls 400 units down; the list must follow by less than that.
    Drag(middle, middle - Vec2(0, 200), 10, false);
    EXPECT_LT(list.AnchoredPosition().y, 0);
    EXPECT_GT(list.AnchoredPosition().y, -400);
    Release(middle - Vec2(0, 200));
    RunSeconds(1);
    EXPECT_NEAR(list.AnchoredPosition().y, 0, 0.5f);

    view.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(list.AnchoredPosition().y, 1200, 0.01f);
}

TEST_F(ListTest, SwitchingItOffMidPressStopsItAndADragThatItTakesClicksNothing) {
    Drag(middle, middle + Vec2(0, 50), 5, false);
    const float held = list.AnchoredPosition().y;
    // The finger moves 100 pixels while this is off and 50 after it is on again. Only the 50 may
    // count, as 100 units; measuring from the old place would make the list jump by 300.
    view.vertical = false;
    MoveTo(middle + Vec2(0, 150));
    EXPECT_EQ(list.AnchoredPosition().y, held);
    view.vertical = true;
    MoveTo(middle + Vec2(0, 200));
    EXPECT_NEAR(list.AnchoredPosition().y, held + 100, 1);  // from where the finger is now
    view.SetEnabled(false);
    MoveTo(middle + Vec2(0, 300));
    Release(middle + Vec2(0, 300));
    EXPECT_NEAR(list.AnchoredPosition().y, held + 100, 1);
    view.SetEnabled(true);

    UiRect& card = AddBox(*list.object, "Card", {0, -200}, {500, 300});
    // Position and size stay as numbers and are now measured from the list's top edge, which puts
    // the card's middle at (0, 200) on the page.
    card.SetAnchors({0.5f, 1}, {0.5f, 1});
    Button& button = card.object->Add<Button>();
    card.object->Add<Image>().takesTouches = true;
    int clicks = 0;
    button.OnClicked.Add(&root, [&] { ++clicks; });
    view.SetNormalizedPosition({0, 1});
    // The card moves along with the finger, which is still over it at the release, so it is the
    // drag that has to prevent the click.
    Drag(Pixel({0, 200}), Pixel({0, 300}), 4);
    EXPECT_EQ(clicks, 0);
    // Lets the coasting end, so that the card lies still under the tap.
    RunSeconds(2);
    view.SetNormalizedPosition({0, 1});
    Tap(Pixel({0, 200}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListTest, ARowOfCardsLeavesTheVerticalListToItsFinger) {
    // A sideways list inside the tall one takes only sideways drags.
    UiRect& strip = AddRect(*list.object, "Strip", {0, 1}, {1, 1}, {0, -300}, {0, 0});
    strip.object->Add<TouchArea>();
    strip.object->Add<ClipMask>();
    UiRect& row = UiRect::Of(strip.object->AddChild("Row"));
    row.SetAnchors({0, 0}, {0, 1});
    // Pinned by its left edge, the row starts at x = 0 and goes negative as it scrolls.
    row.SetPivot({0, 0.5f});
    row.SetOffsets({0, 0}, {1500, 0});
    ScrollView& sideways = strip.object->Add<ScrollView>();
    sideways.content = &row;
    sideways.horizontal = true;
    sideways.vertical = false;

    // The press lands on the strip, but the drag is upright, so the outer list must get all 100
    // units of it.
    Drag(Pixel({0, 250}), Pixel({0, 350}), 5, false);
    EXPECT_NEAR(list.AnchoredPosition().y, 100, 0.01f);
    EXPECT_EQ(row.AnchoredPosition().x, 0);
    Release(Pixel({0, 350}));
    view.SetNormalizedPosition({0, 1});
    Drag(Pixel({0, 250}), Pixel({-200, 252}), 5);
    EXPECT_LT(row.AnchoredPosition().x, -150);
}

class PagerTest : public ScrollViewTest {
protected:
    PagerTest() {
        window.object->Add<TouchArea>();
        pager.content = &UiRect::Of(window.object->AddChild("Pages"));
        pager.OnPageChanged.Add(&root, [this](int page) { heard.push_back(page); });
        // The listener is already in place, yet the first pages raise no event: the tests' lists
        // of heard pages start with the first turn.
        pager.SetPages(MakePages(3), false);
    }

    std::vector<GameObject*> MakePages(int count) {
        std::vector<GameObject*> pages;
        for (int i = 0; i < count; ++i) pages.push_back(&GameObject::Create("Page" + std::to_string(i)));
        return pages;
    }

    // How many pages the content has slid, by the window's width of 600: 0 is the first page, 1.5
    // halfway from the second to the third.
    float Shown() const { return -pager.content->AnchoredPosition().x / 600; }

    Pager& pager = window.object->Add<Pager>();
    std::vector<int> heard;
};

TEST_F(PagerTest, ASwipeTurnsOnePageAndAShortSlowPullSettlesBack) {
    EXPECT_EQ(pager.PageCount(), 3);
    const Rect second = UiRect::Of(*pager.content->object->Children()[1]).WorldRect();
    EXPECT_NEAR(second.min.x, window.WorldRect().max.x, 0.01f);
    EXPECT_EQ(second.Size(), window.WorldRect().Size());

    Drag(middle + Vec2(100, 0), middle - Vec2(100, 0), 6);  // a fast flick of 400 units
    EXPECT_EQ(pager.CurrentPage(), 1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Shown(), 1);

    // 80 units of a 600 unit page.
    Drag(middle, middle - Vec2(40, 0), 40);  // slow, and less than half a page
    EXPECT_EQ(pager.CurrentPage(), 1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Shown(), 1);

    // 400 units, two thirds of a page.
    Drag(middle, middle + Vec2(200, 0), 40);  // slow, but more than half a page back
    EXPECT_EQ(pager.CurrentPage(), 0);
    // The pull that settled back raised no event.
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));
}

TEST_F(PagerTest, GoingToAPageSlidesThereAndNewPagesKeepOrResetTheIndex) {
    pager.GoToPage(2, 0.25f);
    // The index changes at once, while the pages take the 0.25 seconds to slide.
    EXPECT_EQ(pager.CurrentPage(), 2);
    RunSeconds(0.1);
    EXPECT_GT(Shown(), 0.5f);
    EXPECT_LT(Shown(), 2);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Shown(), 2);

    // A copy, taken before SetPages changes the children.
    std::vector<GameObject*> old(pager.content->object->Children());
    pager.SetPages(MakePages(5), true);
    // The old pages go after the new ones are in, and their going must not disturb the count, the
    // index or the place shown.
    for (GameObject* page : old) Destroy(page);
    RunFrames();
    EXPECT_EQ(pager.PageCount(), 5);
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_FLOAT_EQ(Shown(), 2);
    pager.SetPages(MakePages(2), true);  // the index is kept where it can be
    EXPECT_EQ(pager.CurrentPage(), 1);
    pager.SetPages(MakePages(4), false);
    EXPECT_EQ(pager.CurrentPage(), 0);
    EXPECT_FLOAT_EQ(Shown(), 0);
    // Keeping page 2 among five pages was no change, so it is not heard.
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 0}));
}

}  // namespace

namespace {

TEST_F(ListTest, TheWheelScrollsTheListUnderTheMouse) {
    // The tap leaves the pointer 500 units above the window's top edge, so the wheel finds no list
    // there.
    Tap(Pixel({0, 900}));  // outside the window
    Input::FeedWheel(-1);
    RunFrames();
    EXPECT_EQ(list.AnchoredPosition().y, 0);
    Tap(middle);
    Input::FeedWheel(-2);
    RunFrames();
    EXPECT_GT(list.AnchoredPosition().y, 100);
    // Far more than the way back: the wheel stops at the top exactly, with no pull past the end.
    Input::FeedWheel(50);
    RunFrames();
    EXPECT_EQ(list.AnchoredPosition().y, 0);
}

}  // namespace
