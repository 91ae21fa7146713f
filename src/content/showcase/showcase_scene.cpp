/*
 * Builds a small demo scene in three steps: sky, sun and camera, then the road with its props and
 * figures, then a level-cleared window over them. The window is only for show: its amounts and
 * progress are fixed, and its buttons do nothing but report taps. A single TapCounter, created
 * before the window, receives every tap, logs it and rewrites the label in the top bar.
 */
#include "content/showcase/showcase_scene.h"

#include "content/showcase/showcase_figures.h"
#include "content/theme/widgets.h"
#include "engine/base/log.h"
#include "engine/particles/effects.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace content {

namespace {

using namespace theme;

// Counts the taps on the window's buttons, on screen and in the log.
class TapCounter : public Component {
public:
    Ref<Label> counter;

    // The caption is moved into the handler, so the log keeps the text the button had when it was
    // registered, even if its label changes later.
    void Listen(Button& button, std::string caption) {
        button.OnClicked.Add(this, [this, caption = std::move(caption)] { Count(caption); });
    }

private:
    void Start() override { Log::Info("Showcase is ready"); }

    void Count(const std::string& caption) {
        ++taps;
        Log::Info("Showcase: {} was tapped ({} in all)", caption, taps);
        // Without a label the taps are still counted and logged.
        if (counter) counter->text = fmt::format("TAPS: {}", taps);
    }

    int taps = 0;
};

void SetTheSky() {
    Atmosphere& air = Atmosphere::Current();
    air.skyColor = Color::Hex(0x3f8ff0);
    air.fogColor = Color::Hex(0xc4ecff);
    air.shade = Color::Hex(0xa9a6e0);
    air.fogStart = 14;
    air.fogEnd = 60;

    GameObject& sun = GameObject::Create("Sun");
    sun.SetLocalEuler({48, -125, 0});
    sun.Add<Light>().intensity = 1.05f;

    GameObject& eye = GameObject::Create("MainCamera", nullptr);
    eye.SetLocalPosition({10, 1.5f, 0});
    // The camera looks down the x axis from +10, so props with negative x stand behind the
    // figures. It aims below the ground, dropping 2.3 over 10 units (about 13 degrees), which
    // lifts the figures above the middle of the screen and away from the window at the bottom.
    eye.LookAt({0, -0.8f, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 44;
    camera.narrowestAspect = 9.0f / 16;  // the road's ends stay in view on a narrower screen
}

GameObject& AddProp(std::string_view model, Vec3 position, float yaw = 0, float scale = 1) {
    GameObject& prop = GameObject::Create(std::string(model));
    prop.SetLocalPosition(position);
    prop.SetLocalEuler({0, yaw, 0});
    prop.SetLocalScale(scale);
    AddModel(prop, model);
    return prop;
}

void BuildTheRoad() {
    AddProp("showcase_road", Vec3(0));
    constexpr Vec3 kTrees[] = {{-4.2f, 0, -3.2f}, {-5.5f, 0, -0.8f}, {-4.6f, 0, 2.4f},  {-7, 0, 3.6f},
                               {-8, 0, -2.6f},    {-10, 0, 0.8f},    {-6.5f, 0, -4.8f}, {-9, 0, 5}};
    // Turn and size come from the index, so the trees differ but look the same on every run. Tree
    // 4 turns 4 * 37 = 148 degrees and has the scale 0.9 + 0.12 * (4 % 3) = 1.02.
    for (size_t i = 0; i < std::size(kTrees); ++i)
        AddProp("showcase_tree", kTrees[i], static_cast<float>(i) * 37, 0.9f + 0.12f * static_cast<float>(i % 3));
    AddProp("showcase_rock", {-3.3f, 0, -1.8f}, 20, 1.2f);
    AddProp("showcase_rock", {-3.2f, 0, 2.2f}, 140, 0.8f);
    // The flames hang on the campfire, slightly above its origin, and so follow it if it is moved.
    AttachEffect("fire", &AddProp("showcase_campfire", {0.6f, 0, -0.35f}), {0, 0.12f, 0});

    showcase::AddDancer({0, 0, -1.4f}, 40);
    showcase::AddTumbler({0, 0, 0.75f}, 215);
}

// Money and gems on the left, the taps counted on the right.
Label& AddTopBar(Node canvas) {
    GameObject& bar = AddNode(canvas, "TopBar", TopStrip(36, 100, 36));
    const auto addPill = [&](const char* icon, const char* amount, float x) {
        // The pill is 8 short of the 100-high bar at both top and bottom, so it is 84 high, and
        // the radius of 42 rounds its ends fully. At x = 40 it reaches 340, which leaves 40 before
        // the next one at 380.
        Image& pill = AddRound(bar, Place{{0, 0}, {0, 1}, {x, 8}, {x + 300, -8}}, kDeep.WithAlpha(0.85f), 42);
        AddIcon(pill, icon, Left({-6, 0}, {104, 104}));
        AddLabel(pill, amount, Stretch(96, 4, 20, 0), kBodyText);
    };
    addPill("icons/money", "12,450", 40);
    addPill("icons/gem", "85", 380);
    Image& counter = AddRound(bar, Place{{1, 0}, {1, 1}, {-300, 8}, {0, -8}}, kDeep.WithAlpha(0.85f), 42);
    // The starting text has the same form as the one TapCounter writes, so the first tap changes
    // only the number.
    return AddLabel(counter, "TAPS: 0", Stretch(20, 4, 20, 0), kBodyText, kGoldText);
}

void AddPrizeCards(Node window) {
    struct Prize {
        const char* icon;
        const char* amount;
        const char* rarity;
    };
    constexpr Prize kPrizes[] = {{"icons/money", "x250", "COMMON"},
                                 {"icons/gem", "x10", "RARE"},
                                 {"icons/key", "x2", "EPIC"},
                                 {"icons/chest", "x1", "LEGENDARY"}};
    StackLayout& row = AddRow(window, "Prizes", TopStrip(150, 270, 50), 26);
    row.shareLength = row.stretchAcross = true;
    for (size_t i = 0; i < std::size(kPrizes); ++i) {
        // The prize's index also picks its colour, so kRarity needs an entry for every prize, in
        // the order of the rarity names above.
        Image& card = AddCard(row, Sized(200, 270), kRarity[i]);
        AddIcon(card, kPrizes[i].icon, Top({0, -18}, {136, 136}));
        AddLabel(card, kPrizes[i].amount, BottomStrip(64, 64, 10), kBodyText);
        AddLabel(card, kPrizes[i].rarity, BottomStrip(22, 40, 8), kSmallText * 0.8f);
        // The value grows by 0.08 a card, 0.25, 0.33, 0.41 and 0.49, so that the cards pop from
        // left to right.
        PopWhenShown(card, 0.25f + 0.08f * static_cast<float>(i));
    }
}

void BuildTheWindow(TapCounter& taps) {
    Canvas& canvas = AddCanvas("Canvas", kPopupLayer);
    // The label comes from the top bar, so the bar is built first and the counter has its label
    // before any button is registered.
    taps.counter = &AddTopBar(canvas);

    GameObject& window = AddNode(canvas, "Window", Bottom({0, 56}, {1000, 900}));
    AddPanel(window, Stretch());
    AddRibbon(window, "LEVEL 3 CLEARED!", Place{{0, 1}, {1, 1}, {-46, -110}, {46, 14}}, kBlue);
    AddPrizeCards(window);

    const Bar road = AddBar(window, TopStrip(452, 70, 90), kGreen);
    road.fill.fillAmount = 0.65f;
    AddLabel(road.object, "BOSS IN 2 STAGES", Stretch(0, 4, 0, 0), kSmallText);

    // The four buttons fill two rows of the 1000-wide window, each with margins of 50 and a gap of
    // 28: 436 + 436 here and 480 + 392 below. The rows start at 566 and 736, so with a height of
    // 150 they lie 20 apart and end at 886 of 900.
    const ButtonParts claim = AddVideoButton(window, "ClaimButton", "CLAIM x2", TopLeft({50, -566}, {436, 150}));
    const ButtonParts upgrade =
        AddButton(window, "UpgradeButton", "UPGRADE", TopRight({-50, -566}, {436, 150}), kViolet);
    const ButtonParts play = AddButton(window, "PlayButton", "PLAY", TopLeft({50, -736}, {480, 150}));
    const ButtonParts refuse = AddButton(window, "RefuseButton", "NO THANKS", TopRight({-50, -736}, {392, 150}), kRed);
    // Each button's own label serves as its name in the log, so a new button only has to join this
    // list to be counted.
    for (const ButtonParts* button : {&claim, &upgrade, &play, &refuse})
        taps.Listen(button->button, button->label.text);
    // The hand added next is a child of this button, so it moves with the pulse.
    Pulse(play.object, 0.04f, 1.1f);
    // Beside the caption rather than on it, which would hide the word from whoever reads the screen.
    UiRect::Of(AddHand(play.object, "PlayHand")).SetAnchoredPosition({105, -16});
    PopWhenShown(window);
}

}  // namespace

void BuildShowcaseScene(Scene&) {
    SetTheSky();
    BuildTheRoad();
    // The counter sits on an object of its own, outside the canvas, and must outlive this call
    // because the buttons' handlers point to it.
    BuildTheWindow(GameObject::Create("Showcase").Add<TapCounter>());
}

}  // namespace content
