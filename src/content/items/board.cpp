/*
 * Builds the merge board and the services for recipes, item making, drops and equipping, all from
 * data/items/board.json. BuildBoard opens the file once and hands its root first to BuildField,
 * then to BuildServices. The field is a chain of objects: the board, a layout object that carries
 * the scale, a field root that starts inactive, and the tiles. Everything below the layout is
 * measured in tile widths, so the gap and the item offset are divided by the tile size. The main
 * camera and the hero are taken from GameplayScene as earlier builders left them, and each may be
 * null.
 */
#include "content/items/board.h"

#include "content/gameplay_scene.h"
#include "engine/base/data.h"
#include "engine/particles/effects.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/world_graphics.h"
#include "game/core/layers.h"
#include "game/core/sound/sounds.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/damage_info.h"
#include "game/items/board/field_tile.h"
#include "game/items/board/merge_field.h"
#include "game/items/board/merge_result.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/items_drop_animation.h"
#include "game/items/crafting/items_factory.h"
#include "game/items/crafting/not_used_item_save_service.h"
#include "game/items/crafting/receipts_database.h"
#include "game/items/inventory/inventory_events_service.h"
#include "game/items/inventory/items_database.h"
#include "game/items/weapons/player_equip_service.h"

namespace content {
namespace {

// BuildField requires each of these from the file's "layout" node, so the numbers here are
// starting values and show the scale to expect. The gap and itemOffset are in the same unit as
// tileSize.
struct Layout {
    int columns = 4;
    int rows = 3;
    float tileSize = 0.5f;
    float gap = 0.05f;
    float distance = 5;  // in front of the camera
    float height = -1;   // below the middle of the view
    float referenceRatio = 0.5625f;
    float itemOffset = 0.12f;
};

struct BadgeLook {
    DamageType type;
    const char* sprite;
};

// Each tile gets one badge per row, stored in damageInfos in this order. A damage type without a
// row here has no badge on any tile.
constexpr BadgeLook kBadges[] = {{DamageType::Default, "board/badge_default"},
                                 {DamageType::Fire, "board/badge_fire"},
                                 {DamageType::Frost, "board/badge_frost"},
                                 {DamageType::Electric, "board/badge_electric"},
                                 {DamageType::Magic, "board/badge_magic"}};

// Labels and sprites lie flat on the board and read from the camera's side.
template <class Graphic>
Graphic& AddFlat(GameObject& parent, const char* name, Vec3 at, int sortingOrder) {
    auto& graphic = parent.AddChild(name, at).Add<Graphic>();
    graphic.faceCamera = false;
    // The orders in use are 0 for the face, 3 and 4 for a badge and its value, 5 for the level and
    // the reload icon, 6 for the dim overlay and 8 for the merge text. A new layer has to fit
    // between these.
    graphic.sortingOrder = sortingOrder;
    return graphic;
}

void BuildBadges(FieldTile& tile, GameObject& root, const DataNode& settings) {
    const auto widths = settings["badgeWidths"].As<Vec2>();
    tile.damageInfoInterval = settings["badgeGap"].As<float>();
    const float size = 0.25f;
    // This object only marks a position. The badges are its siblings under the tile's root, not
    // its children, so moving it does not move them; the tile gets the point and the interval to
    // place them by.
    tile.damageInfoPos = &root.AddChild("Badges", {-0.36f, 0.36f, -0.04f});
    for (const BadgeLook& look : kBadges) {
        // The name is looked up by the enumerator's number, which works while the values of
        // DamageType run from 0 without gaps, in the order of their names.
        GameObject& badge = root.AddChild(fmt::format("Badge{}", EnumNames(look.type)[static_cast<int>(look.type)]));
        auto& back = AddFlat<WorldSprite>(badge, "Back", Vec3(0), 3);
        back.sprite = Sprite(look.sprite);
        back.size = Vec2(size);
        // The value stands 0.005 nearer to the viewer than its back, as the board shows its -z
        // side.
        auto& label = AddFlat<WorldLabel>(badge, "Value", {0, 0, -0.005f}, 4);
        label.fontSize = 0.14f;
        auto& info = badge.Add<DamageInfo>();
        info.badgeLabel = &label;
        info.damageType = look.type;
        info.singleCharWidth = widths.x;
        info.doubleCharWidth = widths.y;
        tile.damageInfos.emplace_back(&info);
    }
}

// Tiles are a unit wide in the field's own space, which the board scales to the tile size.
FieldTile& BuildTile(GameObject& fieldRoot, int index, Vec3 at, const DataNode& settings) {
    GameObject& root = fieldRoot.AddChild(fmt::format("Tile{}", index), at);
    auto& tile = root.Add<FieldTile>();
    // The face has no sprite yet. The tile receives the renderer here and the five sprites for it
    // below, one for an empty tile and one for each rarity; those members are named as colours but
    // hold sprites.
    auto& face = AddFlat<WorldSprite>(root, "Face", Vec3(0), 0);
    face.size = Vec2(1);
    tile.selfRenderer = &face;
    auto& dim = AddFlat<WorldSprite>(root, "Dim", {0, 0, -0.6f}, 6);
    dim.sprite = Sprite("board/tile_dim");
    dim.size = Vec2(1);
    // Fully transparent to begin with, so the overlay exists on each tile but does not show until
    // its alpha is raised.
    dim.color.a = 0;
    dim.onTop = true;
    tile.canCraftOverlay = &dim;
    tile.emptyColor = Sprite("board/tile_empty");
    tile.defaultColor = Sprite("board/tile_default");
    tile.rareColor = Sprite("board/tile_rare");
    tile.epicColor = Sprite("board/tile_epic");
    tile.legendaryColor = Sprite("board/tile_legendary");
    settings.Read("levelFormat", tile.levelTextFormat);
    settings.Read("blendDuration", tile.blendDuration);
    auto& level = AddFlat<WorldLabel>(root, "Level", {0.18f, -0.3f, -0.56f}, 5);
    level.fontSize = 0.15f;
    level.onTop = true;
    tile.levelText = &level;
    auto& reload = AddFlat<WorldSprite>(root, "Reload", {0.34f, 0.34f, -0.56f}, 5);
    reload.sprite = Sprite("icons/reload");
    reload.size = Vec2(0.24f);
    reload.onTop = true;
    // The tile keeps the icon's object, not its sprite component.
    tile.reloadIcon = reload.object;
    BuildBadges(tile, root, settings);
    // What the pointer's ray hits.
    auto& hitBox = root.Add<BoxCollider>();
    // As wide as the face. With a gap of 0.05 and tiles of 0.5 the centres are 1.1 apart, so a
    // strip of 0.1 between two tiles belongs to neither box.
    hitBox.size = {1, 1, 0.1f};
    // Must stay the layer that BuildField puts in tilesLayerMask, or the pointer's ray passes the
    // tiles by.
    root.layer = Layers::kBoardTile;
    return tile;
}

// Reads and checks the settings now and captures them by value, because the returned builder runs
// later, each time a text is made, when the data node may be gone. A fault in the phrases or
// colours therefore shows while the board is built, not at the first merge.
Template<MergeResult> MergeTextTemplate(const DataNode& settings) {
    auto good = settings["good"].As<std::vector<std::string>>();
    auto bad = settings["bad"].As<std::vector<std::string>>();
    const auto goodColor = settings["goodColor"].As<Color>();
    const auto badColor = settings["badColor"].As<Color>();
    const auto life = settings["textLife"].As<float>();
    settings.Check(!good.empty() && !bad.empty(), "both phrase lists need a phrase");
    return {"MergeText", [=](GameObject& root) {
                auto& text = root.Add<MergeResult>();
                auto& label = AddFlat<WorldLabel>(root, "Text", {0, 0.2f, -0.8f}, 8);
                label.fontSize = 0.32f;
                label.onTop = true;
                text.text = &label;
                text.goodResult = good;
                text.badResult = bad;
                text.goodColor = goodColor;
                text.badColor = badColor;
                text.lifeTime = life;
            }};
}

void ReadMotion(MergeField& board, const DataNode& motion) {
    motion.Read("smoothDuration", board.smoothDuration);
    motion.Read("placeInterval", board.placeInterval);
    motion.Read("topZoneSize", board.topZoneSize);
    motion.Read("dragScaleUp", board.dragScaleUp);
    const DataNode down = motion["scaleDown"];
    down.Require("factor", board.scaleDownFactor);
    down.Require("height", board.scaleDownHeight);
    down.Require("duration", board.scaleDownDuration);
    const DataNode shake = motion["shake"];
    shake.Require("duration", board.shakeDuration);
    shake.Require("strength", board.shakeStrength);
    shake.Require("vibrato", board.shakeVibrato);
    // Tests the member after the reading, and both ends are excluded: 0 and 1 fail, 0.25 passes.
    motion.Check(board.topZoneSize > 0 && board.topZoneSize < 1,
                 "topZoneSize is a share of the screen, above 0 and below 1");
}

void BuildField(GameplayScene& gameplay, const DataNode& root) {
    const DataNode layoutNode = root["layout"];
    Layout layout;
    layoutNode.Require("columns", layout.columns);
    layoutNode.Require("rows", layout.rows);
    layoutNode.Require("tileSize", layout.tileSize);
    layoutNode.Require("gap", layout.gap);
    layoutNode.Require("distance", layout.distance);
    layoutNode.Require("height", layout.height);
    layoutNode.Require("referenceRatio", layout.referenceRatio);
    layoutNode.Require("itemOffset", layout.itemOffset);
    // The product counts, not the shape: 4 by 3 and 6 by 2 both give 12 and pass, 3 by 3 gives 9
    // and fails.
    layoutNode.Check(layout.columns * layout.rows >= 12, "the board needs at least 12 tiles");
    layoutNode.Check(layout.referenceRatio > 0, "referenceRatio must be above 0");
    layoutNode.Check(layout.height < 0, "the board sits in the lower half of the view: height below 0");

    GameObject& boardObject = GameObject::Create("MergeField", gameplay.mainCamera);
    boardObject.SetLocalPosition({0, layout.height, layout.distance});
    GameObject& layoutRoot = boardObject.AddChild("Layout");
    // From here down one unit is one tile. At a tile size of 0.5, a face of size 1 comes out half
    // a unit wide in the board's space.
    layoutRoot.SetLocalScale(layout.tileSize);
    GameObject& fieldRoot = layoutRoot.AddChild("FieldRoot");
    fieldRoot.SetActive(false);  // the level flow opens it
    // Distance between tile centres in tile widths: 1 + 0.05 / 0.5 = 1.1 with the values in
    // Layout.
    const float step = 1 + layout.gap / layout.tileSize;
    int index = 0;
    for (int row = 0; row < layout.rows; ++row)
        for (int column = 0; column < layout.columns; ++column) {
            // Centres the grid on the field root. Four columns at a step of 1.1 stand at x =
            // -1.65, -0.55, 0.55 and 1.65, three rows at y = 1.1, 0 and -1.1. Row 0 is the
            // highest, so the tile index runs along each row from the top down.
            const Vec3 at{(static_cast<float>(column) - (layout.columns - 1) * 0.5f) * step,
                          ((layout.rows - 1) * 0.5f - static_cast<float>(row)) * step, 0};
            BuildTile(fieldRoot, index++, at, root["tile"]);
        }

    // The component sits on the board object, above the inactive field root, so closing the field
    // does not switch the component off.
    auto& board = boardObject.Add<MergeField>();
    board.fieldRoot = &fieldRoot;
    board.referenceRatio = layout.referenceRatio;
    // Converted to tile widths like the gap: 0.12 / 0.5 = 0.24.
    board.objectOffset = layout.itemOffset / layout.tileSize;
    board.tilesLayerMask = LayerBit(Layers::kBoardTile);
    if (gameplay.mainCamera) board.mainCamera = gameplay.mainCamera->Get<Camera>();
    ReadMotion(board, root["motion"]);
    const DataNode merge = root["merge"];
    // Hung on the board object, not on the field root, so that it does not depend on the field
    // being open.
    board.mergeEffect = AttachEffect(merge["effect"].As<std::string>(), &boardObject, Vec3(0), false);
    board.mergeSFX = merge["sound"].As<const MultiAudioClip*>();
    board.mergeResult = MergeTextTemplate(merge);
}

void BuildServices(GameplayScene& gameplay, const DataNode& root) {
    auto& book = gameplay.AddService<ReceiptsDatabase>("ReceiptsDatabase");
    const ItemCatalog& catalog = ItemCatalog::Get();
    // The book holds pointers into the catalogue. The catalogue has to outlive it, and its recipes
    // must not be moved or added to afterwards.
    for (const ReceiptObject& receipt : catalog.receipts) book.receipts.push_back(&receipt);
    book.easyLightsaberReceipt = &catalog.easyLightsaberReceipt;
    book.elementsProgression = &ElementsProgression::Instance();

    auto& factory = gameplay.AddService<ItemsFactory>("ItemsFactory");
    const DataNode factoryNode = root["factory"];
    factoryNode.Require("spawnItemsChances", factory.spawnItemsChances);
    factoryNode.Require("spawnedRotation", factory.itemsSpawnedRotation);

    auto& drop = gameplay.AddService<ItemsDropAnimation>("ItemsDropAnimation");
    const DataNode dropNode = root["drop"];
    dropNode.Require("duration", drop.duration);
    dropNode.Require("durationSpread", drop.durationSpread);
    dropNode.Require("delaySpread", drop.delaySpread);
    dropNode.Require("targetHeight", drop.targetHeightPosition);
    dropNode.Require("heightCurve", drop.heightCurve);
    dropNode.Require("sideCurve", drop.sideCurve);
    dropNode.Require("offsetFromPlayer", drop.offsetFromPlayer);
    dropNode.Require("sideAmplitude", drop.sideAmplitude);
    dropNode.Require("depthSpread", drop.depthAmplitudeSpread);
    dropNode.Check(drop.duration > 0, "a drop takes some time: duration above 0");
    // The service's own object serves as the root of the drop.
    drop.root = drop.object;
    if (gameplay.hero) drop.playerPoint = gameplay.hero;

    gameplay.AddService<NotUsedItemSaveService>("NotUsedItemSaveService");
    auto& equip = gameplay.AddService<PlayerEquipService>("PlayerEquipService");
    // Without a hero, or with one that has no PlayerController, the service is still added and its
    // animator stays unset.
    if (gameplay.hero)
        if (auto* hero = gameplay.hero->Get<PlayerController>()) equip.playerAnimator = hero->playerAnimator;

    auto& events = gameplay.AddService<InventoryEventsService>("InventoryEventsService");
    const ItemsDatabase& database = ItemsDatabase::Get();
    // The three archetypes are found by name, so these strings must match entries of the items
    // database.
    events.skillArchetype = database.Named("Skills");
    events.perksArchetype = database.Named("Perks");
    events.keysArchetype = database.Named("Keys");
}

}  // namespace

void BuildBoard(GameplayScene& gameplay) {
    ReadData("data/items/board.json", [&](const DataNode& root) {
        BuildField(gameplay, root);
        BuildServices(gameplay, root);
    });
}

}  // namespace content
