// Terse builders for the widgets that every screen is made of. Each adds an object under a parent, at a Place.
//
//     const Popup popup = AddPopup(layer, "Offline", "WELCOME BACK", {860, 900});
//     AddIcon(popup.window, "icons/money", Center({0, 120}, {220, 220}));
//     screen.claim = &AddVideoButton(popup.window, "ClaimButton", "CLAIM x2", Bottom({0, 60}, {520, 150})).button;
#pragma once

#include <string>
#include <string_view>

#include "content/theme/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_particles.h"

namespace content {

// Where a rectangle lies in its parent. The pivot is always its middle, so that it pops and turns about that.
struct Place {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 offsetMin{0}, offsetMax{0};
};

// The rectangle's own corner or edge is put on the parent's, then moved by the offset (x right, y up).
Place At(Vec2 anchor, Vec2 offset, Vec2 size);
inline Place Center(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
inline Place Top(Vec2 offset, Vec2 size) { return At({0.5f, 1}, offset, size); }
inline Place Bottom(Vec2 offset, Vec2 size) { return At({0.5f, 0}, offset, size); }
inline Place Left(Vec2 offset, Vec2 size) { return At({0, 0.5f}, offset, size); }
inline Place Right(Vec2 offset, Vec2 size) { return At({1, 0.5f}, offset, size); }
inline Place TopLeft(Vec2 offset, Vec2 size) { return At({0, 1}, offset, size); }
inline Place TopRight(Vec2 offset, Vec2 size) { return At({1, 1}, offset, size); }
inline Place BottomLeft(Vec2 offset, Vec2 size) { return At({0, 0}, offset, size); }
inline Place BottomRight(Vec2 offset, Vec2 size) { return At({1, 0}, offset, size); }
// For the child of a row, column or grid.
inline Place Sized(float width, float height) { return Center({0, 0}, {width, height}); }
// The whole parent, less margins.
Place Stretch(float left, float bottom, float right, float top);
inline Place Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
// The parent's width less side margins, that far inside its top or bottom edge.
Place TopStrip(float inset, float height, float sideMargin = 0);
Place BottomStrip(float inset, float height, float sideMargin = 0);

// A parent: an object, or any component of it.
struct Node {
    Node(GameObject& target) : object(target) {}
    Node(GameObject* target) : object(*target) {}
    Node(Component& component) : object(*component.object) {}
    GameObject& object;
};

// Gives an object, such as a template's root, its rectangle.
UiRect& Put(Node node, const Place& place);
GameObject& AddNode(Node parent, std::string name, const Place& place = Stretch());
// An outermost canvas. The gameplay scene has its own: see GameplayScene::ui.
Canvas& AddCanvas(std::string name, int sortingOrder, GameObject* parent = nullptr);

// A sprite that fills the place, sliced if it has a border; "" is a plain rectangle.
Image& AddImage(Node parent, std::string_view sprite, const Place& place, Color color = kWhite);
// A sprite that keeps its proportions.
Image& AddIcon(Node parent, std::string_view sprite, const Place& place);
// A flat rounded rectangle.
Image& AddRound(Node parent, const Place& place, Color color = theme::kDeep, float radius = 32);
// The navy window. It stops touches.
Image& AddPanel(Node parent, const Place& place);
// A raised tile in a colour, such as a rarity's.
Image& AddCard(Node parent, const Place& place, Color color = theme::kSteel);
// Darkens and blocks everything behind, out to the screen's edges.
Image& AddDimmer(Node parent, Color color = theme::kDim);
// Slowly turning light, for behind a prize.
Image& AddRays(Node parent, const Place& place, Color color = theme::kGoldText);
// It bursts whenever its object is switched on.
UiParticles& AddSparkles(Node parent, const Place& place = Sized(0, 0));

// One line that shrinks to fit.
Label& AddLabel(Node parent, std::string text, const Place& place, float size = theme::kBodyText, Color color = kWhite,
                TextAlign align = TextAlign::Center);
// Wrapped lines that shrink to fit.
Label& AddParagraph(Node parent, std::string text, const Place& place, float size = theme::kBodyText,
                    Color color = theme::kSoftText);
// An amount and its coin, or its gem.
Label& AddPrice(Node parent, int amount, bool inGems, const Place& place, float size = theme::kBodyText);

struct Ribbon {
    Image& image;
    Label& label;
};
Ribbon AddRibbon(Node parent, std::string text, const Place& place, UiGradient colors = theme::kBlue);

struct ButtonParts {
    Button& button;
    GameObject& object;
    Image& face;  // on the child that squashes: put more content under it
    Label& label;
};
// A glossy button; see the theme for what the colours mean. The click sound is its handler's to play.
ButtonParts AddButton(Node parent, std::string name, std::string text, const Place& place,
                      UiGradient colors = theme::kGreen);
// Gold, with the video mark before the text.
ButtonParts AddVideoButton(Node parent, std::string name, std::string text, const Place& place);
ButtonParts AddIconButton(Node parent, std::string name, std::string_view icon, const Place& place,
                          UiGradient colors = theme::kBlue);
// The red cross on a window's top right corner.
ButtonParts AddCloseButton(Node window, std::string name = "CloseButton");
// Makes a button of any picture: it squashes and tints.
Button& MakeButton(Image& image);

struct Popup {
    GameObject& root;  // fills the parent; the screen's component goes here
    Image& dimmer;
    GameObject& window;
    Label& title;
    ClipPlayer& animation;  // pops the window whenever the root is switched on
};
// The title's ribbon takes the top 110 units of the window.
Popup AddPopup(Node parent, std::string name, std::string title, Vec2 size, UiGradient ribbon = theme::kBlue);

struct Bar {
    GameObject& object;
    Image& fill;  // set its fillAmount
};
Bar AddBar(Node parent, const Place& place, UiGradient colors = theme::kGreen);
Slider& AddSlider(Node parent, std::string name, const Place& place);

struct Badge {
    GameObject& object;
    Image& image;
    Label& label;
};
// A pulsing red dot on the parent's top right corner.
Badge AddBadge(Node parent, std::string text = "!");
// A hand that taps the middle of the object returned.
GameObject& AddHand(Node parent, std::string name = "Hand", bool tapping = true);

StackLayout& AddRow(Node parent, std::string name, const Place& place, float spacing = 20);
StackLayout& AddColumn(Node parent, std::string name, const Place& place, float spacing = 20);
GridLayout& AddGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing = {20, 20});
// Its content hangs from the top, as wide as the window: give that a layout with fitHeight, or a height.
ScrollView& AddScrollView(Node parent, std::string name, const Place& place);
Pager& AddPager(Node parent, std::string name, const Place& place);

// Motion that plays by itself whenever the object is switched on.
ClipPlayer& PopWhenShown(Node node, float delay = 0);
ClipPlayer& Pulse(Node node, float growth = 0.06f, float period = 1);
ClipPlayer& Spin(Node node, float period);

}  // namespace content
