/*
 * Builds widgets by creating objects under a parent, giving them a rectangle and attaching
 * configured components. Place functions turn corners, margins and strips into anchors and
 * offsets, Put applies them, and AddNode joins creation with placing. Larger widgets are made from
 * smaller ones: a popup uses a dimmer, panel and ribbon, and a video button is a plain button with
 * its caption moved. Children added later are drawn over earlier ones, so the order of the calls
 * is also the order of the layers. The results are references to live objects, which callers go on
 * to adjust.
 */
#include "content/theme/widgets.h"

#include <fmt/format.h>

#include "engine/ui/sprite.h"

namespace content {

namespace {

// The sliced sprites were drawn at these corner radii, in units.
constexpr float kRoundRadius = 33;

// A button's face stands on its lip: the caption sits a little above the middle.
constexpr Insets kCaptionMargins{28, 34, 28, 14};
constexpr float kGlossHeight = 0.42f;  // of the face, from its top

constexpr float kRibbonHang = 12;  // how far a popup's ribbon rises over the window's edge
constexpr float kRibbonHeight = 122;
constexpr float kRibbonOverhang = 46;

constexpr float kBadgeSize = 64;
constexpr float kCloseButtonSize = 124;
constexpr float kSliderHandle = 92;

// An empty sprite name leaves the image without a sprite, so that only the colour is set.
Image& AddGraphic(GameObject& object, std::string_view sprite, Color color) {
    Image& image = object.Add<Image>();
    if (!sprite.empty()) image.sprite = Sprite(sprite);
    image.color = color;
    return image;
}

// Plays at once if the object is showing already, and again whenever it is switched on.
ClipPlayer& AddMotion(GameObject& object, const std::function<void(UiClip&)>& compose) {
    ClipPlayer& player = object.Add<ClipPlayer>();
    // The clip has to be filled before Play below. The function is called once, right here, and is
    // not kept, so callers' lambdas may capture their locals by reference.
    compose(player.clip);
    player.playOnEnable = true;
    if (object.IsActiveInHierarchy()) player.Play();
    return player;
}

Label& AddCaption(Node parent, std::string text, const Place& place, float size) {
    Label& label = AddLabel(parent, std::move(text), place, size);
    label.object->name = "Caption";
    return label;
}

// The inner faces of a button: shine over the top, and the caption.
ButtonParts FinishButton(GameObject& object, Image& face, std::string text) {
    face.takesTouches = true;
    // The shine is inset from the face's edges. On a face 150 high its bottom anchor is at 0.58 x
    // 150 = 87, so it runs from 83 up to 142.
    Image& gloss = AddImage(face, "ui/gloss", Place{{0, 1 - kGlossHeight}, {1, 1}, {10, -4}, {-10, -8}});
    gloss.object->name = "Gloss";
    Label& label =
        AddCaption(face, std::move(text),
                   Stretch(kCaptionMargins.left, kCaptionMargins.bottom, kCaptionMargins.right, kCaptionMargins.top),
                   theme::kButtonText);
    // The button sits on the outer object but squashes only the face, its child. The outer object
    // keeps its own scale, which is left free for motion such as Pulse.
    Button& button = object.Add<Button>();
    button.image = &face;
    button.squashed = face.object;
    return {button, object, face, label};
}

}  // namespace

// The anchor serves both as the point in the parent and as the matching point of the rectangle, so
// the size is split around it. For anchor (0.5, 0), offset (0, 30) and size 230 x 230, the offsets
// are (-115, 30) and (115, 260): centred, with its bottom edge 30 above the parent's.
Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .offsetMin = offset - size * anchor,
            .offsetMax = offset + size * (1.0f - anchor)};
}

// Offsets point right and up, so the right and top margins are negated to lead inwards. A negative
// margin reaches outside the parent: Stretch(-10) is 20 units wider and higher than it.
Place Stretch(float left, float bottom, float right, float top) {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .offsetMin = {left, bottom}, .offsetMax = {-right, -top}};
}

// Measured down from the top edge, hence the negative offsets: an inset of 118 and a height of 46
// give a strip from -118 to -164.
Place TopStrip(float inset, float height, float sideMargin) {
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .offsetMin = {sideMargin, -inset - height},
            .offsetMax = {-sideMargin, -inset}};
}

// Measured up from the bottom edge: an inset of 14 and a height of 82 give a strip from 14 to 96.
Place BottomStrip(float inset, float height, float sideMargin) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .offsetMin = {sideMargin, inset},
            .offsetMax = {-sideMargin, inset + height}};
}

// Can be called again on a placed object to move it, as AddVideoButton does with its caption. It
// also puts the pivot back in the middle, so a caller that wants another pivot has to set it
// afterwards, as AddScrollView does.
UiRect& Put(Node node, const Place& place) {
    UiRect& rect = UiRect::Of(node.object);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetOffsets(place.offsetMin, place.offsetMax);
    return rect;
}

GameObject& AddNode(Node parent, std::string name, const Place& place) {
    GameObject& object = GameObject::Create(std::move(name), &parent.object);
    Put(object, place);
    return object;
}

// Without a parent the canvas becomes a root object. The sorting order comes from the theme's
// layers, where a higher one is nearer the top.
Canvas& AddCanvas(std::string name, int sortingOrder, GameObject* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    Put(object, Stretch());
    return object.Add<Canvas>(sortingOrder);
}

Image& AddImage(Node parent, std::string_view sprite, const Place& place, Color color) {
    // The object is named after the last part of the sprite's path, so "fx/ring" gives "ring".
    // Builders that need a steadier name overwrite it afterwards.
    const size_t slash = sprite.rfind('/');
    std::string name = sprite.empty() ? "Image" : std::string(sprite.substr(slash == sprite.npos ? 0 : slash + 1));
    return AddGraphic(AddNode(parent, std::move(name), place), sprite, color);
}

Image& AddIcon(Node parent, std::string_view sprite, const Place& place) {
    Image& icon = AddImage(parent, sprite, place);
    icon.preserveAspect = true;
    return icon;
}

Image& AddRound(Node parent, const Place& place, Color color, float radius) {
    Image& round = AddImage(parent, "ui/round", place, color);
    // The border is scaled from the radius the sprite was drawn with: a radius of 115 gives 115 /
    // 33, about 3.5 times the drawn corner.
    round.borderScale = radius / kRoundRadius;
    return round;
}

Image& AddPanel(Node parent, const Place& place) {
    Image& panel = AddImage(parent, "ui/panel", place);
    panel.object->name = "Panel";
    panel.takesTouches = true;
    return panel;
}

Image& AddCard(Node parent, const Place& place, Color color) {
    Image& card = AddImage(parent, "ui/card", place, color);
    card.object->name = "Card";
    return card;
}

Image& AddDimmer(Node parent, Color color) {
    // Far past the parent's edges, so that a dimmer inside a window still darkens the whole screen.
    constexpr float kReach = -4 * Canvas::kDesignHeight;
    // Stretch takes margins, so the negative reach pushes all four edges outwards, by four design
    // heights each.
    Image& dimmer = AddImage(parent, "", Stretch(kReach), color);
    dimmer.object->name = "Dimmer";
    dimmer.takesTouches = true;
    return dimmer;
}

Image& AddRays(Node parent, const Place& place, Color color) {
    constexpr float kTurnPeriod = 14;
    Image& rays = AddImage(parent, "ui/rays", place, color);
    rays.preserveAspect = true;
    Spin(rays, kTurnPeriod);
    return rays;
}

UiParticles& AddSparkles(Node parent, const Place& place) {
    UiParticles& sparkles = AddNode(parent, "Sparkles", place).Add<UiParticles>();
    sparkles.sprite = Sprite("ui/spark");
    sparkles.colors = {kWhite, theme::kGoldText, Color::Hex(0xfff3b0)};
    sparkles.count = 14;
    sparkles.speed = 520;
    sparkles.size = 64;
    sparkles.spin = 180;
    return sparkles;
}

Label& AddLabel(Node parent, std::string text, const Place& place, float size, Color color, TextAlign align) {
    Label& label = AddNode(parent, "Label", place).Add<Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.align = align;
    return label;
}

Label& AddParagraph(Node parent, std::string text, const Place& place, float size, Color color) {
    Label& paragraph = AddLabel(parent, std::move(text), place, size, color);
    paragraph.object->name = "Paragraph";
    paragraph.wrap = true;
    return paragraph;
}

Label& AddPrice(Node parent, int amount, bool inGems, const Place& place, float size) {
    // The coin is sprite 0 and the gem sprite 1, written as a tag inside the text: 250 coins
    // become "<sprite=0> 250". Picture and number are thus one label and shrink together.
    Label& price = AddLabel(parent, fmt::format("<sprite={}> {}", inGems ? 1 : 0, amount), place, size);
    price.object->name = "Price";
    return price;
}

Ribbon AddRibbon(Node parent, std::string text, const Place& place, UiGradient colors) {
    Image& image = AddImage(parent, "ui/ribbon", place);
    image.object->name = "Ribbon";
    image.gradient = colors;
    // Only the middle band carries the text; the tails fold behind it.
    constexpr Insets kBand{120, 38, 120, 12};
    // In a popup 860 wide the ribbon is 952 wide, which leaves the text 952 - 240 = 712.
    Label& label = AddCaption(image, std::move(text), Stretch(kBand.left, kBand.bottom, kBand.right, kBand.top),
                              theme::kButtonText);
    return {image, label};
}

ButtonParts AddButton(Node parent, std::string name, std::string text, const Place& place, UiGradient colors) {
    GameObject& object = AddNode(parent, std::move(name), place);
    Image& face = AddImage(object, "ui/button", Stretch());
    face.object->name = "Face";
    face.gradient = colors;
    return FinishButton(object, face, std::move(text));
}

// The caption is made by AddButton with the usual margins and then moved aside for the mark.
ButtonParts AddVideoButton(Node parent, std::string name, std::string text, const Place& place) {
    ButtonParts parts = AddButton(parent, std::move(name), std::move(text), place, theme::kGold);
    constexpr float kMarkSize = 76, kMarkInset = 34, kGap = 14;
    // Level with the caption, which stands above the lip.
    const float middle = (kCaptionMargins.bottom - kCaptionMargins.top) / 2;
    Image& mark = AddIcon(parts.face, "icons/video", Left({kMarkInset, middle}, {kMarkSize, kMarkSize}));
    mark.object->SetSiblingIndex(0);  // under the gloss
    // The text now starts at 34 + 76 + 14 = 124 instead of 28. The other three margins stay as
    // they were.
    Put(parts.label,
        Stretch(kMarkInset + kMarkSize + kGap, kCaptionMargins.bottom, kCaptionMargins.right, kCaptionMargins.top));
    return parts;
}

ButtonParts AddIconButton(Node parent, std::string name, std::string_view icon, const Place& place, UiGradient colors) {
    ButtonParts parts = AddButton(parent, std::move(name), "", place, colors);
    // The larger bottom margin lifts the picture 8 units above the middle, to clear the lip. As a
    // child of the face, it squashes with it.
    Image& picture = AddIcon(parts.face, icon, Stretch(22, 30, 22, 14));
    picture.object->SetSiblingIndex(0);  // under the gloss
    return parts;
}

ButtonParts AddCloseButton(Node window, std::string name) {
    constexpr float kOut = 30;  // it sits over the corner
    // The offsets come to -94 and 30 on both axes: of the button's 124 units, 30 hang outside the
    // window's corner.
    const Place corner{{1, 1}, {1, 1}, {kOut - kCloseButtonSize, kOut - kCloseButtonSize}, {kOut, kOut}};
    ButtonParts parts = AddIconButton(window, std::move(name), "icons/close", corner, theme::kRed);
    return parts;
}

// Unlike in AddButton, the button and its face are one object here, so a press squashes the image
// with everything under it.
Button& MakeButton(Image& image) {
    image.takesTouches = true;
    Button& button = image.object->Add<Button>();
    button.image = &image;
    button.squashed = image.object;
    return button;
}

Popup AddPopup(Node parent, std::string name, std::string title, Vec2 size, UiGradient ribbon) {
    GameObject& root = AddNode(parent, std::move(name), Stretch());
    // Added before the window, so that it lies behind it and darkens only what is under the popup.
    Image& dimmer = AddDimmer(root);
    GameObject& window = AddNode(root, "Window", Center({0, 0}, size));
    AddPanel(window, Stretch());
    // Vertically this runs from -122 + 12 = -110 to 12 around the window's top edge, so the ribbon
    // covers the top 110 units inside. It juts out 46 at either side.
    const Place band{{0, 1}, {1, 1}, {-kRibbonOverhang, -kRibbonHeight + kRibbonHang}, {kRibbonOverhang, kRibbonHang}};
    Label& titleLabel = AddRibbon(window, std::move(title), band, ribbon).label;
    titleLabel.object->name = "Title";

    // The player is on the root, so switching the root on replays both the fade and the pop.
    // Switching only the window leaves it alone.
    ClipPlayer& animation = root.Add<ClipPlayer>();
    animation.clip.Alpha(*dimmer.object, Curve::Linear({{0, 0}, {0.18f, 1}})).Pop(window, 0.04f);
    animation.playOnEnable = true;
    if (root.IsActiveInHierarchy()) animation.Play();
    return {root, dimmer, window, titleLabel, animation};
}

Bar AddBar(Node parent, const Place& place, UiGradient colors) {
    GameObject& object = AddNode(parent, "Bar", place);
    AddRound(object, Stretch(), theme::kInk, 26);
    // Inset by 7 with a smaller radius than the trough's 26, so that an even dark rim shows round
    // the corners. Filling from the left cuts the image off instead of squeezing it, which keeps
    // those corners in shape.
    Image& fill = AddRound(object, Stretch(7), kWhite, 20);
    fill.object->name = "Fill";
    fill.gradient = colors;
    fill.fill = Image::Fill::FromLeft;
    return {object, fill};
}

Slider& AddSlider(Node parent, std::string name, const Place& place) {
    GameObject& object = AddNode(parent, std::move(name), place);
    // The track is 14 units lower than the object at top and bottom, while the whole height
    // belongs to the slider.
    Image& track = AddRound(object, Stretch(0, 14, 0, 14), theme::kInk, 26);
    track.takesTouches = true;
    // The radius is the track's 26 less the inset of 6, so the two corners run parallel.
    Image& fill = AddRound(track, Stretch(6), kWhite, 20);
    fill.object->name = "Fill";
    fill.gradient = theme::kBlue;
    fill.fill = Image::Fill::FromLeft;
    // Centred on the value, so that at either end it stands half over the track, where a finger finds it.
    GameObject& handle = AddNode(object, object.name + "Knob", Center({0, 0}, {kSliderHandle, kSliderHandle}));
    Image& knob = AddImage(handle, "ui/circle", Stretch());
    knob.gradient = {kWhite, Color::Hex(0xc9d4f5)};
    // The knob reaches past the track, so it needs to take touches of its own.
    knob.takesTouches = true;
    Slider& slider = object.Add<Slider>();
    slider.fill = &fill;
    slider.handle = &UiRect::Of(handle);
    return slider;
}

Badge AddBadge(Node parent, std::string text) {
    // The offset is a quarter of the size, 16 of 64, so the badge spans -48 to 16 around the
    // parent's corner, with a quarter of its width outside.
    GameObject& object = AddNode(parent, "Badge", At({1, 1}, {kBadgeSize / 4, kBadgeSize / 4}, Vec2(kBadgeSize)));
    Image& image = AddImage(object, "ui/circle", Stretch());
    image.gradient = theme::kRed;
    Label& label = AddLabel(object, std::move(text), Stretch(8, 10, 8, 6), theme::kSmallText);
    Pulse(object, 0.12f, 0.9f);
    return {object, image, label};
}

GameObject& AddHand(Node parent, std::string name, bool tapping) {
    constexpr float kHandSize = 190;
    // The target is a point without size, so the hand's anchors all fall on it and the offsets
    // alone place the picture.
    GameObject& target = AddNode(parent, std::move(name), Center({0, 0}, {0, 0}));
    // The fingertip lies a quarter of the way across the picture and a tenth down; it is put on the target's middle.
    constexpr Vec2 kFingertip{0.24f, 0.1f};
    // With a size of 190 the top left corner goes to (-45.6, 19). The fingertip lies 45.6 to the
    // right of that and 19 below it, which is exactly the target's (0, 0).
    GameObject& hand =
        AddNode(target, "Finger", At({0, 1}, Vec2(-kFingertip.x, kFingertip.y) * kHandSize, Vec2(kHandSize)));
    AddIcon(hand, "icons/hand", Stretch());
    if (tapping) {
        AddMotion(hand, [&](UiClip& clip) {
            clip.loop = true;
            // Shrinking to 0.86 about the picture's middle would draw the fingertip about 7 right
            // and 11 down. The move by (-10, 12), on the same times, brings it back close to the
            // target.
            clip.Scale(hand, Curve{{0, 1}, {0.35f, 0.86f}, {0.5f, 0.86f}, {0.9f, 1}, {1.2f, 1}})
                .Move(hand, {-10, 12}, Curve{{0, 0}, {0.35f, 1}, {0.5f, 1}, {0.9f, 0}, {1.2f, 0}});
        });
    }
    return target;
}

StackLayout& AddRow(Node parent, std::string name, const Place& place, float spacing) {
    StackLayout& row = AddNode(parent, std::move(name), place).Add<StackLayout>();
    row.spacing = spacing;
    return row;
}

// A column is a row turned vertical, with its children gathered at the top centre.
StackLayout& AddColumn(Node parent, std::string name, const Place& place, float spacing) {
    StackLayout& column = AddRow(parent, std::move(name), place, spacing);
    column.vertical = true;
    column.alignment = {0.5f, 1};
    return column;
}

GridLayout& AddGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing) {
    GridLayout& grid = AddNode(parent, std::move(name), place).Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.alignment = {0.5f, 1};
    return grid;
}

namespace {

// The part shared by scroll views and pagers: the mask stays on this fixed window while the
// content is a child that can move inside it.
GameObject& AddViewWindow(Node parent, std::string name, const Place& place) {
    GameObject& window = AddNode(parent, std::move(name), place);
    window.Add<ClipMask>();
    window.Add<TouchArea>();
    return window;
}

}  // namespace

ScrollView& AddScrollView(Node parent, std::string name, const Place& place) {
    GameObject& window = AddViewWindow(parent, std::move(name), place);
    GameObject& content = AddNode(window, "Content", TopStrip(0, 0));
    UiRect& contentRect = UiRect::Of(content);
    // Put has set the pivot to the middle. With it on the top edge, content that gains height
    // grows downwards from the window's top instead of both ways.
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    ScrollView& view = window.Add<ScrollView>();
    view.content = &contentRect;
    return view;
}

Pager& AddPager(Node parent, std::string name, const Place& place) {
    GameObject& window = AddViewWindow(parent, std::move(name), place);
    // Fills the window and keeps its middle pivot, unlike a scroll view's content, which starts
    // with no height.
    GameObject& content = AddNode(window, "Content", Stretch());
    Pager& pager = window.Add<Pager>();
    pager.content = &UiRect::Of(content);
    return pager;
}

ClipPlayer& PopWhenShown(Node node, float delay) {
    return AddMotion(node.object, [&](UiClip& clip) { clip.Pop(node.object, delay); });
}

ClipPlayer& Pulse(Node node, float growth, float period) {
    return AddMotion(node.object, [&](UiClip& clip) {
        clip.loop = true;
        // Starts and ends at 1, so the loop has no jump. The badge's growth of 0.12 over a period
        // of 0.9 peaks at 1.12 when the time is 0.45.
        clip.Scale(node.object, Curve{{0, 1}, {period / 2, 1 + growth}, {period, 1}});
    });
}

ClipPlayer& Spin(Node node, float period) {
    return AddMotion(node.object, [&](UiClip& clip) {
        clip.loop = true;
        // Linear, so that the speed never changes, and a full turn, so that the end angle looks
        // the same as the start when the loop begins again.
        clip.Turn(node.object, Curve::Linear({{0, 0}, {period, -360}}));
    });
}

}  // namespace content
