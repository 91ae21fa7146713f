// The offers during a level: the service and its three kinds, and the column of displays that shows them.
#include <array>

#include "content/fights/fight_templates.h"
#include "content/rewards/reward_parts.h"
#include "content/theme/theme.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world_graphics.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/inventory/items_database.h"
#include "game/levels/processing/chest_stage_processor.h"
#include "game/perks_skills/perks/ui/enemy_perks_list.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/player_skill_behaviour.h"
#include "game/rewards/offers/fight_offers.h"
#include "game/rewards/offers/merge_field_offers.h"
#include "game/rewards/offers/rv_rewards_screen.h"
#include "game/ui/popups/settings_screen.h"

namespace content {
namespace {

constexpr const char* kDisplay = "RewardDisplay";

// The tokens that stand for each reward in a slot. They leave the inventory as soon as they arrive.
const InventoryItemArchetype* Token(const char* name, int id, const char* icon, float displayTime) {
    ItemsDatabase& database = ItemsDatabase::Get();
    if (const InventoryItemArchetype* known = database.Find(name)) return known;
    InventoryItemArchetype token;
    token.name = name;
    token.archetypeId = id;
    token.cannotBeNew = true;
    if (*icon) token.uiIcon = Sprite(icon);
    token.AddBehaviour<RVRewardItemBehaviour>().displayTime = displayTime;
    return database.Add(std::move(token));
}

// A card that slides in from the edge: the reward's icon on a glowing plate, a count, a ring of time
// and a film badge that says what the tap costs.
Template<RVRewardDisplay> DisplayTemplate() {
    return {kDisplay, [](GameObject& root) {
                Put(root, Sized(150, 150));
                auto& display = root.Add<RVRewardSimpleDisplay>();
                display.selfRect = &root.Require<UiRect>();
                GameObject& driven = AddNode(root, "Slide", Stretch());
                display.drivenRect = &driven.Require<UiRect>();
                display.group = &AlphaGroup::Of(driven);
                const ButtonParts card = AddButton(driven, "Button", "", Stretch(8), theme::kGold);
                display.button = &card.button;
                Image& timer = AddImage(card.face, "", Stretch(10), theme::kDeep);
                timer.fill = Image::Fill::Clockwise;
                display.timerFillImage = &timer;
                AddRound(card.face, Stretch(20), theme::kSteel, 60);
                display.icon = &AddIcon(card.face, "", Sized(96, 96));
                GameObject& bottom = AddNode(card.face, "Bottom", BottomRight({-6, 10}, {66, 42}));
                display.bottomRoot = &bottom;
                // Mirrored layouts flip the badge to the other corner, and the icon back so it reads right.
                Image& video = AddIcon(bottom, "icons/video", Sized(42, 42));
                Label& count = AddLabel(card.face, "", TopLeft({40, -26}, {80, 44}), theme::kBodyText);
                display.countLabel = &count;
                display.bottomItems = {video.object};
            }};
}

// The count over a board offer's preview, in the board's gold, at the tile's lower corner.
Template<MergeFieldRVInfo> BoardOfferLabel() {
    return {"MergeFieldRVInfo", [](GameObject& root) {
                auto& info = root.Add<MergeFieldRVInfo>();
                GameObject& text = root.AddChild("Count", Vec3(0.3f, -0.32f, -0.7f));
                auto& label = text.Add<WorldLabel>();
                label.fontSize = 0.34f;
                label.color = theme::kGoldText;
                info.label = &label;
                // The film badge in the corner says that this tile is a video away.
                auto& badge = root.AddChild("VideoBadge", Vec3(0.3f, 0.3f, -0.3f)).Add<WorldSprite>();
                badge.sprite = Sprite("icons/video");
                badge.size = Vec2(0.3f);
            }};
}

void BuildBoardOffers(GameplayScene& gameplay) {
    auto& service = gameplay.AddService<MergeFieldRVOfferService>("MergeFieldRVOfferService");
    service.mergeFieldRVInfoPrefab = BoardOfferLabel();
    auto& ingredient = service.object->AddChild("IngredientOffer").Add<MergeFieldBaseItemsOffer>();
    ingredient.offerKey = "Ingredients";
    auto& copy = service.object->AddChild("WeaponCopyOffer").Add<MergeFieldAutoupgradeOffer>();
    copy.offerKey = "WeaponCopy";
    service.offers = {&ingredient, &copy};
}

}  // namespace

void BuildOffers(GameplayScene& gameplay) {
    gameplay.AddService<RVRewardsOfferService>("RVRewardsOfferService");
    GameObject& kinds = gameplay.services.AddChild("RVRewardOffers");

    const ItemCatalog& catalog = ItemCatalog::Get();
    auto& weapon = kinds.AddChild("WeaponOffer").Add<RVRewardWeaponOffer>();
    weapon.key = "RV_Weapon";
    weapon.rvArchetype = Token("RVWeaponToken", 1901, "", 12);
    weapon.showcaseItem = catalog.Named("LaserSword");
    for (const char* name : {"Greatsword", "FireAxe", "Halberd", "MagmaHammer", "FrostBlade", "Crossbow"})
        weapon.items.push_back(catalog.Named(name));
    weapon.autoUpgradeContextPoint.clonePlayerBestWeapon = true;

    auto& drone = kinds.AddChild("DefendDroneOffer").Add<RVRewardDefendDroneOffer>();
    drone.key = "RV_DefendDrone";
    drone.rvArchetype = Token("RVDefendDroneToken", 1902, "icons/offers/drone", 12);
    drone.defendDronePrefab = DroneTemplate();

    auto& cake = kinds.AddChild("RageCakeOffer").Add<RVRewardRageCakeOffer>();
    cake.key = "RV_RageCake";
    cake.rvArchetype = Token("RVRageCakeToken", 1903, "icons/offers/cake", 12);
    // Held up in the right fist for the bite that sets the rage off.
    cake.cakePrefab = {"RageCake", [](GameObject& root) {
                           // Turned as a weapon's grip is, so that the cake sits upright on the fist.
                           GameObject& model = root.AddChild("Model", Vec3(0, -0.055f, 0));
                           model.SetLocalEuler({90, 0, 0});
                           model.SetLocalScale(2.f);
                           AddModel(model, "rage_cake");
                       }};
    for (const PlayerSkillAsset* skill : Skills::All())
        if (skill->skillName == "Rage" && skill->playerSkillBehaviour)
            cake.skill = &skill->playerSkillBehaviour.Instantiate(&kinds.AddChild("RageCakeSkill"));

    auto& driver = kinds.Add<RVRewardAfterFightOffer>();
    driver.offers = {&weapon, &drone, &cake};
    driver.lightPauseScreen = Scenes::Find<LightPauseScreen>(Search::IncludeInactive);

    // The column on the right edge, between the road and the board; mirrored layouts put it on the left.
    GameObject& hud = *Ref(Ref(gameplay.services.FindChild("Screens"))->FindChild("HudCanvas"));
    GameObject& column = AddNode(hud, "RVRewardsScreen", At({1, 0.6f}, {-85, 0}, {170, 478}));
    auto& screen = column.Add<RVRewardsScreen>();
    screen.canvasGroup = &AlphaGroup::Of(column);
    screen.displaysRoot = AddColumn(column, "Displays", Stretch(), 14).object;
    screen.displayTemplates[kDisplay] = DisplayTemplate();
    if (auto* chest = Scenes::Find<ChestStageProcessor>(Search::IncludeInactive)) chest->rvRewardsScreen = &screen;
    if (auto* perks = Scenes::Find<EnemyPerksList>(Search::IncludeInactive)) perks->keepClearOf = screen.displaysRoot;
    auto& layout = column.Add<RWRewardsOfferPositionTest>();
    layout.screen = &screen;
    layout.screenRectTransform = &column.Require<UiRect>();
    const CamerasBindings& cameras = gameplay.Find<CamerasBindings>();
    layout.cameraMerge = cameras.mainVirtualCam;
    layout.cameraFight = cameras.fightingVirtualCamera;
    // Right or left, higher or lower. Between the level's progress bar and the board's top row, which
    // the banner lifts, there is room for three offers on tall, common and short windows alike. A column
    // on the left pulls the view back along the road so that the hero stands clear of it; a lower one
    // leaves the enemy more room on the right.
    using Position = RWRewardsOfferPositionTest::Position;
    const auto layoutAt = [](float side, float height, float fightHeight, float roadShift) {
        Position position;
        position.anchorMin = position.anchorMax = {side, height};
        position.anchorMinFight = position.anchorMaxFight = {side, fightHeight};
        position.invertDisplayAnimation = side == 0;
        position.camMergeFollowOffset = {16, 3.6f, 1.6f + roadShift};
        position.camMergeLookOffset = {0, -1.4f, 1.6f + roadShift};
        position.camFightFollowOffset = {9, 2.4f, roadShift};
        position.camFightLookOffset = {0, 1.1f, roadShift};
        position.camFightGroupFramingSize = roadShift == 0 ? 0.55f : 0.5f;
        return position;
    };
    layout.positions = {
        layoutAt(1, 0.7f, 0.7f, 0),
        layoutAt(0, 0.7f, 0.7f, -0.5f),
        layoutAt(1, 0.67f, 0.68f, 0.4f),
        layoutAt(0, 0.67f, 0.68f, -0.7f),
    };
    BuildBoardOffers(gameplay);
}

}  // namespace content
