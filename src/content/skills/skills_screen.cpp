#include "content/skills/skills_screen.h"

#include <string>

#include "content/gameplay_scene.h"
#include "content/theme/widgets.h"
#include "game/levels/generation/level_generator_service.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/ui/abilities_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

constexpr Vec2 kCardSize{320, 420};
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
    AddRound(face, Stretch(14, 120, 14, 14), theme::kDeep, 24);
    card.icon = &AddIcon(face, "icons/skills", Top({0, -26}, {150, 150}));
    card.titleText = &AddLabel(face, "", TopStrip(186, 54, 20), theme::kBodyText);
    card.levelText = &AddLabel(face, "", TopStrip(244, 40, 20), theme::kSmallText, theme::kGoldText);
    card.cardsText = &AddLabel(face, "", BottomStrip(34, 60, 30), theme::kBodyText);
    const ButtonParts action = AddButton(face, "SkillUpgrade" + std::to_string(index), "", BottomStrip(20, 92, 24));
    // Drawn as a button; the card under it takes the tap.
    action.face.takesTouches = false;
    card.upgradeGraphics.emplace_back(&action.object);
    card.upgradeButtonLabel = &action.label;
    GameObject& locked = *AddRound(face, Stretch(14, 120, 14, 14), theme::kDim, 24).object;
    AddIcon(locked, "icons/lock", Center({0, 30}, {130, 130}));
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
    GridLayout& grid = AddGrid(root, "SkillCards", Top({0, -kTop}, {1040, 900}), kCardSize, {20, 30});
    grid.columns = 3;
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
            // It opens on the way back from the first level that can pay skill cards, when the lesson starts.
            tab->unlockLevel = gameplay.Find<LevelGeneratorService>().minSkillsDropLevel + 1;
        }
    }
    root.SetActive(false);
}

}  // namespace content
