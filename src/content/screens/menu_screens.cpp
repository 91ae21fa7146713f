// Between levels: the top bar with the money and the settings, the menu with its start button, and
// the bar of tabs at the bottom.
#include "content/screens/screen_parts.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/sound/sounds.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/upgrades/character_characteristic_button.h"
#include "game/levels/world/background_generation_service.h"
#include "game/rewards/shop/shop_screen.h"
#include "game/ui/displays/levels_progress_display.h"
#include "game/ui/displays/money_display_screen.h"
#include "game/ui/layout/layout_auto_rebuilder.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/menu/main_menu_screen.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

// The name goes to the tab's object and, with "Button" added, to its face. The caption is used
// twice, as the label's text and as the tab's own buttonName.
struct TabLook {
    const char* name;
    const char* icon;
    const char* caption;
};

// Their screens come with the perks, skills, skins and the shop.
constexpr TabLook kTabs[] = {
    {"ShopTab", "icons/shop", "SHOP"},
    {"SkinsTab", "icons/skins", "SKINS"},
    {"PerksTab", "icons/perks", "PERKS"},
    {"SkillsTab", "icons/skills", "SKILLS"},
};

void BuildTopBar(UiService& ui, const ScreenCanvases& canvases) {
    GameObject& object = AddNode(canvases.topBar, "MoneyDisplay", TopStrip(0, theme::kTopBarHeight));
    auto& money = object.Add<MoneyDisplayScreen>();
    ui.moneyDisplayScreen = &money;

    // Between levels a "+" on each counter opens the shop where that currency is sold.
    const auto addPlus = [&money](GameObject& counter, std::string name, ShopPosition section) {
        // The button is 96 wide and sits 2 in from the right edge, so it takes up 98 of the
        // counter. The labels' right inset of 100 keeps the number off it.
        const ButtonParts plus = AddIconButton(counter, std::move(name), "icons/plus", Right({-2, 0}, {96, 96}));
        auto& opener = plus.object.Add<ShopOpenUtility>();
        opener.DefaultPosition = section;
        // The handler outlives this function, and capturing by reference still works because
        // opener refers to the component on the button's object, not to a local copy.
        plus.button.OnClicked.Add(&opener, [&opener] {
            Sounds::Common().buttonClick->Play();
            opener.OpenDefault();
        });
        // Button and object are added together, so an index means the same counter in both lists:
        // 0 for money, 1 for gems.
        money.plusButtons.emplace_back(&plus.button);
        money.plusIcons.emplace_back(&plus.object);
    };

    // The pill runs from 30 to 430 across, and the gems start at 460, so the gap between them is
    // 30. Widening this one means moving the other.
    GameObject& pill = AddNode(object, "Money", TopLeft({30, -28}, {400, 100}));
    AddRound(pill, Stretch(), theme::kDim, 50);
    AddIcon(pill, "icons/money", Left({-10, 0}, {110, 110}));
    // The icon hangs 10 out of the pill and ends at 100, so a left inset of 110 starts the number
    // just past it.
    money.moneyLabel = &AddLabel(pill, "0", Stretch(110, 8, 100, 8), theme::kButtonText, kWhite, TextAlign::Left);
    addPlus(pill, "MoneyPlusButton", ShopPosition::CASH);
    money.rebuilder = &object.Add<LayoutAutoRebuilder>();
    money.rebuilder->targets.emplace_back(&UiRect::Of(pill));

    GameObject& gems = AddNode(object, "Gems", TopLeft({460, -28}, {330, 100}));
    AddRound(gems, Stretch(), theme::kDim, 50);
    AddIcon(gems, "icons/gem", Left({-10, 0}, {100, 100}));
    Label& gemsLabel = AddLabel(gems, "0", Stretch(100, 8, 100, 8), theme::kButtonText, kWhite, TextAlign::Left);
    addPlus(gems, "GemsPlusButton", ShopPosition::GEMS);
    // Counted once the items are known; a scene without them shows none.
    if (const InventoryItemArchetype* gemsArchetype = ItemsDatabase::Get().Find("Gems")) {
        // The component is added only when the archetype was found; otherwise the label keeps the
        // "0" it was made with.
        auto& gemsCount = gems.Add<InventoryItemCountDisplay>();
        gemsCount.label = &gemsLabel;
        gemsCount.itemArchetype = gemsArchetype;
    }
    money.gemsLabelHorizontal = &gems;

    const ButtonParts settings =
        AddIconButton(object, "SettingsButton", "icons/settings", TopRight({-30, -24}, {116, 116}), theme::kSlate);
    ui.settingsButton = &settings.button;
}

// The level number over a row of dots, one for each level of the location's cycle, between the icons
// of this location and the next.
constexpr int kLevelsInCycle = 6;
// The same pair of colours marks the stages in fight_screen.cpp, where it is defined separately.
constexpr Color kLevelDone = Color::Hex(0x8cf04a);
constexpr Color kLevelAhead = Color::Hex(0x3b4b93);

void AddLevelsProgress(GameObject& menu) {
    GameObject& road = AddNode(menu, "LevelsProgress", TopStrip(theme::kTopBarHeight + 40, 230, 90));
    auto& display = road.Add<LevelsProgressDisplay>();
    AddRound(road, Stretch(0, 0, 0, 0), theme::kDim, 46);
    display.currentLevelLabel = &AddLabel(road, "1 LEVEL", TopStrip(14, 90), theme::kTitleText);
    display.currentLevelLabelFormat = "LEVEL {0}";
    StackLayout& dots = AddRow(road, "Levels", Stretch(170, 26, 170, 124), 22);
    for (int i = 0; i < kLevelsInCycle; ++i) {
        // The last dot is the boss: 80 across against 60, with a chance to hold its icon. In both
        // sizes the radius is half the width, which gives circles. Five small dots, one large and
        // five gaps of 22 come to 490.
        const bool boss = i == kLevelsInCycle - 1;
        Image& dot = AddRound(dots, Sized(boss ? 80 : 60, boss ? 80 : 60), kLevelAhead, boss ? 40 : 30);
        if (boss) AddIcon(dot, "icons/boss", Stretch(10));
        // Added from left to right, so the index of an indicator is its place in the cycle.
        display.levelsIndicators.emplace_back(&dot);
    }
    // The order is the meaning: done, then gold, then ahead, as with the stage markers' colours
    // but the other way round.
    display.indicatorsColors = {kLevelDone, theme::kGoldText, kLevelAhead};
    // The location icons exist only when the scene has a background service. Without one the row
    // of dots is built alone, and the display's three fields for locations stay as they were.
    if (auto* background = Scenes::Find<BackgroundGenerationService>(Search::IncludeInactive)) {
        display.backgroundChanger = background;
        display.currentLocationIconRenderer = &AddIcon(road, "icons/flag", BottomLeft({30, 14}, {110, 110}));
        display.nextLocationIconRenderer = &AddIcon(road, "icons/flag", BottomRight({-30, 14}, {110, 110}));
    }
}

// The level goes into levelFormat at {0}, and percent is passed on to the card as displayPercent;
// of the three, only the income sets it.
struct UpgradeLook {
    const char* name;
    const char* icon;
    const char* levelFormat;
    bool percent;
};

constexpr UpgradeLook kUpgrades[] = {
    {"HealthUpgrade", "icons/health", "HEALTH Lv.{0}", false},
    {"AttackUpgrade", "icons/attack", "ATTACK Lv.{0}", false},
    {"EarningsUpgrade", "icons/earnings", "INCOME Lv.{0}", true},
};
// Three cards of 310 with two gaps of 30 make 990, the width given to the row in BuildMainMenu. A
// change of width or a fourth card needs that number changed too.
constexpr Vec2 kUpgradeCard{310, 450};

// A card for one of the hero's characteristics: what it is now, and a button that buys the next level
// with money, or with a video when the money is short.
CharacterCharacteristicButton& AddUpgrade(Node row, const UpgradeLook& look) {
    GameObject& card = AddNode(row, look.name, Sized(kUpgradeCard.x, kUpgradeCard.y));
    // The panel stops 60 above the card's bottom while the button is 150 high, so the button
    // overlaps it by 90 and sticks out below.
    AddPanel(card, Stretch(0, 60, 0, 0));
    auto& upgrade = card.Add<CharacterCharacteristicButton>();
    AddRound(card, Top({0, -24}, {130, 130}), theme::kDeep, 65);
    AddIcon(card, look.icon, Top({0, -34}, {110, 110}));
    upgrade.currentLevelDisplay = &AddLabel(card, "", TopStrip(168, 50, 16), theme::kSmallText, theme::kSoftText);
    upgrade.currentLevelDisplayFormat = look.levelFormat;
    upgrade.currentDisplay = &AddLabel(card, "", TopStrip(222, 70, 16), theme::kButtonText);
    upgrade.displayPercent = look.percent;

    // The button's own label is left empty because its text comes from the two nodes below, one
    // for each way to pay.
    const ButtonParts buy =
        AddButton(card, std::string(look.name) + "Button", "", Bottom({0, 0}, {kUpgradeCard.x, 150}));
    upgrade.button = &buy.button;
    upgrade.upgradeButton = &buy.face;
    upgrade.upgradeButtonDefaultColor = theme::kGreen;
    upgrade.upgradeButtonDisabledColor = theme::kGrey;
    // Both ways to pay are children of the same face, so there is one button to click whichever is
    // showing.
    GameObject& forMoney = AddNode(buy.face, "ForMoney");
    AddIcon(forMoney, "icons/money", Left({22, 10}, {76, 76}));
    upgrade.costDisplay = &AddLabel(forMoney, "", Stretch(100, 34, 20, 14), theme::kButtonText);
    upgrade.currentCostDisplayFormat = "{0}";  // the coin is its own icon, beside the price
    upgrade.costColor = kWhite;
    upgrade.costDisabledColor = theme::kRedText;
    upgrade.forMoneyRoot = &forMoney;
    // The same button in gold, with the video mark, for when the money is short.
    GameObject& forVideo = AddNode(buy.face, "ForVideo");
    // Stretches over the whole face and is added after the price, so when active it covers the
    // green button entirely.
    Image& videoFace = AddImage(forVideo, "ui/button", Stretch());
    videoFace.gradient = theme::kGold;
    AddImage(videoFace, "ui/gloss", Place{{0, 0.58f}, {1, 1}, {10, -4}, {-10, -8}});
    AddIcon(videoFace, "icons/video", Left({22, 10}, {72, 72}));
    AddLabel(videoFace, "FREE", Stretch(100, 34, 20, 14), theme::kButtonText);
    // The card starts on the money side; the component holds both roots so that it can switch
    // between them.
    forVideo.SetActive(false);
    upgrade.forRVRoot = &forVideo;
    return upgrade;
}

void BuildMainMenu(UiService& ui, const ScreenCanvases& canvases) {
    GameObject& object = AddNode(canvases.menuArea, "MainMenu");
    auto& menu = object.Add<MainMenuScreen>();
    ui.mainMenuScreen = &menu;

    // Raised by the bottom bar's height so that the tabs don't cover it. It spans 90 to 280 above
    // the bar, and the upgrades start at 330, which leaves 50 between them.
    const ButtonParts start =
        AddButton(object, "StartButton", "FIGHT", Bottom({0, theme::kBottomBarHeight + 90}, {620, 190}), theme::kGreen);
    start.label.fontSize = theme::kTitleText;
    Pulse(start.face, 0.04f, 1.2f);
    menu.startGameButton = &start.button;
    AddLevelsProgress(object);

    StackLayout& upgrades =
        AddRow(object, "Upgrades", Bottom({0, theme::kBottomBarHeight + 330}, {990, kUpgradeCard.y}), 30);
    // The cards are tied to their fields by index, so the order of kUpgrades must stay health,
    // attack, earnings; swapping two rows would put the wrong caption and icon on a
    // characteristic.
    menu.healthUpgradeButton = &AddUpgrade(upgrades, kUpgrades[0]);
    menu.attackUpgradeButton = &AddUpgrade(upgrades, kUpgrades[1]);
    menu.earningsUpgradeButton = &AddUpgrade(upgrades, kUpgrades[2]);
}

void BuildBottomBar(UiService& ui, const ScreenCanvases& canvases) {
    GameObject& object = AddNode(canvases.tabBarArea, "BottomMenu", BottomStrip(0, theme::kBottomBarHeight));
    auto& bar = object.Add<BottomMenuScreen>();
    ui.bottomMenuScreen = &bar;
    // Reads what BuildMainMenu stored, so the menu has to be built before the bar.
    bar.mainMenuScreen = ui.mainMenuScreen.Get();
    // Reaches 40 past the sides and the bottom, which pushes most of the 48 radius corners outside
    // the bar.
    AddRound(object, Stretch(-40, -40, -40, 0), theme::kNavy, 48);
    AddRound(object, TopStrip(0, 8), theme::kSteel, 4);

    StackLayout& row = AddRow(object, "Tabs", Stretch(24, 18, 24, 22), 18);
    row.shareLength = row.stretchAcross = true;
    for (const TabLook& look : kTabs) {
        GameObject& tabObject = AddNode(row, look.name, Sized(230, 170));
        auto& tab = tabObject.Add<BottomMenuTab>();
        Image& face = AddRound(tabObject, Stretch(), kWhite, 30);
        face.object->name = std::string(look.name) + "Button";
        face.gradient = theme::kSlate;
        face.takesTouches = true;
        tab.button = &MakeButton(face);
        // A locked tab wears its own muted colour rather than the disabled grey.
        tab.button->greyWhenDisabled = false;
        tab.button->colors.disabled = kWhite;
        tab.lockButtonColor = Color::Hex(0x9aa6dc);
        tab.buttonImage = &face;
        tab.defaultGradient = theme::kSlate;
        tab.selectedGradient = theme::kBlue;
        tab.buttonIcon = &AddIcon(face, look.icon, Top({0, -12}, {100, 100}));
        // The lock takes nearly the same spot as the icon, 86 across against 100, and the tab
        // holds both.
        tab.lockIconObject = AddIcon(face, "icons/lock", Top({0, -16}, {86, 86})).object;
        tab.nameLabel = &AddLabel(face, look.caption, BottomStrip(10, 48, 8), theme::kSmallText);
        tab.buttonName = look.caption;
        // Set on every tab here, since this function attaches no screen to any of them.
        tab.notImplemented = true;
        const Badge badge = AddBadge(face, "1");
        tab.notificationObject = &badge.object;
        tab.notificationLabel = &badge.label;
        // The list follows kTabs, so its order is also the order of the tabs in the row.
        bar.tabs.emplace_back(&tab);
    }

    // A child of the tab bar's area and not of the BottomMenu object, though the bar's component
    // holds the button.
    const ButtonParts back =
        AddIconButton(canvases.tabBarArea, "BackButton", "icons/back", TopLeft({24, -154}, {104, 104}), theme::kRed);
    bar.backButton = &back.button;
}

}  // namespace

// The order is needed: the bottom bar takes the main menu's pointer from ui, which BuildMainMenu
// fills in.
void BuildMenuScreens(UiService& ui, const ScreenCanvases& canvases) {
    BuildTopBar(ui, canvases);
    BuildMainMenu(ui, canvases);
    BuildBottomBar(ui, canvases);
}

}  // namespace content
