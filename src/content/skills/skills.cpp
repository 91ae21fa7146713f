#include "content/skills/skills.h"

#include "content/gameplay_scene.h"
#include "content/skills/skills_screen.h"
#include "content/theme/widgets.h"
#include "game/core/sound/sounds.h"
#include "game/fights/character/player_controller.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/perks_skills/skills/ui/player_skill_ui.h"
#include "game/ui/hud/fighting_controls.h"

namespace content {
namespace {

constexpr float kButtonSide = 230;

void BuildSkillButton(GameObject& controls) {
    GameObject& root = AddNode(controls, "SkillButton", Bottom({0, 30}, {kButtonSide, kButtonSide}));
    auto& ui = root.Add<PlayerSkillUI>();
    ui.readySFX = Sounds::Get("skill_ready");
    Image& rim = AddRound(root, Stretch(), theme::kInk, kButtonSide / 2);
    rim.takesTouches = true;
    ui.useSkillButton = &MakeButton(rim);
    ui.useSkillButton->object->name = "SkillButton";
    ui.chargedGlow = AddRays(root, Stretch(-70), theme::kGoldText).object;
    ui.chargedGlow->SetSiblingIndex(0);
    ui.progressBackground = &AddIcon(rim, "icons/skills", Stretch(34));
    ui.progressBackground->grey = true;
    ui.progressBackground->color = Color::Hex(0xffffff, 0.45f);
    Image& fill = AddIcon(rim, "icons/skills", Stretch(34));
    fill.fill = Image::Fill::FromBottom;
    fill.fillAmount = 0;
    ui.progressImage = &fill;
    ui.progressFill = &fill;
}

}  // namespace

void BuildSkills(GameplayScene& gameplay) {
    auto& service = gameplay.AddService<PlayerSkillService>("PlayerSkillService");
    service.skills = Skills::All();
    if (gameplay.hero) service.player = gameplay.hero->Get<PlayerController>();
    if (auto* controls = Scenes::Find<FightingControls>(Search::IncludeInactive)) BuildSkillButton(*controls->object);
    BuildSkillsScreen(gameplay);
}

}  // namespace content
