#include "content/skills/skills_screen.h"

#include <string>

#include "content/characters/character_templates.h"
#include "content/gameplay_scene.h"
#include "content/theme/widgets.h"
#include "engine/camera/virtual_camera.h"
#include "game/fights/character/player_controller.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"
#include "game/perks_skills/skills/ui/skill_tab_interaction_checker.h"
#include "game/ui/layout/screen_fitting.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

constexpr Vec2 kCardSize{320, 290};
constexpr Vec2 kCardSpacing{24, 22};
constexpr float kDescriptionHeight = 176;
constexpr float kBelowCards = theme::kBottomBarHeight + kDescriptionHeight + 36;
constexpr float kPanelTop = kBelowCards + 2 * kCardSize.y + kCardSpacing.y + 34;

SkillCard& AddSkillCard(Node parent, int index) {
    GameObject& object = AddNode(parent, "SkillCard" + std::to_string(index), Sized(kCardSize.x, kCardSize.y));
    auto& card = object.Add<SkillCard>();
    GameObject& selected = *AddRound(object, Stretch(-12), theme::kGoldText, 42).object;
    selected.SetActive(false);
    card.selectedImage = &selected;
    Image& face = AddCard(object, Stretch(), theme::kSteel);
    face.takesTouches = true;
    card.cardImage = &face;
    card.button = &MakeButton(face);
    AddRound(face, Stretch(12, 106, 12, 12), theme::kDeep, 24);
    card.icon = &AddIcon(face, "icons/skills", Top({0, -18}, {100, 100}));
    card.titleText = &AddLabel(face, "", TopStrip(118, 46, 16), theme::kSmallText + 4);
    card.levelText = &AddLabel(face, "", TopStrip(160, 30, 16), theme::kSmallText - 6, theme::kGoldText);
    card.cardsText = &AddLabel(face, "", BottomStrip(22, 64, 24), theme::kBodyText);
    const ButtonParts action = AddButton(face, "SkillUpgrade" + std::to_string(index), "", BottomStrip(14, 82, 20));
    // Drawn as a button; the card under it takes the tap.
    action.face.takesTouches = false;
    action.label.fontSize = theme::kBodyText;
    card.upgradeGraphics.emplace_back(&action.object);
    card.upgradeButtonLabel = &action.label;
    GameObject& locked = *AddRound(face, Stretch(12, 106, 12, 12), theme::kDim, 24).object;
    AddIcon(locked, "icons/lock", Center({0, 30}, {92, 92}));  // over the icon, leaving the name
    card.lockedImages.emplace_back(&locked);
    card.upgradeButtonText = "UPGRADE";
    return card;
}

// The screen stands over the banner, as the menu does, so that the tabs' bar covers none of it.
GameObject& AddAboveBanner(Canvas& canvas) {
    GameObject& area = AddNode(canvas, "AboveBanner");
    auto& offseter = canvas.object->Add<BannerOffseter>();
    offseter.UiContainer = &UiRect::Of(area);
    return area;
}

// From the road's side, framing the hero on the left and the dummy on the right in the window above
// the cards.
VirtualCamera& AddShowcaseCamera(GameplayScene& gameplay) {
    auto& camera = GameObject::Create("SkillsVirtualCamera").Add<VirtualCamera>();
    camera.priority = 0;
    camera.follow = gameplay.hero;
    camera.followOffset = {13, 2.8f, 1.3f};
    camera.lookAt = gameplay.hero;
    camera.trackedObjectOffset = {0, -1.25f, 1.3f};
    camera.followDamping = {0.3f, 0.3f, 0.3f};
    camera.blendTime = 0.6f;
    return camera;
}

}  // namespace

void BuildSkillsScreen(GameplayScene& gameplay) {
    Canvas& canvas = AddCanvas("SkillsCanvas", theme::kTabScreenLayer);
    GameObject& root = AddNode(AddAboveBanner(canvas), "SkillsScreen");
    auto& screen = root.Add<AbilitiesScreen>();
    screen.enemyShowcasePrefab = CharacterTemplate("dummy");
    screen.screenCam = &AddShowcaseCamera(gameplay);
    // The world shows above the panel: the hero and the dummy that takes the skill.
    AddRound(root, Place{{0, 0}, {1, 0}, {0, -400}, {0, kPanelTop}}, Color::Hex(0x141c44, 0.95f), 56);
    GridLayout& grid = AddGrid(root, "SkillCards", Bottom({0, kBelowCards}, {1040, 2 * kCardSize.y + kCardSpacing.y}),
                               kCardSize, kCardSpacing);
    grid.columns = 3;
    const auto& skills = Skills::All();
    for (size_t i = 0; i < skills.size(); ++i) screen.skillCards.emplace_back(&AddSkillCard(grid, static_cast<int>(i)));
    Image& well =
        AddRound(root, Bottom({0, theme::kBottomBarHeight + 20}, {1010, kDescriptionHeight}), theme::kDeep, 36);
    screen.descriptionText = &AddParagraph(well, "ABILITIES", Stretch(36, 14, 36, 14), theme::kSmallText + 2, kWhite);

    UiService& ui = gameplay.Find<UiService>();
    if (BottomMenuScreen* bar = ui.bottomMenuScreen.Get()) {
        for (const Ref<BottomMenuTab>& tab : bar->tabs) {
            if (tab->buttonName != "SKILLS") continue;
            tab->screen = &screen;
            tab->notImplemented = false;
            // It opens on the way back from the first level that can pay skill cards, when the lesson starts.
            tab->unlockLevel = gameplay.Find<LevelGeneratorService>().minSkillsDropLevel + 1;
        }
    }
    // The bot goes to the tab only when it can spend cards there.
    if (GameObject* tabButton = Scenes::FindObject("SkillsTabButton", Search::IncludeInactive))
        tabButton->Add<SkillTabInteractionChecker>();
    root.SetActive(false);
}

}  // namespace content
