// The merge board: a grid of tiles in front of the camera. The player drags an item to another tile to
// move or merge it, or up to the hero to fight with it.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/template.h"
#include "game/core/layers.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/fight_messages.h"
#include "game/items/board/field_tile.h"

class Camera;
class CamerasBindings;
class MergeResult;
class MultiAudioClip;
class ParticleSystem;
class ReceiptObject;

class MergeField : public Component {
public:
    static MergeField* Instance();

    // In board order.
    const std::vector<Ref<FieldTile>>& AllTiles() const { return allTiles; }
    int FreeTilesCount() const { return static_cast<int>(FreeTiles().size()); }
    bool HasFreeTiles() const { return GetFreeTile() != nullptr; }
    FieldTile* GetFreeTile() const;
    int ItemsCount() const { return static_cast<int>(allTiles.size()) - FreeTilesCount(); }

    // Offer previews are left out.
    std::vector<const ItemObject*> GetPlayerItems() const;
    std::vector<ItemCraft*> GetPlayerItemsCraft() const;
    // These two list each pair both ways round, and never look at levels.
    std::vector<const ReceiptObject*> GetAllReceipts() const;
    std::vector<std::pair<ItemCraft*, ItemCraft*>> GetAllAutoUpgrades() const;

    // Animated placements of one frame start `delay` apart. The curve, which may be null, eases x and y.
    void Place(ItemCraft* item, FieldTile* tile, float delay, bool immediate, const Curve* customMoveCurve,
               float scale);
    void Place(ItemCraft* item, FieldTile* tile, bool immediate, const Curve* customMoveCurve = nullptr);
    // On a full board these throw GameExceptions::InventoryFullException. The first leaves the item to the caller.
    void PlaceRandom(ItemCraft* item, bool immediate, const Curve* customMoveCurve, bool shakeIfFull);
    void PlaceRandom(const ItemObject* itemObject);
    // Flies the item to a free tile; a full board destroys it.
    void PlaceRandomOrDestroy(ItemCraft* item);
    void Clear();

    static void SetGameObjectHierarchyLayer(GameObject* root, int layer) { root->SetLayerRecursively(layer); }

    void ToScaledDown();
    void ToDefaultScaled();
    bool IsFieldScaledDown() const { return isFieldScaledDown; }

    bool EquipmentLogicLocked = false;

    Ref<CamerasBindings> camerasBindings;  // found in the scene when not set
    Ref<Camera> mainCamera;                // of the pointer's ray; the bindings' main camera when not set
    Ref<GameObject> fieldRoot;             // parent of the tiles and their items; active while the board is open
    LayerMask tilesLayerMask = 0;
    float referenceRatio = 1;   // the screen's width over height at which the board has scale 1, its largest
    float objectOffset = 0.5f;  // how far an item rests in front of its tile
    float smoothDuration = 0.3f;
    float placeInterval = 0.3f;
    float topZoneSize = 0.5f;  // the share of the screen's height in which a drop equips
    float dragScaleUp = 1.5f;  // at the top of the screen

    int itemDefaultLayer = Layers::kDefault;
    int itemInDragLayer = Layers::kItemInDrag;
    int itemInFieldLayer = Layers::kItemInField;

    Ref<ParticleSystem> mergeEffect;
    Template<MergeResult> mergeResult;
    const MultiAudioClip* mergeSFX = nullptr;

    float scaleDownFactor = 1;
    float scaleDownHeight = 0;
    float scaleDownDuration = 0;

    float shakeDuration = 0.3f;
    Vec3 shakeStrength{0.1f, 0, 0};
    int shakeVibrato = 10;

private:
    struct Drag {
        Ref<FieldTile> itemTile;  // where it began; null while nothing is dragged
        Ref<ItemCraft> item;
        float depth = 0;
        Vec3 offset{0};
    };

    void Wake() override;
    void Start() override;
    void Update() override;

    void OnStateRequested(GameMessages::SetMergeFieldState state);
    void OnFightingStateChange(GameMessages::FightingStateChange change);
    void SetOpen(bool isOpen);

    std::vector<FieldTile*> FreeTiles() const;
    float NextStartDelay(float interval);
    void Fly(ItemCraft& item, Vec3 position, float scale, float startDelay, const Curve* customMoveCurve);
    void FinishPlacing(Ref<ItemCraft> item);
    void RefreshItemsCamera();
    void TweenPose(bool scaledDown);

    // In merge_field_drag.cpp.
    void HandlePointer();
    void BeginDrag(FieldTile& tile, Vec3 grabPoint, float depth);
    Drag EndDrag();
    void CancelDrag();
    void Highlight();
    void Drop(const Drag& dropped, FieldTile* target, float pointerHeight);
    void ReturnDragged(ItemCraft& item, FieldTile* home);
    void Merge(ItemCraft& dragged, FieldTile& from, FieldTile& onto, const ItemObject& result,
               const ReceiptObject* receipt, bool levelUp);

    // The camera that the pointer and the words of praise go by.
    Camera* ViewCamera() const;

    std::vector<Ref<FieldTile>> allTiles;
    std::vector<Ref<ItemCraft>> placingItems;
    Ref<MergeResult> shownMergeResult;  // the last merge's word, while it floats
    int64_t lastPlaceFrame = -1;
    int oneTimeItemsCount = 0;
    bool isFieldScaledDown = false;
    Tween shake;
    Drag drag;
};
