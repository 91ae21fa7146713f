// The result window: the title, the element that the level brings closer, the money and the rewards,
// the offer to double them, and the continue button that arms a moment later.
#include "content/screens/element_view.h"
#include "content/screens/screen_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/screens/drop_item_card.h"
#include "game/core/sound/sounds.h"
#include "game/rewards/drop_item_card_setup.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/ui/cameras/item_camera_renderer.h"
#include "game/ui/result/level_complete_screen.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

constexpr Vec2 kWindowSize{940, 1540};
constexpr Vec2 kCardSize{210, 250};
constexpr float kShapeCell = 24;
constexpr float kShapeGap = 5;
constexpr int kDoublingGems = 10;

// The card waits shrunk to nothing and pops, with a sound, when revealed.
void AddCardFace(DropItemCard& card, GameObject& root) {
    GameObject& body = AddNode(root, "Body");
    card.iconBackground = &AddCard(body, Stretch(), theme::kSteel);
    card.fullIcon = &AddIcon(body, "icons/money", Stretch(22, 50, 22, 18));
    card.halfIcon = &AddIcon(body, "icons/money", Stretch(50, 80, 50, 40));
    card.countBackground = &AddRound(body, BottomStrip(10, 62, 14), theme::kDim, 24);
    card.countText = &AddLabel(body, "+0", BottomStrip(10, 62, 18), theme::kBodyText);
    card.newHint = AddRibbon(body, "NEW", TopRight({24, 22}, {120, 56}), theme::kRed).image.object;
    card.newHint->SetActive(false);
    // A perk's shape on the board, in the corner where a count would be; the cell is its main tile.
    GameObject& map = AddNode(body, "ShapeMap", BottomRight({-52, 50}, {0, 0}));
    card.mapItemTemplate = &UiRect::Of(*AddRound(map, Sized(kShapeCell, kShapeCell), kWhite, 6).object);
    card.mapItemSize = kShapeCell;
    card.mapItemSpacing = kShapeGap;
    card.cardAnimation = &root.Add<ClipPlayer>();
    card.cardAnimationShow.Pop(body, 0, 0.35f);
    card.cardAnimationHide.Scale(body, Curve::Linear({{0, 0}}));
    card.itemCardShowSFX = Sounds::Get("card_show");
}

}  // namespace

Template<DropItemCardSetup> RewardCardTemplate() {
    return {"RewardCard", [](GameObject& root) {
                Put(root, Sized(kCardSize.x, kCardSize.y));
                auto& setup = root.Add<DropItemCardSetup>();
                auto& card = root.Add<DropItemCard>();
                AddCardFace(card, root);
                setup.dropItemCard = &card;
            }};
}

void BuildResultScreen(UiService& ui, const ScreenCanvases& canvases) {
    const Popup popup = AddPopup(canvases.result, "LevelComplete", "", kWindowSize, theme::kGold);
    auto& screen = popup.root.Add<LevelCompleteScreen>();
    ui.levelCompleteScreen = &screen;
    GameObject& window = popup.window;
    popup.title.object->Parent()->SetActive(false);  // the result is the title

    screen.resultDisplay = &AddLabel(window, "LEVEL 1\nCOMPLETED", TopStrip(40, 230, 60), theme::kTitleText);
    screen.resultDisplay->wrap = true;
    AddRays(window, Top({0, -250}, {900, 900}), theme::kGoldText.WithAlpha(0.35f)).object->SetActive(true);

    // The element: its model over a bar that fills.
    GameObject& element = AddNode(window, "ElementProgression", TopStrip(280, 330, 70));
    screen.elementProgressionRoot = &element;
    GameObject& punch = AddNode(element, "Icon", Top({0, 0}, {220, 220}));
    screen.itemOpenedScaleUpRoot = &punch;
    AddRound(punch, Stretch(), theme::kDeep, 110);
    screen.itemCameraRenderer = &AddElementView(AddNode(punch, "Element", Stretch(20)));
    GameObject& opened = AddNode(element, "Unlocked", Top({0, -150}, {500, 80}));
    screen.itemOpenedRoot = &AlphaGroup::Of(opened);
    AddRibbon(opened, "UNLOCKED!", Stretch(), theme::kGreen);
    screen.itemOpenedVFX = AddSparkles(punch, Stretch()).object;
    screen.itemOpenedPunchCurve = Curve::Linear({{0, 1}, {0.5f, 1.25f}, {1, 1}});
    screen.itemOpenedPunchAmount = 1;
    const Bar bar = AddBar(element, BottomStrip(0, 70, 40), theme::kGreen);
    screen.elementProgressionImage = &bar.fill;
    screen.elementProgressionLabel = &AddLabel(bar.object, "0%", Stretch(), theme::kBodyText);

    // The prizes between the element and the buttons: the money and the rewards in a row, then the
    // lootbox. The column keeps to what shows, centred in the room between the bar and the buttons, a
    // little low so that it clears the slots that stand over the bar while a lootbox waits for room.
    StackLayout& prizes = AddColumn(window, "Prizes", Center({0, -125}, {860, 0}), 30);
    prizes.fitHeight = true;
    StackLayout& cards = AddRow(prizes, "Rewards", Sized(860, kCardSize.y), 24);
    screen.dropItemCardsParent = cards.object;
    GameObject& money = AddNode(cards, "MoneyCard", Sized(kCardSize.x, kCardSize.y));
    auto& moneyCard = money.Add<DropItemCard>();
    AddCardFace(moneyCard, money);
    moneyCard.iconBackground->color = Color::Hex(0x3f8f3a);
    moneyCard.halfIcon->object->SetActive(false);
    screen.moneyCard = &moneyCard;
    screen.dropItemCardPrefab = RewardCardTemplate();

    GameObject& lootbox = AddNode(prizes, "Lootbox", Sized(760, 190));
    AddRound(lootbox, Stretch(), theme::kDeep, 40);
    screen.lootboxColoredImage = &AddIcon(lootbox, "icons/chest", Left({24, 0}, {150, 150}));
    // The name alone sits in the middle; with every slot taken the choices come under it.
    StackLayout& details = AddColumn(lootbox, "Details", Stretch(196, 10, 24, 10), 6);
    details.alignment = Vec2(0.5f);
    screen.lootboxTitle = &AddLabel(details, "LOOTBOX", Sized(540, 64), theme::kButtonText, theme::kGoldText);
    lootbox.SetActive(false);
    screen.lootboxObjects.emplace_back(&lootbox);
    screen.lootboxContinueClip.Pop(lootbox, 0);

    // With every slot taken: give one up for this lootbox, or open this one now for a video. They come
    // with the lootbox's own step.
    GameObject& choices = AddNode(details, "ReplaceChoices", Sized(540, 96));
    choices.SetActive(false);
    screen.lootboxReplaceInfo.emplace_back(&choices);
    StackLayout& row = AddRow(choices, "Buttons", Stretch(), 20);
    row.shareLength = row.stretchAcross = true;
    const ButtonParts replace = AddButton(row, "ReplaceSlotButton", "REPLACE", Sized(240, 96), theme::kBlue);
    replace.label.fontSize = theme::kBodyText;
    screen.replaceSlotButton = &replace.button;
    const ButtonParts openNow = AddVideoButton(row, "OpenNowButton", "OPEN", Sized(240, 96));
    openNow.label.fontSize = theme::kBodyText;
    screen.openNowRVButton = &openNow.button;
    row.object->SetActive(false);
    screen.lootboxContinueClip.Active(*row.object, 0);

    // Twice the rewards, for a video or for gems.
    StackLayout& doubling = AddRow(window, "Doubling", Bottom({0, 230}, {760, 150}), 24);
    const ButtonParts doubled = AddVideoButton(doubling, "DoubleRewardButton", "CLAIM x2", Sized(440, 150));
    screen.doubleRewardButton = &doubled.button;
    screen.skipRvButton = &AddGemsButton(doubling, "DoubleForGemsButton", "x2", Sized(296, 150), kDoublingGems);
    const ButtonParts next = AddButton(window, "ContinueButton", "CONTINUE", Bottom({0, 70}, {560, 150}));
    screen.continueButton = &next.button;
    screen.continueButtonText = &next.label;
    screen.continueButtonGroup = &AlphaGroup::Of(next.object);
    screen.windowAnimation = &popup.animation;

    // The window pops, then the bar fills, the money and the cards come, and the button arms.
    UiClip& finished = screen.levelFinishedAnimationClip;
    finished = popup.animation.clip;
    finished.Active(*row.object, 1e9f, 1e9f)
        .Pop(*screen.resultDisplay->object, 0.25f)
        .Mark(0.55f, "AnimateElementProgression")
        .Mark(0.8f, "AnimateMoneyReward")
        .Mark(0.9f, "ShowContinueButton");
    UiClip& bonus = screen.bonusLevelFinishedAnimationClip;
    bonus = popup.animation.clip;
    bonus.Active(*row.object, 1e9f, 1e9f)
        .Pop(*screen.resultDisplay->object, 0.25f)
        .Mark(0.6f, "AnimateMoneyReward")
        .Mark(0.7f, "ShowContinueButton");
    popup.animation.playOnEnable = false;
    popup.root.SetActive(false);
}

}  // namespace content
