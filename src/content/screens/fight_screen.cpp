// The fight HUD: the level's title and stage markers at the top, the fight buttons at the bottom, and
// the bars over the fighters' heads.
#include "content/screens/screen_parts.h"
#include "engine/particles/effects.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/fights/player_input_button.h"
#include "game/ui/displays/level_progress_display.h"
#include "game/ui/hud/fighting_controls.h"
#include "game/ui/hud/health_bar.h"
#include "game/ui/hud/hud_feedback.h"
#include "game/ui/screens/fighting_screen.h"
#include "game/ui/screens/ui_service.h"

namespace content {
namespace {

// The level dots in menu_screens.cpp use the same two values under their own names, so a change
// here has to be repeated there if markers and dots are to keep matching.
constexpr Color kMarkerAhead = Color::Hex(0x3b4b93);
constexpr Color kMarkerDone = Color::Hex(0x8cf04a);

// A round pad that the thumb holds: attack on the right, block on the left.
void AddFightButton(Node panel, const char* name, const char* icon, const Place& place, UiGradient colors,
                    bool attack) {
    GameObject& object = AddNode(panel, name, place);
    // The face is inset by 20 at the bottom but only 6 at the top, so the dark rim shows as a
    // thick lower edge.
    Image& rim = AddImage(object, "ui/round_button_down", Stretch(), theme::kInk);
    Image& face = AddImage(object, "ui/round_button", Stretch(8, 20, 8, 6));
    face.gradient = colors;
    AddImage(face, "ui/gloss", Place{{0.15f, 0.55f}, {0.85f, 0.95f}}).color = kWhite.WithAlpha(0.5f);
    AddIcon(face, icon, Stretch(60));
    // The rim fills the whole object, so it can take a touch at the very edge of the pad, which
    // the inset face would miss.
    rim.takesTouches = true;
    auto& input = object.Add<PlayerInputButton>();
    input.image = &face;
    // Both states get the face's own sprite, so a press brings in no different picture.
    input.normalSprite = input.pressedSprite = face.sprite;
    input.attackButton = attack;
    input.DefaultPriority = attack ? 1 : 0;
}

// One side's bars, which come in as the fighters square up, and go when one falls or the level ends.
UiRect& AddBars(Node hud, std::string name, bool isEnemy) {
    GameObject& bars = AddNode(hud, std::move(name));
    // Starts transparent, which is also the first key of the show clip, so the bars neither appear
    // early nor jump when the fade begins.
    AlphaGroup::Of(bars).alpha = 0;
    AlphaGroup::Of(bars).takesTouches = false;
    auto& feedback = bars.Add<HealthBarFeedback>();
    feedback.isEnemy = isEnemy;
    auto& show = bars.Add<EffectSequence>();
    // The two clips mirror each other: this one ends at alpha 1, where the hide clip starts, and
    // that one ends at 0, where this one starts.
    show.clip.Alpha(bars, Curve::Linear({{0, 0}, {0.25f, 1}}));
    auto& hide = bars.Add<EffectSequence>();
    hide.clip.Alpha(bars, Curve::Linear({{0, 1}, {0.3f, 0}}));
    // The link is set in both directions, which is why both sequences have to exist before either
    // is wired.
    show.opposite = &hide;
    hide.opposite = &show;
    feedback.showFeedback = &show;
    feedback.hideFeedback = &hide;
    return UiRect::Of(bars);
}

// A red edge that flashes when the hero is hit.
void AddHitFlash(const ScreenCanvases& canvases) {
    Image& vignette = AddImage(canvases.hud, "ui/vignette", Stretch(), theme::kRedText);
    vignette.object->name = "HitFlash";
    // The image stretches over the whole HUD canvas, so it must let touches through to whatever
    // lies beneath it.
    vignette.takesTouches = false;
    AlphaGroup::Of(*vignette.object).alpha = 0;
    auto& flash = canvases.root.Add<EffectSequence>();
    // Rises to 0.9 by 0.06, then falls evenly to 0 at 0.4, passing 0.45 at 0.23. Ending at 0
    // leaves the edge as invisible as it was before the hit.
    flash.clip.Alpha(*vignette.object, Curve::Linear({{0, 0}, {0.06f, 0.9f}, {0.4f, 0}}));
    auto& onHero = canvases.root.Add<DamageFeedback>();
    onHero.feedback = &flash;
    onHero.damageParticles = EffectTemplate("hit_hero");
    onHero.damageParticlesRotation = {-90, 0, 0};
}

}  // namespace

Template<SpriteProgressItem> StageMarkerTemplate() {
    return {"StageMarker", [](GameObject& root) {
                Put(root, Sized(86, 86));
                auto& item = root.Add<SpriteProgressItem>();
                // A radius of 43 is half of the 86 size, which makes the marker a circle. It
                // starts in the first of the state colours below.
                item.image = &AddRound(root, Stretch(), kMarkerAhead, 43);
                item.useColorStates = true;
                // The order matters, as the colours carry no names here: ahead first, gold in the
                // middle, done last.
                item.colorStates = {kMarkerAhead, theme::kGoldText, kMarkerDone};
                item.useSizeStates = false;
                item.additionalImage = &AddIcon(root, "icons/chest", Stretch(10));
                // The chest comes first and is also the sprite that the icon above is built with;
                // the boss is the alternative.
                item.additionalSprites = {Sprite("icons/chest"), Sprite("icons/boss")};
            }};
}

// The layers go in from back to front: the dark frame, the soft bar, the health, the armor strip
// and then the number. Moving one changes what covers what.
Template<HealthBar> HealthBarTemplate() {
    return {"HealthBar", [](GameObject& root) {
                auto& bar = root.Add<HealthBar>();
                bar.rect = &Put(root, Sized(200, 60));
                bar.group = &AlphaGroup::Of(root);
                bar.group->takesTouches = false;
                AddRound(root, Stretch(), theme::kInk, 22);
                // Has the same inset and radius as the health bar added after it, so it can be
                // seen only where its fill reaches further than the health.
                Image& soft = AddRound(root, Stretch(7, 7, 7, 7), Color::Hex(0xfff1c2), 16);
                soft.fill = Image::Fill::FromLeft;
                bar.softImage = &soft;
                Image& health = AddRound(root, Stretch(7, 7, 7, 7), kWhite, 16);
                health.gradient = {Color::Hex(0xff6b5a), Color::Hex(0xd8223a)};
                health.fill = Image::Fill::FromLeft;
                bar.image = &health;
                // A strip along the lower edge, from 7 to 19 above the bottom. That makes it 12
                // high, and its radius of 6 rounds the ends fully.
                Image& armor = AddRound(root, Place{{0, 0}, {1, 0}, {7, 7}, {-7, 19}}, Color::Hex(0x9fd8ff), 6);
                armor.fill = Image::Fill::FromLeft;
                bar.imageArmor = &armor;
                bar.text = &AddLabel(root, "0", Stretch(10, 4, 10, 4), 40);

                // The offset is upward: the node's top lies 66 above the bar's top and it is 60
                // high, which leaves a gap of 6 between ammo and bar.
                GameObject& ammo = AddNode(root, "Ammo", Top({0, 66}, {200, 60}));
                AddIcon(ammo, "icons/ammo", Left({0, 0}, {54, 54}));
                bar.ammoText = &AddLabel(ammo, "0", Stretch(60, 0, 60, 0), 40, theme::kGoldText, TextAlign::Left);
                GameObject& reload = AddNode(ammo, "Reloading", Right({0, 0}, {64, 64}));
                AddIcon(reload, "icons/reload", Stretch());
                bar.reloadingTimeText = &AddLabel(reload, "", Stretch(), 30);
                bar.reloadingIcon = &reload;
                bar.ammo = &ammo;
                for (Image* image : {&soft, &health, &armor}) image->takesTouches = false;
                // The search includes inactive objects, as the screen may be hidden when the bar
                // is built. Where there is no such screen, keepClearOf is left as it was.
                if (GameObject* column = Scenes::FindObject("RVRewardsScreen", Search::IncludeInactive))
                    bar.keepClearOf = column->FindChild("Displays");
            }};
}

void BuildFightScreen(UiService& ui, const ScreenCanvases& canvases) {
    // A side each: the dummy that stops before the hero on the skills tab brings in no bar over the tab, and on a
    // bonus level the hero keeps his as one enemy after another falls.
    ui.healthBarsRoot = &AddBars(canvases.hud, "HealthBars", false);
    ui.enemyHealthBarsRoot = &AddBars(canvases.hud, "EnemyHealthBars", true);
    ui.healthBarPrefab = HealthBarTemplate();
    AddHitFlash(canvases);

    // The fight buttons step up with the menus while a banner shows.
    GameObject& object = AddNode(canvases.hudArea, "FightScreen");
    auto& screen = object.Add<FightingScreen>();
    ui.fightScreen = &screen;

    // The display sits on the screen's own object and only points at the strip, which it knows as
    // its root.
    auto& progress = object.Add<LevelProgressDisplay>();
    GameObject& top =
        AddNode(object, "LevelProgress", TopStrip(theme::kFightProgressTop, theme::kFightProgressHeight, 150));
    progress.progressRoot = &top;
    // The backdrop starts 80 below the strip's top, clear of the 76 that the title takes. The
    // markers' row starts at 87 and ends 7 above the bottom, so it has a margin of 7 inside the
    // backdrop both above and below.
    AddRound(top, Stretch(0, 0, 0, 80), theme::kDim, 40);
    progress.levelText = &AddLabel(top, "Level 1", TopStrip(0, 76), theme::kButtonText);
    StackLayout& row = AddRow(top, "Markers", Stretch(20, 7, 20, 87), 18);
    row.shrinkToFit = true;  // the bonus level has ten fighters
    // The row is left empty here: the display gets a parent and a template in place of finished
    // markers.
    progress.itemsParent = row.object;
    progress.itemTemplate = StageMarkerTemplate();
    screen.progressDisplay = &progress;

    // The panel is 300 high, just enough for the attack button; the block button, at 280, is a
    // little shorter and stands on the same bottom line.
    GameObject& panel = AddNode(object, "FightingControls", BottomStrip(40, 300, 40));
    screen.fightingControls = &panel.Add<FightingControls>();
    AddFightButton(panel, "BlockButton", "icons/block", BottomLeft({20, 0}, {280, 280}), theme::kBlue, false);
    AddFightButton(panel, "AttackButton", "icons/attack", BottomRight({-20, 0}, {300, 300}), theme::kRed, true);
}

}  // namespace content
