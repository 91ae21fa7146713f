#include "content/tutorials/tutorials.h"

#include "content/gameplay_scene.h"
#include "content/theme/widgets.h"
#include "game/core/screens/screen_base.h"
#include "game/fights/character/player_controller.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/bonus/bonus_level_service.h"
#include "game/levels/upgrades/character_characteristic_button.h"
#include "game/perks_skills/perks/perk_cards.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_popups.h"
#include "game/rewards/lootboxes/lootbox_slot.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/menu/main_menu_screen.h"
#include "game/ui/menu/main_tabs.h"
#include "game/ui/menu/tab_badges.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/popups/settings_screen.h"
#include "game/ui/screens/ui_service.h"
#include "game/ui/tutorials/tutorial_begin.h"
#include "game/ui/tutorials/tutorial_bonus.h"
#include "game/ui/tutorials/tutorial_hand.h"
#include "game/ui/tutorials/tutorial_lootboxes.h"
#include "game/ui/tutorials/tutorial_merge.h"
#include "game/ui/tutorials/tutorial_perks.h"
#include "game/ui/tutorials/tutorial_skills.h"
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
    band.SetSiblingIndex(0);  // the hand passes over the caption on its way to the hero
    // The hand ends on the hero's head, so that it lies over him rather than on the road at his feet.
    const PlayerController* heroController = gameplay.hero ? gameplay.hero->Get<PlayerController>() : nullptr;
    tutorial.equipHintTarget = heroController && heroController->head ? heroController->head.Get() : gameplay.hero;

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
    tutorial.firstUpgradeHand->name = "UpgradeHand";
    if (CharacterCharacteristicButton* first = gameplay.Find<MainMenuScreen>().healthUpgradeButton) {
        tutorial.firstUpgrade = first;
        tutorial.firstUpgradeButton = first->button;
        // The cards are laid out after the menu opens: the hand follows the button, not where it first stood.
        if (first->button) tutorial.firstUpgradeHand->Add<TutorialHand>().followTarget = first->button->object;
    }
}

// A hand that swipes between two board items, under a caption.
template <class Tutorial>
void BuildMergeHint(GameObject& root, Canvas& hands, const std::string& name, std::string caption) {
    auto& tutorial = root.Add<Tutorial>();
    GameObject& hint = AddNode(hands, name + "Hint", Stretch());
    Image& hand = AddHand(hint);
    hand.object->Parent()->name = name + "Hand";
    tutorial.tutorialAnimator = &hand.object->Parent()->Add<TutorialHand>();
    tutorial.mergeRoot = &hint;
    GameObject& band = AddNode(hint, "Caption", Bottom({0, 1020}, {860, 120}));
    AddRound(band, Stretch(), theme::kDeep, 40);
    AddLabel(band, std::move(caption), Stretch(24, 8, 24, 8), theme::kButtonText, theme::kGoldText);
    band.SetSiblingIndex(0);  // under the hand that swipes past it
    hint.SetActive(false);
}

void BuildTutorialLootboxes(GameplayScene& gameplay, GameObject& root, Canvas& hands) {
    auto& tutorial = root.Add<TutorialLootboxes>();
    auto& tabs = gameplay.Find<MainTabsControlService>();
    tutorial.mainTabsControlService = &tabs;
    tutorial.lootboxesTab = Scenes::FindObject("LootboxesTab", Search::IncludeInactive)->Get<MainTab>();
    tutorial.lootboxDataService = &gameplay.Find<LootboxDataService>();
    tutorial.lootboxInSlotPopup = &gameplay.Find<LootboxInSlotPopup>();
    for (LootboxSlot* slot : Scenes::FindAll<LootboxSlot>(Search::IncludeInactive)) tutorial.slots.emplace_back(slot);
    std::ranges::sort(tutorial.slots, {}, [](const Ref<LootboxSlot>& slot) { return slot->index; });
    const UiService& ui = gameplay.Find<UiService>();
    tutorial.interruptions = {ui.rateUsScreen, ui.settingsScreen};

    // Between the slots and the start button, which is clear of the popup's contents too.
    ScreenBase& screen = AddPrompt(hands, "LootboxesPrompt", "OPEN YOUR FIRST LOOTBOX", Top({0, -1204}, {720, 84}));
    tutorial.tutorialRoot = &screen;
    GameObject& hand = *AddHand(screen).object->Parent();
    hand.name = "LootboxesHand";
    tutorial.handTransform = &hand.Add<TutorialHand>();
    hand.SetActive(false);
}

void BuildTutorialSkills(GameplayScene& gameplay, GameObject& root, Canvas& hands) {
    auto& tutorial = root.Add<TutorialSkills>();
    tutorial.playerSkillService = &gameplay.Find<PlayerSkillService>();
    tutorial.abilitiesScreen = &gameplay.Find<AbilitiesScreen>();
    const UiService& ui = gameplay.Find<UiService>();
    tutorial.interruptions = {ui.rateUsScreen, ui.settingsScreen};
    if (GameObject* tab = Scenes::FindObject("SkillsTab", Search::IncludeInactive))
        tutorial.skillsTab = tab->Get<BottomMenuTab>();
    if (BottomMenuScreen* bar = gameplay.Find<UiService>().bottomMenuScreen.Get())
        tutorial.skillsCloseButton = bar->backButton;
    if (tutorial.skillsTab && tutorial.skillsTab->closeButton)
        tutorial.skillsCloseButton = tutorial.skillsTab->closeButton;

    // Over the road below the level's panel while the tab is pointed at, as the perks lesson's caption, clear
    // of the upgrade cards and the fight button on every window; over the road, clear of the skill cards and
    // their description, once it is open.
    ScreenBase& screen = AddPrompt(hands, "SkillsPrompt", "LEARN A SKILL", Bottom({0, 560}, {720, 100}));
    tutorial.tutorialRoot = &screen;
    if (GameObject* band = screen.object->FindChild("Caption")) tutorial.caption = &UiRect::Of(*band);
    tutorial.captionAnchorOnMenu = {0.5f, 1};
    tutorial.captionAtOnMenu = {0, -488};
    tutorial.captionAtInTab = {0, -270};
    GameObject& hand = *AddHand(hands).object->Parent();
    hand.name = "SkillsHand";
    tutorial.hand = &hand.Add<TutorialHand>();
    hand.SetActive(false);
    tutorial.fightPrompt = &AddPromptOn("SkillButton", "SkillUsePrompt", "USE YOUR SKILL!", {0, 300});
}

// Over the perks screen: a caption above the board, a hand for taps and one for each kind of drag.
void BuildTutorialPerks(GameplayScene& gameplay, GameObject& root, Canvas& hands) {
    auto& tutorial = root.Add<TutorialPerks>();
    tutorial.perksScreen = &gameplay.Find<PlayerPerksScreen>();
    tutorial.keyItem = ItemsDatabase::Get().Find("Keys");
    tutorial.perksArchetype = ItemsDatabase::Get().Find(kPerkAbstractArchetype);
    BottomMenuScreen* bar = gameplay.Find<UiService>().bottomMenuScreen.Get();
    if (bar) {
        tutorial.bottomMenuGroup = &AlphaGroup::Of(*bar->object);
        tutorial.perksScreenCloseButton = bar->backButton;
        if (bar->backButton) tutorial.backButtonGroup = &AlphaGroup::Of(*bar->backButton->object);
        for (const Ref<BottomMenuTab>& tab : bar->tabs) {
            if (tab->object->name == "PerksTab") {
                tutorial.perksMenuTab = tab.Get();
                tutorial.perksScreenTabGroup = &AlphaGroup::Of(*tab->object);
                if (tab->closeButton) tutorial.perksScreenCloseButton = tab->closeButton;
            } else {
                tutorial.tabsGroups.emplace_back(&AlphaGroup::Of(*tab->object));
            }
        }
    }
    if (GameObject* tab = Scenes::FindObject("LootboxesTab", Search::IncludeInactive))
        tutorial.tabsGroups.emplace_back(&AlphaGroup::Of(*tab));
    if (GameObject* start = Scenes::FindObject("StartButton", Search::IncludeInactive))
        tutorial.startGameButton = &AlphaGroup::Of(*start);
    const UiService& ui = gameplay.Find<UiService>();
    tutorial.interruptions = {ui.rateUsScreen, ui.settingsScreen};

    // Along the top, where the perks screen shows neither money nor anything to press; on the menu, over the
    // road between the level's panel and the upgrade cards, narrow enough to miss the hero and the bonus.
    GameObject& screenRoot = AddNode(hands, "PerksPrompt", Stretch());
    GameObject& band = AddNode(screenRoot, "Caption", Top({0, -16}, {900, 104}));
    tutorial.captionBand = &UiRect::Of(band);
    tutorial.captionOnBoard = {{-450, -120}, {450, -16}};
    tutorial.captionOnMenu = {{-300, -512}, {300, -432}};
    AddRound(band, Stretch(), theme::kDeep, 40);
    tutorial.caption = &AddLabel(band, "OPEN YOUR PERKS", Stretch(24, 8, 24, 8), theme::kButtonText, theme::kGoldText);
    screenRoot.SetActive(false);
    tutorial.handRoot = &screenRoot.Add<ScreenBase>();
    GameObject& hand = *AddHand(screenRoot).object->Parent();
    hand.name = "PerksHand";
    tutorial.hand = &hand.Add<TutorialHand>();
    hand.SetActive(false);
    GameObject& dragHand = *AddHand(screenRoot).object->Parent();
    dragHand.name = "PerksDragHand";
    tutorial.handDrag = &dragHand;
    GameObject& mergeHand = *AddHand(screenRoot).object->Parent();
    mergeHand.name = "PerksMergeHand";
    tutorial.handDragFast = &mergeHand;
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
    if (GameObject* button = Scenes::FindObject("BonusLevelButton", Search::IncludeInactive)) {
        tutorial.tutorialHand = AddHand(*button, {40, -40}).object->Parent();
        tutorial.tutorialHand->name = "BonusHand";
    }
}

}  // namespace

void BuildTutorials(GameplayScene& gameplay) {
    GameObject& root = gameplay.services.AddChild("Tutorials");
    BuildOverlay(root);
    Canvas& hands = AddCanvas("TutorialHandsCanvas", theme::kHandLayer, &root);
    BuildTutorialBegin(gameplay, root, hands);
    BuildTutorialBonus(gameplay, root);
    BuildTutorialLootboxes(gameplay, root, hands);
    BuildTutorialSkills(gameplay, root, hands);
    BuildTutorialPerks(gameplay, root, hands);
    BuildMergeHint<TutorialMergeSecond>(root, hands, "MergeSecond", "MERGE THESE TWO");
    BuildMergeHint<TutorialMergeDifferent>(root, hands, "MergeDifferent", "DIFFERENT ITEMS MERGE TOO");
}

}  // namespace content
