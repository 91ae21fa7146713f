// Offline earnings, the skins tab and the shop tab.
#include "content/characters/looks.h"
#include "content/rewards/reward_parts.h"
#include "engine/base/per_run.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/models.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/rewards/offline/offline_earnings.h"
#include "game/rewards/shop/shop_screen.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/rewards/skins/skins.h"
#include "game/rewards/skins/skins_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/screens/ui_helper_service.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

// Finds a tab of the bottom bar by its object's name and skips empty entries. The bar has to be
// filled before BuildSkins and BuildShop call this.
BottomMenuTab& Tab(UiService& ui, std::string_view name) {
    for (BottomMenuTab* tab : ui.bottomMenuScreen->tabs)
        if (tab && tab->object->name == name) return *tab;
    // A wrong name stops the build here, so the callers can use the reference without a check.
    throw std::out_of_range(fmt::format("The bottom bar has no tab {}", name));
}

// Makes a button that pays gems in place of watching a video. The one price goes both to the
// component and to the label, so what is shown at the start is what is set as the default charge.
SkipRvButton& AddSkipButton(Node parent, std::string name, const Place& place, int price) {
    const ButtonParts parts = AddButton(parent, std::move(name), "", place, theme::kViolet);
    auto& skip = parts.object.Add<SkipRvButton>();
    skip.button = &parts.button;
    skip.defaultPrice = price;
    skip.currencyArchetype = ItemsDatabase::Get().Find("Gems");
    AddLabel(parts.face, "x2", Left({24, 8}, {90, 80}), theme::kButtonText, theme::kGoldText);
    AddPrice(parts.face, price, true, Right({-20, 8}, {200, 70}), theme::kBodyText);
    return skip;
}

}  // namespace

// The popup's screen is a plain ScreenBase with no logic of its own here. The labels and buttons
// go to the OfflineEarnings service instead, which is also given the screen as its menu.
void BuildOfflineEarnings(GameplayScene& gameplay, const RewardCanvases& canvases) {
    auto& earnings = gameplay.AddService<OfflineEarnings>("OfflineEarnings");

    const ButtonParts open = AddButton(canvases.menu, "OfflineEarningsButton", "",
                                       TopRight({-30, -(theme::kTopBarHeight + 300)}, {240, 200}), theme::kGold);
    AddIcon(open.face, "icons/away", Top({0, -6}, {110, 110}));
    earnings.buttonAmountText = &AddLabel(open.face, "0", BottomStrip(14, 60, 10), theme::kBodyText);
    Pulse(open.object, 0.05f, 1.4f);
    earnings.openPopupButton = &open.button;

    const Popup popup = AddPopup(canvases.popups, "OfflineEarningsPopup", "WELCOME BACK!", {880, 1080}, theme::kGold);
    auto& screen = popup.root.Add<ScreenBase>();
    earnings.menu = &screen;
    AddParagraph(popup.window, "While you were away, your hero earned", TopStrip(140, 110, 60), theme::kBodyText);
    GameObject& pile = AddNode(popup.window, "Earned", TopStrip(260, 260, 120));
    AddRays(pile, Center({-150, 0}, {420, 420}), theme::kGoldText.WithAlpha(0.4f));
    AddIcon(pile, "icons/money", Center({-150, 0}, {220, 220}));
    // Aligned left so that a long amount grows away from the icon. The label's box starts at 190 -
    // 190 = 0, and the icon ends at -150 + 110 = -40.
    earnings.amountLabel = &AddLabel(pile, "0", Center({190, 0}, {380, 150}), 110, theme::kGoldText, TextAlign::Left);

    // The three ways to claim are stacked from the bottom with gaps of 30: the plain claim from 70
    // to 210, the gems from 240 to 390, the video from 420 to 580.
    const ButtonParts twice =
        AddVideoButton(popup.window, "OfflineDoubleButton", "CLAIM x2", Bottom({0, 420}, {620, 160}));
    earnings.doubleButton = &twice.button;
    earnings.skipRvButton = &AddSkipButton(popup.window, "OfflineGemsButton", Bottom({0, 240}, {620, 150}), 10);
    const ButtonParts once =
        AddButton(popup.window, "OfflineClaimButton", "CLAIM", Bottom({0, 70}, {440, 140}), theme::kGreen);
    earnings.claimButton = &once.button;
    popup.root.SetActive(false);
}

namespace {

struct SkinLook {
    int id;
    int videos;  // to watch for it; 0 is always there
    const char* name;
    const char* model;
};

// The free look must come first, because BuildSkins takes the first skin as the default. It should
// also stay the only one with 0 videos: a free look uses the hero's own Look child, which is
// renamed once taken, so a second free row would not find it. Ids should be unique, as each goes
// into its skin's asset.
constexpr SkinLook kLooks[] = {
    {11, 0, "Adventurer", "hero"},    {12, 1, "Knight", "hero_knight"}, {13, 2, "Ninja", "hero_ninja"},
    {14, 2, "Viking", "hero_viking"}, {15, 3, "Wizard", "hero_wizard"}, {16, 4, "Astronaut", "hero_astronaut"},
};

}  // namespace

// Walks the same table as BuildSkins, so a look added there is asked for here as well. The
// returned models are dropped; the call is made only to have them fetched early.
void BakeHeroLooks() {
    for (const SkinLook& look : kLooks) Models::Get(look.model);
}

void BuildSkins(GameplayScene& gameplay, UiService& ui, const RewardCanvases& canvases) {
    // Each asset sits behind its own pointer, so its address holds while the vector grows; the
    // Skin components keep that address. Clearing destroys the assets of an earlier build, so
    // skins from that build must no longer be in use.
    auto& assets = PerRun<std::vector<std::unique_ptr<SkinObject>>>();
    assets.clear();

    GameObject& hero = *Ref(gameplay.hero);
    CharacterRig rig;
    rig.root = &hero;
    GameObject& skinsRoot = gameplay.services.AddChild("Skins");
    auto& manager = skinsRoot.Add<SkinsManager>();
    for (const SkinLook& look : kLooks) {
        auto& asset = *assets.emplace_back(std::make_unique<SkinObject>());
        asset.id = look.id;
        asset.name = look.name;
        asset.skinIcon = Sprite(std::string("model:") + look.model);
        asset.alwaysAvailable = look.videos == 0;
        GameObject& holder = skinsRoot.AddChild(look.name);
        auto& skin = holder.Add<Skin>();
        skin.skinObject = &asset;
        // The free look is the model the hero already wears; the others are added to the same hero
        // through the rig.
        GameObject* worn = look.videos == 0 ? hero.FindChild("Look") : &AddLook(rig, look.model);
        // The hero may have no Look child. The free skin is then still registered, but with no
        // object to switch.
        if (worn) {
            worn->name = std::string("Look_") + look.name;
            skin.skinObjects.emplace_back(worn);
            // Looks to be unlocked start hidden, so that the hero does not wear several at once.
            if (look.videos > 0) worn->SetActive(false);
        }
        // Only locked looks get a video counter, on the same object as their Skin: the Knight
        // needs 1, the Astronaut 4. The Adventurer has none and is marked as always available.
        if (look.videos > 0) holder.Add<SkinOpenRV>().targetRVCount = look.videos;
        manager.skins.emplace_back(&skin);
    }
    // Needs the loop to have run: front() on an empty list is undefined, so the table must keep at
    // least one row.
    manager.defaultSkin = manager.skins.front();

    GameObject& root = AddNode(canvases.menu, "SkinsScreen");
    auto& screen = root.Add<SkinsScreen>();
    screen.skinsManager = &manager;
    // Face on and close, the hero stands in the room above the cards, so that each look can be seen.
    auto& camera = skinsRoot.AddChild("SkinsVirtualCamera").Add<VirtualCamera>();
    camera.follow = &hero;
    camera.followOffset = {7.5f, 1.2f, 0};
    camera.lookAt = &hero;
    // Aiming 0.6 below the hero's tracked point moves the hero up in the picture, clear of the
    // panel that covers the lower part.
    camera.trackedObjectOffset = {0, -0.6f, 0};
    camera.blendTime = 0.5f;
    screen.screenCam = &camera;
    GameObject& panel = AddNode(root, "Panel", BottomStrip(theme::kBottomBarHeight + 10, 820, 20));
    AddPanel(panel, Stretch());
    AddRibbon(panel, "SKINS", TopStrip(-40, 110, 300), theme::kBlue);
    // Two rows of cards take 2 * 320 + 24 = 664 of the 820 - 100 - 30 = 690 inside the panel.
    // Three cards across need 948, so six looks fill it; a third row would need 1008.
    GridLayout& grid = AddGrid(panel, "Cards", Stretch(40, 30, 40, 100), {300, 320}, {24, 24});
    screen.cardsParent = grid.object;
    screen.skinCardTemplate = {"SkinCard", [](GameObject& card) {
                                   Put(card, Sized(300, 320));
                                   auto& skinCard = card.Add<SkinCard>();
                                   Image& face = AddCard(card, Stretch(), theme::kSteel);
                                   face.takesTouches = true;
                                   skinCard.button = &MakeButton(face);
                                   skinCard.selection =
                                       AddImage(card, "ui/frame", Stretch(-10), theme::kGreenText).object;
                                   // The lock hangs under this background, so switching the one
                                   // hides both.
                                   skinCard.lockedBackground = AddRound(face, Stretch(8), theme::kDeep, 28).object;
                                   AddIcon(*skinCard.lockedBackground, "icons/lock", TopRight({-34, -34}, {52, 52}));
                                   skinCard.lockedIconColor = Color::Hex(0x6f7fc0);
                                   skinCard.iconImage = &AddImage(face, "model:hero", Stretch(20, 60, 20, 10));
                                   GameObject& info = AddNode(face, "Info", BottomStrip(12, 64, 16));
                                   skinCard.infoTextBackground = AddRound(info, Stretch(), theme::kDim, 30).object;
                                   skinCard.rvIcon = AddIcon(info, "icons/video", Left({6, 0}, {64, 64})).object;
                                   skinCard.infoText = &AddLabel(info, "0 / 1", Stretch(70, 0, 16, 0), theme::kBodyText,
                                                                 kWhite, TextAlign::Right);
                               }};
    root.SetActive(false);

    // The tab is wired last, once the screen is complete. Clearing notImplemented goes together
    // with setting the screen.
    BottomMenuTab& tab = Tab(ui, "SkinsTab");
    tab.screen = &screen;
    tab.notImplemented = false;
}

// Builds the shop as a popup that scrolls: three sections in one column, with the exchanges of
// gems for cash in two of them. At the end it connects the popup to the bottom bar's tab and to
// the helper that other screens share.
void BuildShop(GameplayScene& gameplay, UiService& ui, const RewardCanvases& canvases) {
    const Popup popup = AddPopup(canvases.shop, "ShopScreen", "SHOP", {960, 1500}, theme::kViolet);
    auto& screen = popup.root.Add<ShopScreen>();
    const ButtonParts close = AddCloseButton(popup.window, "ShopCloseButton");
    ScrollView& scroll = AddScrollView(popup.window, "ShopScroll", Stretch(30, 30, 30, 130));
    // The sections and their gaps take 330 + 330 + 460 + 2 * 30 = 1180 of these 1400. The height
    // is fixed, so it has to be raised when new sections go beyond it.
    StackLayout& items = AddColumn(*scroll.content, "Items", TopStrip(0, 1400), 30);
    screen.itemsRoot = items.object;

    auto& helper = gameplay.Find<UiHelperService>();
    // Adds a titled block and records its rectangle under its shop position, so that the helper
    // can tell where each section lies. The blocks stand in the order of the calls.
    const auto section = [&](ShopPosition position, const char* title, float height) -> GameObject& {
        GameObject& block = AddNode(items, title, Sized(880, height));
        AddRibbon(block, title, TopStrip(0, 96, 200), position == ShopPosition::GEMS ? theme::kViolet : theme::kGold);
        helper.objectsBindings.push_back({position, &UiRect::Of(block)});
        return block;
    };

    struct Exchange {
        int price;
        float factor;  // of the next health and attack upgrades' prices together
    };
    const auto* progression = gameplay.Find<LevelGeneratorService>().playerUpgradeGenerator;
    // Builds one exchange row in whichever parent it is given. The price is part of the object
    // names, so two deals at one price would get the same names. The purchase keeps the
    // progression, from which the cash is worked out with the factor.
    const auto addExchange = [&](Node parent, const Exchange& deal) {
        GameObject& row = AddNode(parent, fmt::format("Exchange{}", deal.price), Sized(880, 160));
        AddRound(row, Stretch(), theme::kNavy, 36);
        AddIcon(row, "icons/money", Left({20, 0}, {120, 120}));
        auto& purchase = row.Add<PremiumCashPurchase>();
        purchase.price = deal.price;
        purchase.RewardFactor = deal.factor;
        purchase.priceArchetype = ItemsDatabase::Get().Find("Gems");
        purchase.playerCharacteristicsProgression = progression;
        purchase.rewardAmountLabel =
            &AddLabel(row, "0", Left({160, 0}, {300, 100}), theme::kButtonText, theme::kGoldText, TextAlign::Left);
        const ButtonParts buy = AddButton(row, fmt::format("ExchangeButton{}", deal.price), "",
                                          Right({-16, 0}, {300, 130}), theme::kViolet);
        purchase.button = &buy.button;
        purchase.priceLabel = &AddPrice(buy.face, deal.price, true, Stretch(20, 10, 20, 10), theme::kButtonText);
        return &row;
    };

    // The deal that pays the most cash for each gem leads the shop, so that its first section sells.
    GameObject& top = section(ShopPosition::TOP, "BEST DEAL", 330);
    AddLabel(top, "THE MOST CASH FOR EACH GEM", TopStrip(100, 50, 20), theme::kSmallText, theme::kSoftText);
    // Per gem this pays 1.5 / 80 = 0.01875, against 0.75 / 45 = 0.0167 and 0.3 / 20 = 0.015 below,
    // so the caption holds; check it again when a price or factor changes. The row is placed anew
    // because this section, unlike the cash one, has no column to arrange it.
    Put(*addExchange(top, {80, 1.5f}), Bottom({0, 0}, {880, 160}));

    GameObject& gems = section(ShopPosition::GEMS, "GEMS", 330);
    AddRound(gems, Stretch(0, 0, 0, 110), theme::kDeep, 36);
    AddIcon(gems, "icons/gem", Left({30, -50}, {170, 170}));
    AddParagraph(
        gems, "Gems come from lootboxes and from level rewards. Spend them to skip videos and open lootboxes at once.",
        Stretch(220, 20, 30, 120), theme::kSmallText, theme::kSoftText);

    // Under the ribbon 460 - 110 = 350 is left, and two rows with their gap take 2 * 160 + 20 =
    // 340. A third deal needs 180 more height.
    GameObject& cash = section(ShopPosition::CASH, "CASH", 460);
    StackLayout& offers = AddColumn(cash, "Exchanges", Stretch(0, 0, 0, 110), 20);
    for (const Exchange& deal : {Exchange{20, 0.3f}, Exchange{45, 0.75f}}) addExchange(offers, deal);
    screen.noItemsRoot =
        AddLabel(popup.window, "NOTHING FOR SALE", Stretch(), theme::kButtonText, theme::kSoftText).object;
    popup.root.SetActive(false);

    // The scroll view goes to the same helper that holds the section rectangles, so it has both
    // the targets and the view to move.
    helper.ShopScrollRect = &scroll;
    BottomMenuTab& tab = Tab(ui, "ShopTab");
    tab.screen = &screen;
    // Unlike the skins tab, this one opens a popup, so the tab is also given the popup's close
    // button.
    tab.isPopup = true;
    tab.closeButton = &close.button;
    tab.notImplemented = false;
    auto& tabs = gameplay.AddService<OpenShopMessageHandler>("OpenShopMessageHandler");
    // The handler is given the tab's own button, so a request to open the shop can take the same
    // way as a tap on the bar.
    tabs.shopTab = tab.button;
}

}  // namespace content
