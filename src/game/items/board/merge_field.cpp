/*
 * Runs the merge board: gathers its tiles, opens and closes it on level messages, answers what the
 * player holds and puts items on tiles. The PlaceRandom variants pick a free tile and end in
 * Place, which claims the tile at once and then sets the item down or flies it there. An item in
 * flight stays in placingItems until FinishPlacing, and the items camera is on while that list or
 * the drag holds something. A full board is reported by an exception.
 */
#include "game/items/board/merge_field.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/sound/sounds.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/receipts_database.h"

namespace {

// The board that woke last.
Ref<MergeField> instance;

}  // namespace

MergeField* MergeField::Instance() { return instance; }

void MergeField::Wake() {
    instance = this;
    // Emptied first, so that waking again does not list tiles twice.
    allTiles.clear();
    for (FieldTile* tile : object->GetAllInChildren<FieldTile>(Search::IncludeInactive)) allTiles.emplace_back(tile);
}

void MergeField::Start() {
    if (!camerasBindings) camerasBindings = Scenes::Find<CamerasBindings>(Search::IncludeInactive);
    GameLevel::Subscribe(this, &MergeField::OnStateRequested);
    GameLevel::Subscribe(this, &MergeField::OnFightingStateChange);
}

void MergeField::Update() {
    // Narrower screens shrink the board to keep it whole; wider ones leave it as designed, since growing
    // it would push the lower rows off the screen.
    object->SetLocalScale(std::min(Screen::Aspect() / referenceRatio, 1.0f));
    HandlePointer();
}

void MergeField::OnStateRequested(GameMessages::SetMergeFieldState state) {
    SetOpen(state.IsAvailable);
    EquipmentLogicLocked = state.EquipmentLogicLocked;
}

void MergeField::OnFightingStateChange(GameMessages::FightingStateChange change) {
    // The end of a fight does not reopen the board; that takes a SetMergeFieldState message.
    if (change.IsFighting) SetOpen(false);
}

void MergeField::SetOpen(bool isOpen) {
    // A drag never outlives the board: a release after it closed would equip in the middle of a fight.
    if (!isOpen) CancelDrag();
    if (GameObject* root = fieldRoot) root->SetActive(isOpen);
}

// Takes the first free tile in the order they were gathered, or null when the board is full.
FieldTile* MergeField::GetFreeTile() const {
    for (FieldTile* tile : allTiles)
        if (tile && tile->IsEmpty()) return tile;
    return nullptr;
}

std::vector<FieldTile*> MergeField::FreeTiles() const {
    std::vector<FieldTile*> free;
    for (FieldTile* tile : allTiles)
        if (tile && tile->IsEmpty()) free.push_back(tile);
    return free;
}

std::vector<const ItemObject*> MergeField::GetPlayerItems() const {
    std::vector<const ItemObject*> kinds;
    for (ItemCraft* item : GetPlayerItemsCraft()) kinds.push_back(item->itemObject);
    return kinds;
}

std::vector<ItemCraft*> MergeField::GetPlayerItemsCraft() const {
    std::vector<ItemCraft*> items;
    // Offer previews occupy their tile but are left out, so recipes and upgrades never count them.
    for (FieldTile* tile : allTiles)
        if (tile && !tile->IsEmpty() && tile->CurrentItemType != FieldTile::ItemType::RV)
            items.push_back(tile->PlacedItem());
    return items;
}

std::vector<const ReceiptObject*> MergeField::GetAllReceipts() const {
    std::vector<const ReceiptObject*> found;
    const ReceiptsDatabase* book = ReceiptsDatabase::Instance();
    if (!book) return found;
    const std::vector<const ItemObject*> items = GetPlayerItems();
    // Tries both orders of each pair, so 3 items make 6 lookups. A receipt that matches in both
    // orders, or for several pairs, is listed more than once.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = 0; j < items.size(); ++j)
            if (i != j)
                if (const ReceiptObject* receipt = book->GetReceipt(items[i], items[j])) found.push_back(receipt);
    return found;
}

std::vector<std::pair<ItemCraft*, ItemCraft*>> MergeField::GetAllAutoUpgrades() const {
    std::vector<std::pair<ItemCraft*, ItemCraft*>> found;
    const std::vector<ItemCraft*> items = GetPlayerItemsCraft();
    // Two equal items a and b appear as (a, b) and (b, a), so the number of entries is not the
    // number of possible merges.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = 0; j < items.size(); ++j)
            if (i != j && items[i]->itemObject == items[j]->itemObject && items[i]->itemObject->autoUpgrade)
                found.emplace_back(items[i], items[j]);
    return found;
}

void MergeField::Place(ItemCraft* item, FieldTile* tile, bool immediate, const Curve* customMoveCurve) {
    Place(item, tile, placeInterval, immediate, customMoveCurve, 1);
}

void MergeField::Place(ItemCraft* item, FieldTile* tile, float delay, bool immediate, const Curve* customMoveCurve,
                       float scale) {
    // A failure is logged and goes no further, so the caller gets no sign of it.
    try {
        // Keeping the world pose lets the flight start from where the item is seen now.
        item->object->SetParent(fieldRoot, Keep::WorldPose);
        // Claimed before the item arrives, so that another placement during the flight finds this
        // tile taken.
        tile->SetPlacedItem(item);
        // Counted for immediate placements too, which therefore push back later flights of the
        // same frame.
        const float startDelay = NextStartDelay(delay);
        Vec3 target = tile->object->LocalPosition() + item->tileLocalPosition;
        target.z -= objectOffset;
        const float size = item->cellScale * scale;
        if (immediate) {
            // A tween still running would pull the item away from the pose set here.
            Tweens::Kill(item->object);
            item->object->SetLocalPose(target, kNoRotation);
            item->object->SetLocalScale(size);
            SetGameObjectHierarchyLayer(item->object, itemInFieldLayer);
        } else {
            Fly(*item, target, size, startDelay, customMoveCurve);
        }
        item->OnPlacedToTile();
        GameLevel::Publish(GameMessages::ItemPlaced{.tile = tile->object, .item = item->object});
    } catch (const std::exception& error) {
        Log::Exception(error, "MergeField::Place");
    }
}

float MergeField::NextStartDelay(float interval) {
    const int64_t frame = Time::FrameCount();
    // Staggers items placed in one frame: at an interval of 0.1 the first three wait 0, 0.1 and
    // 0.2 seconds, and the next frame starts from 0 again.
    if (frame == lastPlaceFrame) {
        ++oneTimeItemsCount;
    } else {
        oneTimeItemsCount = 0;
        lastPlaceFrame = frame;
    }
    return static_cast<float>(oneTimeItemsCount) * interval;
}

void MergeField::Fly(ItemCraft& item, Vec3 position, float scale, float startDelay, const Curve* customMoveCurve) {
    GameObject* moved = item.object;
    Tweens::Kill(moved);
    // The custom curve shapes x and y only, which is why each axis gets its own tween; z keeps the
    // default easing.
    if (customMoveCurve) {
        Tweens::LocalMoveAxis(moved, 0, position.x, smoothDuration).SetDelay(startDelay).SetEase(*customMoveCurve);
        Tweens::LocalMoveAxis(moved, 1, position.y, smoothDuration).SetDelay(startDelay).SetEase(*customMoveCurve);
        Tweens::LocalMoveAxis(moved, 2, position.z, smoothDuration).SetDelay(startDelay);
    } else {
        Tweens::LocalMove(moved, position, smoothDuration).SetDelay(startDelay);
    }
    Tweens::LocalRotate(moved, kNoRotation, smoothDuration).SetDelay(startDelay);
    Tweens::Scale(moved, scale, smoothDuration).SetDelay(startDelay);
    SetGameObjectHierarchyLayer(moved, itemInDragLayer);
    placingItems.emplace_back(&item);
    RefreshItemsCamera();
    // Owned by the item, so nothing is left waiting once it is destroyed.
    Ref<ItemCraft> placed = &item;
    // Due when the tweens end: a delay of 0.2 and a duration of 0.3 make 0.5 seconds.
    Tweens::DelayedCall(moved, startDelay + smoothDuration, [this, placed] { FinishPlacing(placed); });
}

void MergeField::FinishPlacing(Ref<ItemCraft> item) {
    // An item that has meanwhile been picked up or handed to the hero keeps the layer it has now.
    const bool rests =
        item && drag.item != item && item->object->Parent() == fieldRoot.Get() &&
        std::ranges::any_of(allTiles, [&](FieldTile* tile) { return tile && tile->PlacedItem() == item; });
    if (rests) SetGameObjectHierarchyLayer(item->object, itemInFieldLayer);
    // Removed even if the item does not rest on a tile, or its entry would keep the camera on.
    std::erase_if(placingItems, [&](const Ref<ItemCraft>& each) { return !each || each == item; });
    RefreshItemsCamera();
}

void MergeField::RefreshItemsCamera() {
    // An item destroyed in flight never reaches FinishPlacing, so its dead entry has to be dropped
    // before the list is tested.
    std::erase_if(placingItems, [](const Ref<ItemCraft>& each) { return !each; });
    if (!camerasBindings) return;
    if (Camera* camera = camerasBindings->fieldItemsCamera) camera->SetEnabled(drag.item || !placingItems.empty());
}

// On a full board this throws before touching the item, which remains the caller's to keep or
// destroy.
void MergeField::PlaceRandom(ItemCraft* item, bool immediate, const Curve* customMoveCurve, bool shakeIfFull) {
    const std::vector<FieldTile*> free = FreeTiles();
    if (free.empty()) {
        if (shakeIfFull) {
            if (const MultiAudioClip* full = Sounds::Common().fullInventory) full->Play(1);
            if (GameObject* root = fieldRoot; root && !shake.IsActive())
                shake = Tweens::ShakePosition(root, shakeStrength, shakeDuration,
                                              static_cast<float>(shakeVibrato) / shakeDuration);
        }
        throw GameExceptions::InventoryFullException();
    }
    // The upper bound is excluded: 4 free tiles give an index from 0 to 3. The check above rules
    // out an empty range.
    FieldTile* tile = free[Random::Range(0, static_cast<int>(free.size()))];
    Place(item, tile, placeInterval, immediate, customMoveCurve, 1);
}

void MergeField::PlaceRandom(const ItemObject* itemObject) {
    // The copy exists before a free tile is known, so a full board must destroy it here; the
    // rethrow tells the caller that nothing was added.
    ItemCraft& copy = itemObject->prefab.Instantiate();
    try {
        PlaceRandom(&copy, false, nullptr, true);
    } catch (const GameExceptions::InventoryFullException&) {
        Destroy(copy.object);
        throw;
    }
}

void MergeField::PlaceRandomOrDestroy(ItemCraft* item) {
    try {
        PlaceRandom(item, false, nullptr, true);
    } catch (const GameExceptions::InventoryFullException&) {
        // The exception stops here, so the caller must not count on the item still existing after
        // the call.
        Destroy(item->object);
    }
}

void MergeField::Clear() {
    // Ends the drag first, so that it does not hold on to an item destroyed below.
    CancelDrag();
    for (FieldTile* tile : allTiles) {
        if (!tile) continue;
        if (ItemCraft* item = tile->PlacedItem()) {
            Tweens::Kill(item->object);
            Destroy(item->object);
        }
        // Redraws the tile as empty now, without waiting for its Update to notice the loss.
        tile->SetPlacedItem(nullptr);
    }
}

void MergeField::ToScaledDown() {
    // Asking for the pose already chosen does nothing, so repeated calls do not restart the tween.
    if (!isFieldScaledDown) TweenPose(true);
}

void MergeField::ToDefaultScaled() {
    if (isFieldScaledDown) TweenPose(false);
}

void MergeField::TweenPose(bool scaledDown) {
    // Set as the tween starts, so the flag tells which pose was asked for, not whether it has been
    // reached.
    isFieldScaledDown = scaledDown;
    GameObject* root = fieldRoot;
    if (!root) return;
    // The value is 0 in the normal pose and 1 in the lowered one, so shrinking runs from 0 to 1
    // and returning from 1 to 0. At 0.5 with a factor of 0.6 the scale is 0.8 and the height is
    // half of scaleDownHeight.
    const float from = scaledDown ? 0.0f : 1.0f;
    Tweens::Value(root, from, 1 - from, scaleDownDuration, [this, root](float v) {
        // LerpUnclamped would follow a value outside 0 to 1 past either pose.
        v = Clamp01(v);
        // Read afresh on each step, so x and z keep whatever they are and only the height is
        // driven.
        const Vec3 at = root->LocalPosition();
        root->SetLocalPosition({at.x, scaleDownHeight * v, at.z});
        root->SetLocalScale(LerpUnclamped(1.0f, scaleDownFactor, v));
    });
}
