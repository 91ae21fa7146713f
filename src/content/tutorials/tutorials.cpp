#include "content/tutorials/tutorials.h"

#include "content/gameplay_scene.h"
#include "content/theme/widgets.h"
#include "game/core/screens/screen_base.h"
#include "game/levels/bonus/bonus_level_service.h"
#include "game/levels/upgrades/character_characteristic_button.h"
#include "game/ui/menu/main_menu_screen.h"
#include "game/ui/tutorials/tutorial_begin.h"
#include "game/ui/tutorials/tutorial_bonus.h"
#include "game/ui/tutorials/tutorial_hand.h"
#include "game/ui/tutorials/unmask_request_handler.h"

namespace content {

namespace {

constexpr Vec2 kHandSize{150, 150};

// The hand's fingertip is its top left corner: a hand at a point covers what lies below and right of it.
Image& AddHand(Node parent, Vec2 at = {0, 0}) {
    GameObject& holder = AddNode(parent, "Hand", Center(at, {0, 0}));
    Image& hand = AddIcon(holder, "icons/hand", TopLeft({0, 0}, kHandSize));
    hand.object->name = "HandPicture";
    UiRect::Of(*hand.object).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    UiRect::Of(*hand.object)
        .SetOffsets({-kHandSize.x * 0.2f, -kHandSize.y * 0.85f}, {kHandSize.x * 0.8f, kHandSize.y * 0.15f});
    Pulse(*hand.object, 0.08f, 0.8f);
    return hand;
}

// A caption in a dark band, on a screen of its own.
ScreenBase& AddPrompt(Node parent, std::string name, std::string text, const Place& place) {
    GameObject& root = AddNode(parent, std::move(name), Stretch());
    GameObject& band = AddNode(root, "Caption", place);
    AddRound(band, Stretch(), theme::kDeep, 40);
    AddLabel(band, std::move(text), Stretch(24, 8, 24, 8), theme::kButtonText, theme::kGoldText);
    root.SetActive(false);
    return root.Add<ScreenBase>();
}

// A prompt that rides on the control it points at.
ScreenBase& AddPromptOn(const char* controlName, std::string name, std::string text, Vec2 captionAt) {
    GameObject* control = Scenes::FindObject(controlName, Search::IncludeInactive);
    if (!control) throw std::logic_error(std::string("The tutorials have no ") + controlName + " to point at");
    GameObject& root = AddNode(*control, std::move(name), Stretch());
    AddHand(root);
    GameObject& band = AddNode(root, "Caption", Center(captionAt, {560, 120}));
    AddRound(band, Stretch(), theme::kDeep, 40);
    AddLabel(band, std::move(text), Stretch(24, 8, 24, 8), theme::kButtonText, theme::kGoldText);
    root.SetActive(false);
    return root.Add<ScreenBase>();
}

UnmaskRequestHandler& BuildOverlay(GameObject& root) {
    Canvas& canvas = AddCanvas("TutorialCanvas", theme::kTutorialLayer, &root);
    GameObject& overlay = AddNode(canvas, "TutorialOverlay", Stretch());
    auto& cutout = overlay.Add<CutoutOverlay>();
    cutout.color = theme::kDim;
    auto& handler = canvas.object->Add<UnmaskRequestHandler>();
    handler.root = &overlay;
    handler.overlayGroup = &AlphaGroup::Of(overlay);
    handler.unmask = &cutout;
    overlay.SetActive(false);
    return handler;
}

void BuildTutorialBegin(GameplayScene& gameplay, GameObject& root, Canvas& hands) {
    auto& tutorial = root.Add<TutorialBegin>();

    GameObject& merge = AddNode(hands, "FirstMergeHint", Stretch());
    Image& hand = AddHand(merge);
    hand.object->Parent()->name = "MergeHand";
    tutorial.firstMergeHand = hand.object->Parent();
    tutorial.tutorialAnimator = &hand.object->Parent()->Add<TutorialHand>();
    tutorial.firstMergeRoot = &merge;
    GameObject& band = AddNode(merge, "Caption", Bottom({0, 1020}, {860, 120}));
    AddRound(band, Stretch(), theme::kDeep, 40);
    AddLabel(band, "MERGE, THEN DRAG TO THE HERO", Stretch(24, 8, 24, 8), theme::kButtonText, theme::kGoldText);
    tutorial.equipHintTarget = gameplay.hero;

    tutorial.firstAttackTurorial = &AddPromptOn("AttackButton", "FirstAttackPrompt", "TAP TO HIT!", {-180, 240});
    // Above the upgrade cards, which lie between the caption and the button.
    ScreenBase& next = AddPrompt(hands, "FirstContinuePrompt", "NEXT LEVEL!", Bottom({0, 1010}, {560, 120}));
    AddHand(next).object->Parent()->Add<TutorialHand>().followTarget =
        Scenes::FindObject("StartButton", Search::IncludeInactive);
    tutorial.firstContinueTurorial = &next;

    ScreenBase& upgrade =
        AddPrompt(hands, "FirstUpgradePrompt", "MAKE YOUR HERO STRONGER", Center({0, 300}, {860, 120}));
    tutorial.firstUpgradeTurorial = &upgrade;
    tutorial.firstUpgradeHand = AddHand(upgrade).object->Parent();
    if (CharacterCharacteristicButton* first = gameplay.Find<MainMenuScreen>().healthUpgradeButton) {
        tutorial.firstUpgrade = first;
        tutorial.firstUpgradeButton = first->button;
    }
}

void BuildTutorialBonus(GameplayScene& gameplay, GameObject& root) {
    BonusLevelService& service = gameplay.Find<BonusLevelService>();
    auto& tutorial = root.Add<TutorialBonus>();
    tutorial.bonusLevelService = &service;
    // Under the bonus button's own canvas, over the menu.
    Canvas& dim = AddCanvas("BonusTutorialCanvas", theme::kMenuLayer, &root);
    Image& darkening = AddImage(dim, "", Stretch(), Color::Hex(0x0a0e26, 0.45f));
    darkening.object->name = "BonusDarkening";
    tutorial.screenDarkening = darkening.object;
    if (GameObject* button = Scenes::FindObject("BonusLevelButton", Search::IncludeInactive))
        tutorial.tutorialHand = AddHand(*button, {40, -40}).object->Parent();
}

}  // namespace

void BuildTutorials(GameplayScene& gameplay) {
    GameObject& root = gameplay.services.AddChild("Tutorials");
    BuildOverlay(root);
    Canvas& hands = AddCanvas("TutorialHandsCanvas", theme::kHandLayer, &root);
    BuildTutorialBegin(gameplay, root, hands);
    BuildTutorialBonus(gameplay, root);
}

}  // namespace content
