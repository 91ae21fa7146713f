// Between levels: the top bar with the money and the settings, the menu with its start button, and
// the bar of tabs at the bottom.
#include "content/screens/screen_parts.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/world/background_generation_service.h"
#include "game/ui/displays/levels_progress_display.h"
#include "game/ui/displays/money_display_screen.h"
#include "game/ui/layout/layout_auto_rebuilder.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/menu/main_menu_screen.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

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

    GameObject& pill = AddNode(object, "Money", TopLeft({30, -28}, {340, 100}));
    AddRound(pill, Stretch(), theme::kDim, 50);
    AddIcon(pill, "icons/money", Left({-10, 0}, {110, 110}));
    money.moneyLabel = &AddLabel(pill, "0", Stretch(110, 8, 90, 8), theme::kButtonText, kWhite, TextAlign::Left);
    const ButtonParts plus =
        AddIconButton(pill, "MoneyPlusButton", "icons/plus", Right({-8, 0}, {84, 84}), theme::kGreen);
    money.plusButtons.emplace_back(&plus.button);
    money.plusIcons.emplace_back(&plus.object);
    money.rebuilder = &object.Add<LayoutAutoRebuilder>();
    money.rebuilder->targets.emplace_back(&UiRect::Of(pill));

    GameObject& gems = AddNode(object, "Gems", TopLeft({400, -28}, {280, 100}));
    AddRound(gems, Stretch(), theme::kDim, 50);
    AddIcon(gems, "icons/gem", Left({-10, 0}, {100, 100}));
    Label& gemsLabel = AddLabel(gems, "0", Stretch(100, 8, 30, 8), theme::kButtonText, kWhite, TextAlign::Left);
    // Counted once the items are known; a scene without them shows none.
    if (const InventoryItemArchetype* gemsArchetype = ItemsDatabase::Get().Find("Gems")) {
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
        const bool boss = i == kLevelsInCycle - 1;
        Image& dot = AddRound(dots, Sized(boss ? 80 : 60, boss ? 80 : 60), kLevelAhead, boss ? 40 : 30);
        if (boss) AddIcon(dot, "icons/boss", Stretch(10));
        display.levelsIndicators.emplace_back(&dot);
    }
    display.indicatorsColors = {kLevelDone, theme::kGoldText, kLevelAhead};
    if (auto* background = Scenes::Find<BackgroundGenerationService>(Search::IncludeInactive)) {
        display.backgroundChanger = background;
        display.currentLocationIconRenderer = &AddIcon(road, "icons/flag", BottomLeft({30, 14}, {110, 110}));
        display.nextLocationIconRenderer = &AddIcon(road, "icons/flag", BottomRight({-30, 14}, {110, 110}));
    }
}

void BuildMainMenu(UiService& ui, const ScreenCanvases& canvases) {
    GameObject& object = AddNode(canvases.menuArea, "MainMenu");
    auto& menu = object.Add<MainMenuScreen>();
    ui.mainMenuScreen = &menu;

    const ButtonParts start =
        AddButton(object, "StartButton", "FIGHT", Bottom({0, theme::kBottomBarHeight + 90}, {620, 190}), theme::kGreen);
    start.label.fontSize = theme::kTitleText;
    Pulse(start.face, 0.04f, 1.2f);
    menu.startGameButton = &start.button;
    AddLevelsProgress(object);
}

void BuildBottomBar(UiService& ui, const ScreenCanvases& canvases) {
    GameObject& object = AddNode(canvases.menuArea, "BottomMenu", BottomStrip(0, theme::kBottomBarHeight));
    auto& bar = object.Add<BottomMenuScreen>();
    ui.bottomMenuScreen = &bar;
    bar.mainMenuScreen = ui.mainMenuScreen.Get();
    AddRound(object, Stretch(-40, -40, -40, 0), theme::kNavy, 48);
    AddRound(object, TopStrip(0, 8), theme::kSteel, 4);

    StackLayout& row = AddRow(object, "Tabs", Stretch(24, 18, 24, 22), 18);
    row.shareLength = row.stretchAcross = true;
    for (const TabLook& look : kTabs) {
        GameObject& tabObject = AddNode(row, look.name, Sized(230, 170));
        auto& tab = tabObject.Add<BottomMenuTab>();
        Image& face = AddRound(tabObject, Stretch(), kWhite, 30);
        face.gradient = theme::kSlate;
        face.takesTouches = true;
        tab.button = &MakeButton(face);
        tab.buttonImage = &face;
        tab.defaultGradient = theme::kSlate;
        tab.selectedGradient = theme::kBlue;
        tab.buttonIcon = &AddIcon(face, look.icon, Top({0, -12}, {100, 100}));
        tab.lockIconObject = AddIcon(face, "icons/lock", Top({0, -16}, {86, 86})).object;
        tab.nameLabel = &AddLabel(face, look.caption, BottomStrip(10, 48, 8), theme::kSmallText);
        tab.buttonName = look.caption;
        tab.notImplemented = true;
        const Badge badge = AddBadge(face, "1");
        tab.notificationObject = &badge.object;
        tab.notificationLabel = &badge.label;
        bar.tabs.emplace_back(&tab);
    }

    const ButtonParts back =
        AddIconButton(canvases.menuArea, "BackButton", "icons/back", TopLeft({30, -190}, {120, 120}), theme::kRed);
    bar.backButton = &back.button;
}

}  // namespace

void BuildMenuScreens(UiService& ui, const ScreenCanvases& canvases) {
    BuildTopBar(ui, canvases);
    BuildMainMenu(ui, canvases);
    BuildBottomBar(ui, canvases);
}

}  // namespace content
