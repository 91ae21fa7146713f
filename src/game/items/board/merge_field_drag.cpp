// The board's pointer handling: press, drag, and the drop that moves, merges, equips or returns.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_level.h"
#include "game/core/sound/sounds.h"
#include "game/items/board/merge_field.h"
#include "game/items/board/merge_result.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/receipts_database.h"

namespace {

constexpr float kDragDepthOffset = 0.5f;  // a dragged item rides this much nearer the eye than the tiles
constexpr float kBurstLift = 0.8f;        // tile widths between a merge's burst and the tiles it flies over

// What a drop of `dragged` on `onto` would make, if anything.
struct DropOutcome {
    const ReceiptObject* receipt = nullptr;
    bool levelUp = false;
};

DropOutcome Evaluate(const ItemCraft& dragged, const ItemCraft& target) {
    DropOutcome outcome;
    if (const ReceiptsDatabase* book = ReceiptsDatabase::Instance())
        outcome.receipt = book->GetReceipt(dragged.itemObject, target.itemObject);
    // Only copies of one kind climb a level; other kinds may have no table at all.
    if (dragged.itemObject == target.itemObject) {
        const ItemCraft& higher = target.level > dragged.level ? target : dragged;
        outcome.levelUp = target.itemObject->CanLevelUp(higher.level);
    }
    return outcome;
}

void Play(const MultiAudioClip* sound) {
    if (sound) sound->Play(1);
}

}  // namespace

Camera* MergeField::ViewCamera() const {
    return mainCamera ? mainCamera.Get() : camerasBindings ? camerasBindings->mainCamera.Get() : nullptr;
}

void MergeField::HandlePointer() {
    const Camera* camera = ViewCamera();
    if (!camera) return;
    const Vec2 pointer = Input::PointerPosition();
    const Ray ray = camera->ScreenToRay(pointer);
    FieldTile* selected = nullptr;
    float hitDistance = 0;
    if (const auto hit = Physics::Raycast(ray, Physics::kUnlimited, tilesLayerMask)) {
        if (Collider* collider = hit->collider) selected = collider->object->GetInParents<FieldTile>();
        hitDistance = hit->distance;
    }
    // A drag whose item was destroyed under it ends quietly.
    if (drag.itemTile && !drag.item) EndDrag();

    if (Input::PointerPressed()) {
        // A press while a drag runs means its release was lost: the item goes home first.
        if (drag.item) CancelDrag();
        if (Time::Scale() < 1e-4f) return;
        if (selected && selected->OverridenLogic) {
            selected->OverridenLogic();
            return;
        }
        if (selected && selected->PlacedItem() && selected->PlacedItem()->itemObject)
            BeginDrag(*selected, ray.At(hitDistance), hitDistance);
    }
    RefreshItemsCamera();

    const float height = camera->ScreenToViewport(pointer).y;
    if (ItemCraft* item = drag.item) {
        item->object->SetPosition(ray.At(drag.depth - kDragDepthOffset) + drag.offset);
        item->object->SetLocalScale(1 + (dragScaleUp - 1) * Clamp01(height));
    }
    if (Input::PointerReleased() && drag.item) {
        // The drag is over before anyone hears of the drop: an equip starts the fight, which closes the board.
        Drop(EndDrag(), selected, height);
        RefreshItemsCamera();
    }
}

void MergeField::BeginDrag(FieldTile& tile, Vec3 grabPoint, float depth) {
    ItemCraft* item = tile.PlacedItem();
    Tweens::Kill(item->object);
    std::erase_if(placingItems, [&](const Ref<ItemCraft>& each) { return each == item; });
    Play(Sounds::Common().dragBegin);
    SetGameObjectHierarchyLayer(item->object, itemInDragLayer);
    item->OnTakeFromTile();
    drag = {.itemTile = &tile, .item = item, .depth = depth, .offset = item->object->Position() - grabPoint};
    Highlight();
}

void MergeField::Highlight() {
    const ItemCraft& dragged = *drag.item;
    for (FieldTile* tile : allTiles) {
        if (!tile) continue;
        try {
            const ItemCraft* target = tile->PlacedItem();
            if (!target || tile == drag.itemTile.Get()) {
                tile->SetCanCraft(true);
                continue;
            }
            const DropOutcome outcome = Evaluate(dragged, *target);
            tile->SetCanCraft(outcome.receipt || outcome.levelUp);
        } catch (const std::exception& error) {
            Log::Exception(error, "MergeField::Highlight");
        }
    }
}

MergeField::Drag MergeField::EndDrag() {
    Drag ended = drag;
    drag = {};
    for (FieldTile* tile : allTiles)
        if (tile) tile->SetCanCraft(true);
    return ended;
}

void MergeField::CancelDrag() {
    const Drag ended = EndDrag();
    if (ItemCraft* item = ended.item) ReturnDragged(*item, ended.itemTile);
}

void MergeField::ReturnDragged(ItemCraft& item, FieldTile* home) {
    if (home && (home->IsEmpty() || home->PlacedItem() == &item)) Place(&item, home, placeInterval, false, nullptr, 1);
    else PlaceRandomOrDestroy(&item);
}

void MergeField::Drop(const Drag& dropped, FieldTile* target, float pointerHeight) {
    ItemCraft& dragged = *dropped.item;
    FieldTile* home = dropped.itemTile;
    if (!target) {
        if (pointerHeight > 1 - topZoneSize && !EquipmentLogicLocked && dragged.itemObject->equipable) {
            Tweens::Kill(dragged.object);
            if (home) home->SetPlacedItem(nullptr);
            SetGameObjectHierarchyLayer(dragged.object, itemDefaultLayer);
            GameLevel::Publish(GameMessages::PlayerEquipItemRequest{.item = &dragged});
        } else {
            Play(Sounds::Common().dragEnd);
            ReturnDragged(dragged, home);
        }
        return;
    }
    if (target->IsEmpty()) {
        Play(Sounds::Common().dragEnd);
        if (target->OverridenLogic) {
            target->OverridenLogic();
            ReturnDragged(dragged, home);
        } else {
            if (home) home->SetPlacedItem(nullptr);
            Place(&dragged, target, placeInterval, false, nullptr, 1);
        }
        return;
    }
    const bool own = target == home;
    const DropOutcome outcome = own ? DropOutcome{} : Evaluate(dragged, *target->PlacedItem());
    const ItemObject* result = outcome.receipt   ? outcome.receipt->result
                               : outcome.levelUp ? dragged.itemObject
                                                 : nullptr;
    const bool overridden = static_cast<bool>(target->OverridenLogic);
    if (overridden) target->OverridenLogic();
    if (overridden || !result || !home) {
        ReturnDragged(dragged, home);
        return;
    }
    Merge(dragged, *home, *target, *result, outcome.receipt, outcome.levelUp);
}

void MergeField::Merge(ItemCraft& dragged, FieldTile& from, FieldTile& onto, const ItemObject& result,
                       const ReceiptObject* receipt, bool levelUp) {
    ItemCraft& other = *onto.PlacedItem();
    const ItemObject* draggedKind = dragged.itemObject;
    const ItemObject* otherKind = other.itemObject;
    // The result starts at the higher input's level, one above it when the inputs are equal copies that
    // could still climb, recipe or not. The new copy is made before the inputs go, so a failure loses nothing.
    const int higherLevel = std::max(dragged.level, other.level);
    ItemCraft& made = result.prefab.Instantiate(fieldRoot);
    made.PromoteTo(levelUp ? higherLevel + 1 : higherLevel);

    Tweens::Kill(dragged.object);
    Tweens::Kill(other.object);
    Destroy(dragged.object);
    Destroy(other.object);
    from.SetPlacedItem(nullptr);
    onto.SetPlacedItem(nullptr);

    const Vec3 spot = onto.object->Position();
    if (ParticleSystem* burst = mergeEffect) {
        // In front of the tiles, which face the camera along their -z: a burst in their plane would
        // scatter half its sparks behind the board, dimmed by the tiles' glass.
        burst->object->SetPosition(onto.object->ToWorld(Vec3(0, 0, -kBurstLift)));
        burst->Play();
    }
    made.object->SetPosition(spot);
    GameLevel::Publish(GameMessages::Merged{.Result = &made});
    Place(&made, &onto, placeInterval, false, nullptr, 1);
    if (mergeResult) {
        // One word at a time: the new one takes the place of the last, which would lie under it.
        if (MergeResult* last = shownMergeResult) Destroy(last->object);
        MergeResult& text = mergeResult.Instantiate(fieldRoot);
        text.object->SetLocalPose(onto.object->LocalPosition(), kNoRotation);
        text.camera = ViewCamera();
        if (receipt) text.SetResult(*receipt);
        else text.SetResultGood();
        shownMergeResult = &text;
    }
    Play(mergeSFX);
    GameLevel::Publish(GameMessages::ItemMerged{.item1 = draggedKind, .item2 = otherKind, .result = &result});
}
