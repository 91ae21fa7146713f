/*
 * Sets up the skills in a gameplay scene: the service gets the skill list and the hero's
 * controller, the fighting controls get a skill button, and the skills screen is built last. The
 * button is a stack of images whose references go to a PlayerSkillUI, with three clips for its
 * charged, used and reset states. The code here only hands over these parts and their starting
 * state.
 */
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

// Charged: the face jumps and then keeps beating, a flash runs over it. Used: it squashes and a ring of
// light bursts out. Reset: all at rest, which also suits a button that stays charged.
void AddClips(PlayerSkillUI& ui, GameObject& face, GameObject& flash, GameObject& ring) {
    ui.skillChargedAnimation.loop = true;
    // The curves all end at 1.7, so they loop together, and the face begins and ends at scale 1,
    // which leaves no jump at the seam.
    ui.skillChargedAnimation
        .Scale(face, Curve{{0, 1}, {0.16f, 1.24f}, {0.34f, 0.96f}, {0.5f, 1}, {1.1f, 1.06f}, {1.7f, 1}})
        .Alpha(flash, Curve{{0, 0.9f}, {0.4f, 0}, {1.7f, 0}})
        .Alpha(ring, Curve{{0, 0}, {1.7f, 0}});
    ui.skillUsedAnimation.Scale(face, Curve{{0, 1}, {0.08f, 0.78f}, {0.3f, 1.08f}, {0.45f, 1}})
        .Alpha(flash, Curve{{0, 1}, {0.3f, 0}})
        .Scale(ring, Curve{{0, 0.9f}, {0.45f, 2.1f}})
        .Alpha(ring, Curve{{0, 1}, {0.45f, 0}});
    ui.skillResetAnimation.Scale(face, Curve{{0, 1}, {0.1f, 1}})
        .Alpha(flash, Curve{{0, 0}, {0.1f, 0}})
        .Alpha(ring, Curve{{0, 0}, {0.1f, 0}})
        .Scale(ring, Curve{{0, 1}, {0.1f, 1}});
}

void BuildSkillButton(GameObject& controls) {
    GameObject& root = AddNode(controls, "SkillButton", Bottom({0, 30}, {kButtonSide, kButtonSide}));
    auto& ui = root.Add<PlayerSkillUI>();
    ui.readySFX = Sounds::Get("skill_ready");
    ui.uiAnimation = &root.Add<ClipPlayer>();
    ui.chargedGlow = AddRays(root, Stretch(-70), theme::kGoldText).object;
    Image& ring = AddImage(root, "fx/ring", Stretch(-10), theme::kGoldText);
    ring.takesTouches = false;
    // A corner radius of half the side, 115 of 230, makes the rounded rectangle a circle.
    Image& rim = AddRound(root, Stretch(), theme::kInk, kButtonSide / 2);
    rim.takesTouches = true;
    ui.useSkillButton = &MakeButton(rim);
    ui.useSkillButton->object->name = "SkillButton";
    ui.progressBackground = &AddIcon(rim, "icons/skills", Stretch(34));
    ui.progressBackground->grey = true;
    ui.progressBackground->color = Color::Hex(0xffffff, 0.45f);
    // The same icon in full colour lies over the grey one and is uncovered from the bottom up as
    // fillAmount rises from 0.
    Image& fill = AddIcon(rim, "icons/skills", Stretch(34));
    fill.fill = Image::Fill::FromBottom;
    fill.fillAmount = 0;
    ui.progressImage = &fill;
    ui.progressFill = &fill;
    Image& flash = AddRound(rim, Stretch(8), Color::Hex(0xfff6c8), kButtonSide / 2 - 8);
    flash.takesTouches = false;
    AddClips(ui, *rim.object, *flash.object, *ring.object);
    // Empty and asleep until the service says otherwise, which may be after its first charge.
    ui.useSkillButton->SetInteractable(false);
    ui.chargedGlow->SetActive(false);
}

}  // namespace

void BuildSkills(GameplayScene& gameplay) {
    auto& service = gameplay.AddService<PlayerSkillService>("PlayerSkillService");
    service.skills = Skills::All();
    if (gameplay.hero) service.player = gameplay.hero->Get<PlayerController>();
    // Inactive objects count too, since the controls may be hidden while the scene is built. If
    // none are found, the button is left out but the screen is still built.
    if (auto* controls = Scenes::Find<FightingControls>(Search::IncludeInactive)) BuildSkillButton(*controls->object);
    BuildSkillsScreen(gameplay);
}

}  // namespace content
