// The lootboxes: the service and its kinds, the row of slots in the menu, the slot popup, the replace
// popup, and the opening.
#include "content/rewards/lootbox_files.h"
#include "content/rewards/reward_parts.h"
#include "content/screens/screen_parts.h"
#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_rect.h"
#include "game/core/screens/drop_item_card.h"
#include "game/core/sound/sounds.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/levels/processing/level_processing_service.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/rewards/drop_item_card_setup.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_open_screen.h"
#include "game/rewards/lootboxes/lootbox_popups.h"
#include "game/rewards/lootboxes/lootbox_slot.h"
#include "game/rewards/lootboxes/lootbox_slot_add_animation.h"
#include "game/rewards/lootboxes/lootbox_world.h"
#include "game/ui/displays/inventory_item_information_ui.h"
#include "game/ui/menu/main_menu_screen.h"
#include "game/ui/menu/main_tabs.h"
#include "game/ui/result/level_complete_screen.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

// With the default three slots and the row's gap of 30, the cards take 3 * 300 + 2 * 30 = 960 of
// the 1000 that BuildSlotsPanel gives the row. A fourth slot would need 1290, so a higher slot
// count also calls for a smaller card or a wider row.
constexpr Vec2 kSlotSize{300, 300};
constexpr UiGradient kClosedBar{Color::Hex(0x5cc8ff), Color::Hex(0x2a7df0)};
constexpr UiGradient kTimerBar{Color::Hex(0xffb347), Color::Hex(0xe8731f)};
constexpr UiGradient kReadyBar{Color::Hex(0x8cf04a), Color::Hex(0x2fbf3a)};

// Builds the model side first, because the later builders keep pointers to the service returned
// here. The level generator and the level processing service must already be in the scene: both
// are looked up here, and both are given the same lootbox service.
LootboxDataService& AddService(GameplayScene& gameplay, const LootboxFiles& files) {
    auto& generator = gameplay.Find<LevelGeneratorService>();
    auto& world = PerRun<GameLootboxWorld>();
    // The world outlives this call, since the service keeps its address. It is emptied before it
    // is filled so that no pointer from an earlier build stays in a field that is not set below.
    world = {};
    world.database = &ItemsDatabase::Get();
    world.levelGenerator = &generator;
    world.progression = generator.playerUpgradeGenerator;
    world.elementArchetype = ItemsDatabase::Get().Find("ElementProgress");
    world.perkArchetype = ItemsDatabase::Get().Find("Perks");
    world.skills = Skills::All();

    GameObject& holder = gameplay.services.AddChild("Lootboxes");
    auto& open = holder.Add<LootboxOpenService>();
    auto& service = holder.Add<LootboxDataService>();
    // BuildSlotsPanel gets this same number and makes views with the indexes 0 to slots - 1, so
    // the service and the row have to agree on it.
    service.slotsCount = files.slots;
    service.lootboxes = files.types;
    service.gemArchetype = ItemsDatabase::Get().Find("Gems");
    service.lootboxBoostSeconds = files.boostSeconds;
    service.lootboxBoostCooldown = files.boostCooldown;
    service.lootboxOpenClip = Sounds::Get("lootbox_tap");
    service.world = &world;
    service.lootboxOpenService = &open;

    // From here on a generated level can refer to lootboxes; the processing service gets the same
    // pointer after the gem rewards.
    generator.lootboxDataService = &service;
    generator.firstLootboxID = files.firstLootbox;
    // Each entry becomes a reward of its own: a level and a list that holds one stack of gems. An
    // entry of level 4 and 15 gems gives {4, {15 gems}}. Two entries for one level stay two
    // rewards, as nothing here merges them. The gem archetype has to be set on the service before
    // this loop.
    for (const LootboxFiles::GemReward& reward : files.gemRewards)
        generator.extraRewards.push_back(
            {reward.level, {std::make_shared<InventoryItem>(service.gemArchetype, reward.gems)}});
    gameplay.Find<LevelProcessingService>().lootboxDataService = &service;
    return service;
}

// Out of the middle of the screen, a hop up, then down into the slot.
void AddFlight(LootboxSlot& slot, GameObject& face, UiRect& start) {
    // Runs last in AddSlot, because it dereferences the slot's icon. The start rectangle is shared
    // by the whole row, while the end rectangle belongs to this slot.
    auto& flight = slot.object->Add<LootboxSlotAddAnimation>();
    flight.fitStart = &start;
    // An empty node marks the end, since the icon itself is what moves. It repeats the place that
    // AddSlot gives the icon, so a change to one must be made to the other, or the lootbox lands
    // off its resting place.
    flight.fitEnd = &UiRect::Of(AddNode(face, "LootboxRest", Top({0, -20}, {210, 210})));
    flight.lootbox = &UiRect::Of(*slot.lootboxIcon->object);
    flight.animationDuration = 1.1f;
    // The dip to -0.3 is the hop, away from the target: at 0.35 of 1.1 seconds, so about 0.39
    // seconds in, the height is furthest from the slot. Both curves end at 1, which is the end
    // rectangle.
    flight.heigthCurve = Curve{{0, 0}, {0.35f, -0.3f}, {1, 1}};
    flight.posCurve = Curve{{0, 0}, {1, 1}};
}

// Builds one slot's whole view and hands its parts to the LootboxSlot component. The index goes
// into the object's name as well, and the arrival handler in BuildSlotsPanel finds the slot by
// that name, so the two spellings must stay the same.
void AddSlot(Node row, LootboxDataService& service, int index, UiRect& flightStart) {
    GameObject& object = AddNode(row, "LootboxSlot" + std::to_string(index), Sized(kSlotSize.x, kSlotSize.y));
    auto& slot = object.Add<LootboxSlot>();
    slot.index = index;
    slot.service = &service;
    Image& face = AddCard(object, Stretch(), theme::kNavy);
    face.takesTouches = true;
    slot.button = &MakeButton(face);

    // Everything shown for a free slot hangs under this one node, so that the slot can switch it
    // as a whole.
    GameObject& empty = AddNode(face, "Empty");
    AddRound(empty, Stretch(26), theme::kDeep, 40);
    AddIcon(empty, "icons/chest", Stretch(90, 110, 90, 60)).color = theme::kSteel;
    AddLabel(empty, "EMPTY", BottomStrip(40, 50), theme::kSmallText, theme::kSoftText);
    slot.emptyRoot = &empty;

    slot.backgroundImage = AddRays(face, Center({0, 30}, {420, 420}), theme::kGoldText.WithAlpha(0.5f)).object;
    // The wooden lootbox is only the picture to start with; the slot holds the image so that it
    // can show another kind.
    slot.lootboxIcon = &AddImage(face, "model:lootbox_wood", Top({0, -20}, {210, 210}));
    slot.blink = AddSparkles(face, Center({0, 40}, {10, 10})).object;
    UiParticles& sparkles = *slot.blink->Get<UiParticles>();
    // These sparkles run on as long as their object is active, and so are few. The burst in
    // BuildOpening has 26 and is not set to loop.
    sparkles.loop = true;
    sparkles.count = 6;
    sparkles.speed = 160;
    sparkles.size = 40;

    GameObject& info = AddNode(face, "Info", BottomStrip(14, 70, 14));
    slot.infoImage = &AddRound(info, Stretch(), kWhite, 30);
    // The bar starts in the closed look, with the matching OPEN caption; the three gradients given
    // to the slot below are the ones it can change between.
    slot.infoImage->gradient = kClosedBar;
    slot.infoText = &AddLabel(info, "OPEN", Stretch(8, 4, 8, 4), theme::kSmallText);
    slot.infoRoot = &info;
    slot.infoOpenColor = kClosedBar;
    slot.infoTimerColor = kTimerBar;
    slot.infoReadyColor = kReadyBar;

    // The frame is a child of the slot, not of its face, and reaches 12 past each edge, so it is
    // 324 wide. Two framed neighbours still keep 30 - 24 = 6 between them.
    slot.selection = AddImage(object, "ui/frame", Stretch(-12), theme::kGoldText).object;
    Pulse(*slot.selection, 0.04f, 0.8f);
    AddFlight(slot, *face.object, flightStart);
}

// The menu's two tabs: the upgrades, and the lootboxes in the same place.
GameObject& BuildSlotsPanel(LootboxDataService& service, UiService& ui, int slots) {
    // The main menu screen must be built and set in the UI service by now, with its Upgrades node
    // in place, because the first tab takes that node as its root.
    GameObject& menu = *ui.mainMenuScreen->object;
    // The tab shows and hides this outer place, while the panel inside it is what the result
    // window borrows. Keeping them apart lets the tab's state and the panel's parent change
    // independently. The row ends 330 + 450 = 780 above the bottom bar, just under the tabs at
    // 785.
    GameObject& place = AddNode(menu, "LootboxesRow", Bottom({0, theme::kBottomBarHeight + 330}, {1000, 450}));
    GameObject& panel = AddNode(place, "LootboxSlots", Stretch());
    StackLayout& row = AddRow(panel, "Slots", Stretch(), 30);
    // Hangs under the menu and not under the row, so the flight can begin in the middle of the
    // screen. One node serves each slot.
    UiRect& flightStart = UiRect::Of(AddNode(menu, "LootboxArrival", Center({0, 120}, {420, 420})));
    for (int i = 0; i < slots; ++i) AddSlot(row, service, i, flightStart);

    // Two tabs of 310 and the gap of 20 fill the strip's 640 exactly.
    GameObject& strip = AddNode(menu, "MainTabs", Bottom({0, theme::kBottomBarHeight + 785}, {640, 84}));
    auto& tabs = strip.Add<MainTabs>();
    tabs.selectedColor = theme::kBlue;
    tabs.defaultColor = theme::kSlate;
    StackLayout& buttons = AddRow(strip, "Tabs", Stretch(), 20);
    buttons.shareLength = buttons.stretchAcross = true;
    // Makes the tab's view and also enters it in the MainTabs list, so the order of the calls is
    // the order of the tabs. The root is what the tab stands for; it comes as a pointer because a
    // search by name may find nothing.
    const auto addTab = [&](const char* name, const char* caption, GameObject* root) -> MainTab& {
        GameObject& object = AddNode(buttons, name, Sized(310, 84));
        auto& tab = object.Add<MainTab>();
        Image& face = AddRound(object, Stretch(), kWhite, 30);
        face.gradient = theme::kSlate;
        face.takesTouches = true;
        tab.button = &MakeButton(face);
        tab.buttonImage = &face;
        tab.root = root;
        AddLabel(face, caption, Stretch(10, 6, 10, 6), theme::kBodyText);
        const Badge badge = AddBadge(face, "!");
        tab.notification.emplace_back(&badge.object);
        tabs.tabs.emplace_back(&tab);
        return tab;
    };
    MainTab& upgrades = addTab("UpgradesTab", "UPGRADES", menu.FindChild("Upgrades"));
    // The first tab is painted as selected by hand, to match the lootbox row being switched off
    // below. Changing which tab opens first means changing both.
    upgrades.buttonImage->gradient = theme::kBlue;
    MainTab& lootboxes = addTab("LootboxesTab", "LOOTBOXES", &place);
    place.SetActive(false);
    // A lootbox that came during the level lands in view: the row opens first, so that the slots are
    // awake for the flight.
    service.OnNewSlotArrival.Add(&tabs, [&lootboxes, &row](int slot) {
        // Pressing the button, instead of switching the row on directly, takes the same path as a
        // player's tap, so the tabs hear of the change too.
        lootboxes.button->Click();
        // The search starts at the row, so it finds the slot even while the panel hangs in the
        // result window. An index with no slot, or a slot without a flight, is passed over and
        // only the tab changes.
        if (GameObject* holder = row.object->FindChild("LootboxSlot" + std::to_string(slot)))
            if (auto* flight = holder->Get<LootboxSlotAddAnimation>()) flight->Animate();
    });
    // What the service gets as its slots root is the strip of tabs, not the row of slots.
    service.slotsRoot = &strip;
    return panel;
}

// Fills the root of a LootLine template. Three of these fit across a row of the popup: 3 * 250 + 2
// * 24 = 798 of 940 - 80 = 860. The texts and the icon are placeholders.
void AddLootLine(GameObject& root) {
    Put(root, Sized(250, 200));
    auto& line = root.Add<LootboxInfoElementUI>();
    AddCard(root, Stretch(), theme::kDeep);
    line.icon = &AddIcon(root, "icons/money", Top({0, -10}, {100, 100}));
    line.title = &AddLabel(root, "ITEM", BottomStrip(52, 40, 8), theme::kSmallText, theme::kSoftText);
    line.amount = &AddLabel(root, "0-0", BottomStrip(8, 48, 8), theme::kBodyText);
}

// Builds the popup with each of its states at once and leaves it to the screen component to show
// the parts that fit the slot. It is switched off before it is returned.
LootboxInSlotPopup& BuildSlotPopup(LootboxDataService& service, const RewardCanvases& canvases) {
    const Popup popup = AddPopup(canvases.popups, "LootboxPopup", "LOOTBOX", {940, 1380}, theme::kViolet);
    auto& screen = popup.root.Add<LootboxInSlotPopup>();
    screen.service = &service;
    screen.titleText = &popup.title;
    screen.closeButtons.emplace_back(&AddCloseButton(popup.window, "LootboxPopupClose").button);
    GameObject& picture = AddNode(popup.window, "Picture", Top({0, -115}, {340, 300}));
    AddRays(picture, Center({0, 0}, {560, 560}), Color::Hex(0xd283ff, 0.35f));
    screen.lootboxImage = &AddImage(picture, "model:lootbox_wood", Stretch(20));

    AddLabel(popup.window, "MAY CONTAIN", TopStrip(425, 50), theme::kSmallText, theme::kSoftText);
    // Rows begin at 480 and 700 and are 200 high, so they end at 900. The lower controls begin 380
    // above the bottom edge of a window 1380 high, at 1000 from the top, which leaves 100 free.
    for (int r = 0; r < 2; ++r)
        screen.infoLines.emplace_back(
            AddRow(popup.window, "LootRow" + std::to_string(r), TopStrip(480 + r * 220, 200, 40), 24).object);
    // Only the recipe is stored here; no line exists until the screen makes one from it.
    screen.lootboxInfoElementUITemplate = {"LootLine", AddLootLine};

    screen.fullSizeButtonText =
        &AddLabel(popup.window, "OPENING IN PROGRESS", BottomStrip(320, 60, 40), theme::kBodyText, theme::kGoldText);
    // Sits between the buttons, which end at 50 + 170 = 220, and the progress caption, which
    // begins at 320: the timer takes 232 to 312.
    GameObject& bigTimer = AddNode(popup.window, "BigTimer", BottomStrip(232, 80, 200));
    AddRound(bigTimer, Stretch(), theme::kDeep, 40);
    AddIcon(bigTimer, "icons/clock", Left({16, 0}, {64, 64}));
    screen.bigTimerText = &AddLabel(bigTimer, "0 s.", Stretch(80, 0, 20, 0), theme::kButtonText);
    screen.bigTimerRoot = &bigTimer;

    // The row is 940 - 60 = 880 wide, room for two buttons at once: 410 + 30 + 410 = 850. All
    // three together would need 1290.
    StackLayout& buttons = AddRow(popup.window, "Buttons", BottomStrip(50, 170, 30), 30);
    const ButtonParts start = AddButton(buttons, "StartOpeningButton", "START OPENING", Sized(410, 170));
    start.label.fontSize = theme::kBodyText;
    // The caption is lifted to make room for the opening time on the same face.
    start.label.object->Get<UiRect>()->SetAnchoredPosition({0, 18});
    screen.startOpenButton = &start.button;
    screen.buttonText = &start.label;
    screen.timeText = &AddLabel(start.face, "15 m.", BottomStrip(14, 46), theme::kSmallText, theme::kSoftText);

    const ButtonParts video = AddVideoButton(buttons, "OpenNowVideoButton", "OPEN NOW", Sized(410, 170));
    video.label.fontSize = theme::kBodyText;
    screen.openNowButton = &video.button;
    screen.openNowButtonText = &video.label;
    // While the last boost cools down, the button shows only the wait, over a face of its own.
    GameObject& cooldown = AddNode(video.face, "Cooldown");
    AddRound(cooldown, Stretch(6), theme::kDeep, 36);
    AddIcon(cooldown, "icons/clock", Left({40, 0}, {80, 80}));
    screen.rvButtonTimerText = &AddLabel(cooldown, "30", Stretch(120, 0, 20, 0), theme::kButtonText);
    screen.rvButtonTimerOverlay = &cooldown;

    const ButtonParts gems = AddButton(buttons, "OpenNowGemsButton", "OPEN NOW", Sized(410, 170), theme::kViolet);
    gems.label.fontSize = theme::kBodyText;
    // Lifted a little more than on the start button, as the price strip below is taller than the
    // time text.
    gems.label.object->Get<UiRect>()->SetAnchoredPosition({0, 22});
    screen.openNowGemsButton = &gems.button;
    GameObject& price = AddNode(gems.face, "Price", BottomStrip(12, 52));
    AddIcon(price, "icons/gem", Center({-46, 0}, {56, 56}));
    screen.gemsCostText = &AddLabel(price, "10", Center({20, 0}, {120, 52}), theme::kBodyText);
    popup.root.SetActive(false);
    return screen;
}

// The window's parts are handed to the screen component, which can then change the title, the
// picture's colour and the button's caption for the lootbox in question.
LootboxReplacePopup& BuildReplacePopup(LootboxDataService& service, const RewardCanvases& canvases) {
    const Popup popup = AddPopup(canvases.popups, "LootboxReplacePopup", "REPLACE?", {860, 820}, theme::kRed);
    auto& screen = popup.root.Add<LootboxReplacePopup>();
    screen.service = &service;
    screen.titleText = &popup.title;
    screen.closeButton = &AddCloseButton(popup.window, "LootboxReplaceClose").button;
    screen.coloringLootboxImage = &AddImage(popup.window, "model:lootbox_wood", Top({0, -130}, {260, 260}));
    // The text gets what is left between picture and button: 820 - 400 - 250 = 170. The picture
    // ends at 390 from the top and the button at 220 from the bottom.
    screen.replaceInfoText = &AddParagraph(popup.window, "CHOOSED LOOTBOX WILL BE LOST", Stretch(60, 250, 60, 400),
                                           theme::kButtonText, kWhite);
    const ButtonParts replace =
        AddButton(popup.window, "ReplaceButton", "REPLACE", Bottom({0, 60}, {620, 160}), theme::kGreen);
    replace.label.fontSize = theme::kBodyText;
    screen.replaceButton = &replace.button;
    screen.replaceButtonText = &replace.label;
    return screen;
}

// Lays out both stages of an opening under one root: the chest with its single reveal card, then
// the total with its grid. The root starts switched off, and BuildLootboxes gives the screen to
// the UI service.
LootboxOpenScreen& BuildOpening(LootboxOpenService& service, const RewardCanvases& canvases) {
    GameObject& root = AddNode(canvases.opening, "LootboxOpening");
    auto& screen = root.Add<LootboxOpenScreen>();
    screen.service = &service;
    Image& shade = AddImage(root, "", Stretch(), Color::Hex(0x120a2e, 0.97f));
    shade.gradient = {Color::Hex(0x3a1f7a), Color::Hex(0x0c0822)};
    // The shade covers the whole canvas and takes the touches, so a tap anywhere on it counts for
    // the opening and does not reach the menu behind.
    shade.takesTouches = true;
    screen.openButton = &MakeButton(shade);
    screen.openButton->object->name = "LootboxOpeningTap";
    // With nothing to squash, a press does not shrink the full-screen shade.
    screen.openButton->squashed = nullptr;

    screen.rays = AddRays(root, Center({0, 120}, {1400, 1400}), theme::kGoldText.WithAlpha(0.45f)).object;
    GameObject& chest = AddNode(root, "Chest", Center({0, -200}, {560, 560}));
    screen.chestTransform = &chest;
    // Base and lid are separate pictures so that the lid can move on its own. Another kind of
    // lootbox has to swap both.
    screen.chestBase = &AddImage(chest, "model:lootbox_wood_base", Stretch());
    screen.chestLid = &AddImage(chest, "model:lootbox_wood_lid", Center({0, 150}, {470, 270}));
    screen.burst = &AddSparkles(chest, Center({0, 80}, {10, 10}));
    screen.burst->count = 26;

    GameObject& opening = AddNode(root, "Reveal");
    screen.openingRoot = &opening;
    // One card is made now and kept for the reveals, unlike the cards of the total, which come
    // from the template stored below. At a scale of 1.9 its 210 by 250 shows as 399 by 475.
    DropItemCardSetup& card = RewardCard().Instantiate(&opening);
    Put(*card.object, Center({0, 370}, {210, 250}));
    card.object->SetLocalScale(1.9f);
    screen.dropItemCardSetup = &card;
    screen.itemInformationUI = &AddItemInformation(opening, TopStrip(130, 180, 60));
    // The first text comes from the screen's own field, so the hint is worded in one place.
    screen.tapHintText =
        &AddLabel(opening, screen.tapToOpenText, BottomStrip(330, 70), theme::kBodyText, theme::kSoftText);

    // A child of the root and not of the reveal node, so the counter can show without the card.
    // The radius of 65 is half its side, which makes it a circle.
    GameObject& remaining = AddNode(root, "Remaining", Center({220, -40}, {130, 130}));
    AddRound(remaining, Stretch(), Color::Hex(0xe8323f), 65);
    screen.remainingItemsText = &AddLabel(remaining, "0", Stretch(10), theme::kTitleText);
    screen.remainingItemsRoot = &remaining;

    GameObject& total = AddNode(root, "Total");
    screen.totalRoot = &total;
    AddRibbon(total, "YOU GOT", TopStrip(760, 110, 220), theme::kGold);
    // The cells have the reward card's own size, so here the cards stand unscaled. Four in a line
    // take 4 * 210 + 3 * 30 = 930.
    GridLayout& grid = AddGrid(total, "Cards", Stretch(60, 360, 60, 900), {210, 250}, {30, 30});
    screen.totalCardsParent = grid.object;
    screen.dropItemCardSetupTotalTemplate = RewardCard();
    const ButtonParts collect = AddButton(total, "LootboxCollectButton", "COLLECT", Bottom({0, 240}, {560, 160}));
    screen.continueButton = &collect.button;

    screen.cardWhooshClip = Sounds::Get("card_whoosh");
    screen.chestOpenClip = Sounds::Get("lootbox_open");
    root.SetActive(false);
    return screen;
}

// While a new lootbox waits for room, the result window borrows the menu's slots to choose from. The
// choice comes before the element's progress, so the slots take its place rather than crowd the money
// and the new lootbox below.
void BuildReplaceBlock(UiService& ui, GameObject& panel) {
    // The result screen must already be set in the UI service and have a child named Window.
    LevelCompleteScreen& result = *ui.levelCompleteScreen;
    GameObject& window = *Ref(result.object->FindChild("Window"));
    GameObject& block = AddNode(window, "LootboxReplaceBlock", TopStrip(262, 366, 20));
    AddRound(block, Stretch(), theme::kDeep, 40);
    AddLabel(block, "SLOTS ARE FULL! TAP ONE TO REPLACE", TopStrip(10, 56, 20), theme::kSmallText, theme::kGoldText);
    GameObject& room = AddNode(block, "Slots", Stretch(10, 8, 10, 70));
    // The slots are scaled to fit the room, which is 366 - 8 - 70 = 288 high. A slot's selection
    // frame, 324 high, comes to about 285 at 0.88; at full size it would stick out.
    room.SetLocalScale(0.88f);
    block.SetActive(false);
    result.lootboxReplaceInfo.emplace_back(&block);
    // The screen gets the place to put the slots and the menu's own panel, not a copy, so a tap
    // here reaches the same LootboxSlot components and the same service.
    result.lootboxReplaceRoot = &room;
    result.lootboxesPanel = &panel;
}

}  // namespace

// Entry point for the whole feature. The service comes first because each view points to it, and
// the replace block comes last because it needs the finished panel. The menu and the result screen
// must exist before the call.
void BuildLootboxes(GameplayScene& gameplay, UiService& ui, const RewardCanvases& canvases) {
    // Read before anything is built, so a fault in the data throws while the scene is still
    // untouched by this function.
    const LootboxFiles& files = Lootboxes();
    LootboxDataService& service = AddService(gameplay, files);
    GameObject& panel = BuildSlotsPanel(service, ui, files.slots);
    ui.lootboxInSlotPopup = &BuildSlotPopup(service, canvases);
    BuildReplacePopup(service, canvases);
    ui.lootboxOpenScreen = &BuildOpening(*service.lootboxOpenService, canvases);
    BuildReplaceBlock(ui, panel);
}

}  // namespace content
