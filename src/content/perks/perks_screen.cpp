/*
 * Builds the perks tab on a canvas of its own: pages of tiles with their dots, a sideways list of
 * cards below them and a key counter in the corner. Templates describe the parts that come in
 * varying numbers, and PlayerPerksScreen receives them; the Add functions build the fixed parts
 * and store pointers to them in that same screen. The page and the pieces share one tile size, so
 * a piece's block matches a tile. BuildPerksScreen lays everything out, ties the screen to its tab
 * in the bottom menu and leaves it switched off. UiService must be in the scene beforehand, and
 * LevelGeneratorService too when the menu has a perks tab.
 */
#include "content/perks/perks_screen.h"

#include <string>

#include "content/gameplay_scene.h"
#include "content/theme/widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/core/sound/sounds.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/ui/perk_views.h"
#include "game/perks_skills/perks/ui/perks_field_size_fitter.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/ui/displays/keys_display_screen.h"
#include "game/ui/displays/money_display_screen.h"
#include "game/ui/layout/screen_fitting.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

constexpr PerkPalette kLevelColors{theme::kRarity[0], theme::kRarity[1], theme::kRarity[2], theme::kRarity[3]};
// One rim for each colour of kLevelColors, in the same order; a change to one palette has to be
// matched in the other.
constexpr PerkPalette kLevelRims{Color::Hex(0x5d6684), Color::Hex(0x1d5aa8), Color::Hex(0x6326a3),
                                 Color::Hex(0xa8700c)};
// The first level whose authored reward holds a perk card, or -1 with none.
int FirstPerksLevel(const LevelGeneratorService& generator) {
    // The search stops at the first match in list order, so the answer is the lowest level only
    // while the rewards are listed by rising level.
    for (const LevelGeneratorService::PredefinedRewards& rewards : generator.predefinedRewards)
        for (const std::shared_ptr<InventoryItem>& item : rewards.Rewards)
            if (item->archetype->IsChildOf(generator.perksArchetype)) return rewards.Level;
    // The caller adds 1, so with no perk card in the rewards the tab's unlock level comes out as
    // 0.
    return -1;
}

// The difference of 18 is the gap between neighbouring tiles.
constexpr float kTile = 182, kStep = 200;  // a tile, and the distance from one to the next
constexpr float kListHeight = 470;
// From the top: the keys and the menu's back button, the page, its dots, then the list down to the tabs.
constexpr float kPageTop = 265, kPageSide = 840, kDotsHeight = 96;
// This is the upper edge of the list's dark backing, which starts 6 above the tabs and is
// kListHeight + 20 high. AddList uses the same numbers, so change them together.
constexpr float kListTop = theme::kBottomBarHeight + 6 + kListHeight + 20;
constexpr Color kTileColor = Color::Hex(0x1e2b63);

Template<Image> BlockTemplate() {
    return {"PerkBlock", [](GameObject& root) {
                Put(root, Stretch());
                Image& block = AddRound(root, Stretch(), kWhite, 26);
                // The blocks take the touches, not the piece's root, so a piece answers where its
                // shape lies and not in the empty corners around it.
                block.takesTouches = true;
                block.gradient = {kWhite, Color::Hex(0xc8d2ee)};
            }};
}

Template<Image> OutlineTemplate() {
    return {"PerkOutline", [](GameObject& root) {
                Put(root, Stretch());
                // The corners are rounder than the block's 26 because a rim around a rounded shape
                // needs a wider curve to keep an even width.
                AddRound(root, Stretch(), kWhite, 32);
            }};
}

Template<Image> ShapeCellTemplate() {
    return {"ShapeCell", [](GameObject& root) {
                Put(root, Sized(28, 28));
                AddRound(root, Stretch(), kWhite, 7);
            }};
}

Template<PerkPieceView> PieceTemplate() {
    return {"PerkPiece", [](GameObject& root) {
                // The root is one tile in size whatever the shape; the blocks come from the
                // template below.
                Put(root, Sized(kTile, kTile));
                auto& piece = root.Add<PerkPieceView>();
                piece.blockTemplate = BlockTemplate();
                piece.outlineTemplate = OutlineTemplate();
                piece.colors = kLevelColors;
                piece.outlineColors = kLevelRims;
                piece.icon = &AddIcon(root, "icons/perks", Sized(130, 130));
            }};
}

Template<PerkCardView> CardTemplate() {
    return {"PerkCard", [](GameObject& root) {
                Put(root, Sized(300, 430));
                auto& card = root.Add<PerkCardView>();
                // All that shows: it slides back to its place after a drop the board did not take.
                GameObject& face = AddNode(root, "Face", Stretch());
                card.face = &UiRect::Of(face);
                Image& rim = AddCard(face, Stretch(), kWhite);
                // The rim fills the whole face, so the card can be touched anywhere on it.
                rim.takesTouches = true;
                card.background = &rim;
                // Insets run left, bottom, right, top. On a card 430 high this panel covers 190 to
                // 416 from the top. The icon ends at 186, just above it; the title takes 196 to
                // 250 and the description 252 to 334, which leaves the strip below for the shape.
                AddRound(face, Stretch(14, 14, 14, 190), theme::kDeep, 22);
                card.icon = &AddIcon(face, "icons/perks", Top({0, -16}, {170, 170}));
                card.title = &AddLabel(face, "", TopStrip(196, 54, 20), theme::kSmallText);
                card.description = &AddParagraph(face, "", Stretch(24, 96, 24, 252), 28, kWhite);
                card.miniature = &UiRect::Of(AddNode(face, "Shape", Bottom({0, 52}, {10, 10})));
                card.cellTemplate = ShapeCellTemplate();
                // The cell itself is 28, so a step of 30 leaves a gap of 2 between the cells of
                // the small shape.
                card.cellSize = 30;
                card.colors = kLevelColors;
            }};
}

// A dot for each page, bright on the page in view; a tap turns to its page.
Template<Button> DotTemplate() {
    return {"PageDot", [](GameObject& root) {
                Put(root, Sized(34, 34));
                MakeButton(AddRound(root, Stretch(), kWhite, 17));
            }};
}

Template<> FlyingKeyTemplate() {
    return {"FlyingKey", [](GameObject& root) {
                Put(root, Sized(110, 110));
                AddIcon(root, "icons/key", Stretch());
            }};
}

// A page as wide as the pager's window, its panel of tiles in the middle.
Template<PerkPageView> FieldTemplate() {
    return {"PerksPage", [](GameObject& root) {
                Put(root, Stretch());
                auto& page = root.Add<PerkPageView>();
                Image& panel = AddPanel(root, Sized(kPageSide, kPageSide));
                // The field is 800 wide in a panel of 840, which leaves 20 on each side. The 4
                // here and the 1.5 below are written for a board of four by four, so a change to
                // kFieldColumns or kFieldRows needs a change here as well.
                GameObject& field = AddNode(panel, "PerksField", Center({0, 0}, {kStep * 4, kStep * 4}));
                page.field = &UiRect::Of(field);
                for (int i = 0; i < PlayerPerksDataSystem::kFieldColumns * PlayerPerksDataSystem::kFieldRows; ++i) {
                    const int column = i % PlayerPerksDataSystem::kFieldColumns;
                    const int row = i / PlayerPerksDataSystem::kFieldColumns;
                    // Tiles count from the top left, row by row, with y pointing up. Tile 0 lands
                    // at (-300, 300); tile 5, in column 1 and row 1, lands at (-100, 100).
                    const Vec2 at((column - 1.5f) * kStep, (1.5f - row) * kStep);
                    Image& tile = AddRound(field, Center(at, {kTile, kTile}), kTileColor, 28);
                    tile.object->name = "PerkTile" + std::to_string(i);
                    AddRound(tile, Stretch(10), theme::kDeep, 22);
                    // The tiles, lock overlays and unlock buttons are filled in the same pass, so
                    // one index means the same tile in all three lists. Keep them in step when
                    // adding or skipping a tile.
                    page.tiles.emplace_back(&tile.Frame());
                    const ButtonParts lock =
                        AddIconButton(tile, "PerkLock" + std::to_string(i), "icons/lock", Stretch(6), theme::kSlate);
                    page.lockOverlays.emplace_back(&lock.object);
                    page.unlockButtons.emplace_back(&lock.button);
                }
                // Over a page that opens once the one before is full. It takes the taps meant for its locks.
                GameObject& notYet = AddNode(panel, "PerksPageNotYet", Stretch());
                Image& veil = AddRound(notYet, Stretch(12), theme::kDim, 40);
                veil.takesTouches = true;
                AddIcon(notYet, "icons/lock", Center({0, 80}, {220, 220}));
                AddParagraph(notYet, "OPEN EVERY TILE OF THE PAGE BEFORE", Center({0, -120}, {700, 160}),
                             theme::kBodyText, kWhite);
                // The veil is left switched on here; the page gets hold of it to show or hide it.
                page.notUnlockableRoot = &notYet;
            }};
}

void AddPages(PlayerPerksScreen& screen, GameObject& column) {
    // As wide as the screen, so that a page slides in from its edge.
    screen.scroll = &AddPager(column, "PerksPages", Sized(Canvas::kDesignWidth, kPageSide));
    screen.fieldTemplate = FieldTemplate();
    StackLayout& dots = AddRow(column, "PerksPageDots", Sized(kPageSide, kDotsHeight), 22);
    // Centred, so the dots stay under the middle of the page however many there are.
    dots.alignment = {0.5f, 0.5f};
    screen.paginationParent = &dots.Frame();
    screen.paginationTemplate = DotTemplate();
}

void AddList(PlayerPerksScreen& screen, GameObject& root) {
    // The backing goes in first, so that it lies behind the cards. It reaches 10 past the list
    // above and below and 12 at each side.
    AddRound(root, Bottom({0, theme::kBottomBarHeight + 6}, {1060, kListHeight + 20}), theme::kDeep, 36);
    ScrollView& list = AddScrollView(root, "PerksList", Bottom({0, theme::kBottomBarHeight + 16}, {1036, kListHeight}));
    list.horizontal = true;
    list.vertical = false;
    UiRect& content = *list.content;
    // The content is as high as the viewport and held to its left edge. With the pivot on that
    // edge too, it grows to the right as cards are added, and the first card stays where it is.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetOffsets({0, 0}, {0, 0});
    StackLayout& row = content.object->Add<StackLayout>();
    row.fitWidth = true;
    row.spacing = 18;
    // A card is 430 high, and 18 of padding above and below makes 466, which just fits the list's
    // 470.
    row.padding = {18, 18, 18, 18};
    screen.listViewport = &list;
    screen.listContent = &content;
    // The message stands in the same area as the list, and the screen keeps its object so that it
    // can be switched on and off.
    screen.noPerksMessage = AddParagraph(root, "WIN LEVELS AND OPEN LOOTBOXES TO FIND PERKS",
                                         Bottom({0, theme::kBottomBarHeight + 180}, {900, 160}), theme::kBodyText)
                                .object;
}

void AddKeys(PlayerPerksScreen& screen, GameObject& root) {
    GameObject& pill = AddNode(root, "KeysDisplay", TopRight({-30, -theme::kTopBarHeight - 10}, {250, 96}));
    // A radius of half the pill's height of 96 makes its ends fully round.
    AddRound(pill, Stretch(), theme::kDim, 48);
    // The icon is 8 higher than the pill, so it stands out by 4 above and below. It reaches to
    // about 98 from the left, and the number starts at 100.
    Image& icon = AddIcon(pill, "icons/key", Left({-6, 0}, {104, 104}));
    auto& keys = pill.Add<KeysDisplayScreen>();
    keys.keysLabel = &AddLabel(pill, "0", Stretch(100, 8, 24, 8), theme::kButtonText, kWhite, TextAlign::Left);
    keys.keyArchetype = ItemsDatabase::Get().Find("Keys");
    // The flying key sets out from the counter's own icon.
    keys.keyStart = icon.object;
    keys.keyTemplate = FlyingKeyTemplate();
    keys.useKeyTime = 0.45f;
    // The key covers 85 percent of its way in the first 70 percent of the time, about 0.315 of the
    // 0.45 seconds, and slows down for the rest.
    keys.useKeyCurve = Curve::Linear({{0, 0}, {0.7f, 0.85f}, {1, 1}});
    keys.useKeySFX = Sounds::Get("key");  // the lock turning as the key lands
    screen.keysDisplayScreen = &keys;
}

}  // namespace

void BuildPerksScreen(GameplayScene& gameplay) {
    Canvas& canvas = AddCanvas("PerksCanvas", theme::kTabScreenLayer);
    GameObject& aboveBanner = AddNode(canvas, "AboveBanner");
    // All the screen's parts hang under this one node, so when the banner shifts it they move
    // together. A part added straight to the canvas would stay behind.
    canvas.object->Add<BannerOffseter>().UiContainer = &UiRect::Of(aboveBanner);
    GameObject& root = AddNode(aboveBanner, "PerksScreen");
    auto& screen = root.Add<PlayerPerksScreen>();
    // Below the row of the back button and the keys, which stay clear.
    AddRound(root, Stretch(0, 0, 0, kPageTop - 20), Color::Hex(0x141c44, 0.92f), 0);
    // The page and its arrows share what the list leaves: centred on a tall screen, smaller on a
    // short one or above a banner.
    GameObject& area = AddNode(root, "PerksPageArea", Stretch(0, kListTop, 0, kPageTop));
    StackLayout& pages = AddColumn(area, "PerksPageContent", Stretch(), 4);
    pages.alignment = {0.5f, 0.5f};
    // At full size the page, the gap and the dots need 840 + 4 + 96 = 940 in height. With less
    // room than that the column shrinks as a whole, so the tiles and dots keep their proportions.
    pages.shrinkToFit = true;
    auto& fitter = area.Add<PerksFieldSizeFitter>();
    fitter.referenceRect = &UiRect::Of(area);
    fitter.fieldsContentRect = &pages.Frame();
    AddPages(screen, *pages.object);
    AddList(screen, root);
    AddKeys(screen, root);
    screen.cardTemplate = CardTemplate();
    screen.pieceTemplate = PieceTemplate();
    screen.mergeVFX = AddSparkles(root).object;
    // Added after the pages, the list and the keys, so what is held during a drag is drawn over
    // all of them.
    screen.dragLayer = &UiRect::Of(AddNode(root, "Held"));

    UiService& ui = gameplay.Find<UiService>();
    // The pointer is taken once, so the money display must already be registered with UiService.
    screen.moneyDisplayScreen = ui.moneyDisplayScreen.Get();
    // Without a bottom menu the screen is still built, but no tab opens it.
    if (BottomMenuScreen* bar = ui.bottomMenuScreen.Get()) {
        for (const Ref<BottomMenuTab>& tab : bar->tabs) {
            // The tab is found by its button's name. If that name changes, nothing reports it: the
            // tab just stays without its screen.
            if (tab->buttonName != "PERKS") continue;
            tab->screen = &screen;
            tab->notImplemented = false;
            // It opens on the way back from the level whose reward is the first pair of perks.
            tab->unlockLevel = FirstPerksLevel(gameplay.Find<LevelGeneratorService>()) + 1;
        }
    }
    // Switched off once everything is in place, so the tab stays hidden until it is opened.
    root.SetActive(false);
}

}  // namespace content
