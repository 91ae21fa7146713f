#include "content/skills/skills_screen.h"

#include <string>

#include "content/gameplay_scene.h"
#include "content/theme/widgets.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

constexpr Vec2 kCardSize{480, 560};
constexpr float kTop = 270;

SkillCard& AddSkillCard(Node parent, int index) {
    GameObject& object = AddNode(parent, "SkillCard" + std::to_string(index), Sized(kCardSize.x, kCardSize.y));
    auto& card = object.Add<SkillCard>();
    GameObject& selected = *AddRound(object, Stretch(-14), theme::kGoldText, 44).object;
    selected.SetActive(false);
    card.selectedImage = &selected;
    Image& face = AddCard(object, Stretch(), theme::kSteel);
    face.takesTouches = true;
    card.cardImage = &face;
    card.button = &MakeButton(face);
    AddRound(face, Stretch(18, 150, 18, 18), theme::kDeep, 28);
    card.icon = &AddIcon(face, "icons/skills", Top({0, -40}, {250, 250}));
    card.titleText = &AddLabel(face, "", TopStrip(300, 64, 24), theme::kButtonText);
    card.levelText = &AddLabel(face, "", TopStrip(366, 48, 24), theme::kSmallText, theme::kGoldText);
    card.cardsText = &AddLabel(face, "", BottomStrip(44, 70, 40), theme::kBodyText);
    const ButtonParts action = AddButton(face, "SkillUpgrade" + std::to_string(index), "", BottomStrip(28, 110, 40));
    action.button.SetInteractable(false);  // the card's own tap does it
    action.face.takesTouches = false;
    card.upgradeGraphics.emplace_back(&action.object);
    card.upgradeButtonLabel = &action.label;
    GameObject& locked = *AddRound(face, Stretch(18, 150, 18, 18), theme::kDim, 28).object;
    AddIcon(locked, "icons/lock", Center({0, 40}, {160, 160}));
    card.lockedImages.emplace_back(&locked);
    card.upgradeButtonText = "UPGRADE";
    return card;
}

}  // namespace

void BuildSkillsScreen(GameplayScene& gameplay) {
    Canvas& canvas = AddCanvas("SkillsCanvas", theme::kTabScreenLayer);
    GameObject& root = AddNode(canvas, "SkillsScreen");
    auto& screen = root.Add<AbilitiesScreen>();
    AddRound(root, Stretch(0, 0, 0, kTop - 20), Color::Hex(0x141c44, 0.92f), 0);
    GridLayout& grid = AddGrid(root, "SkillCards", Top({0, -kTop}, {1020, 1200}), kCardSize, {40, 40});
    grid.columns = 2;
    const auto& skills = Skills::All();
    for (size_t i = 0; i < skills.size(); ++i) screen.skillCards.emplace_back(&AddSkillCard(grid, static_cast<int>(i)));
    Image& well = AddRound(root, Bottom({0, theme::kBottomBarHeight + 20}, {1000, 300}), theme::kDeep, 36);
    screen.descriptionText = &AddParagraph(well, "ABILITIES", Stretch(40, 20, 40, 20), theme::kBodyText, kWhite);

    UiService& ui = gameplay.Find<UiService>();
    if (BottomMenuScreen* bar = ui.bottomMenuScreen.Get()) {
        for (const Ref<BottomMenuTab>& tab : bar->tabs) {
            if (tab->buttonName != "SKILLS") continue;
            tab->screen = &screen;
            tab->notImplemented = false;
        }
    }
    root.SetActive(false);
}

}  // namespace content
