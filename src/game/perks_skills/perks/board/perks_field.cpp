/*
 * Applies card drops, piece moves, merges and key unlocks to one page of the board. The grid
 * decides whether a shape fits and writes the tiles itself; the code here then brings `pieces` in
 * line, calls the owner for the list, the inventory and saving, and publishes what changed. A drop
 * ends in an installation, a merge into the next level or a refusal, and a refused drop leaves the
 * page as it was.
 */
#include "game/perks_skills/perks/board/perks_field.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/sounds.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perks_data_system.h"

namespace {

std::span<const IVec2> ShapeOf(const InventoryItem& perk) { return PerkItemBehaviour::Of(perk).shape.map.map; }

}  // namespace

// tilesMap is declared before lockShown and so is built first, which lets its size set the number
// of flags. They start true because every tile starts locked.
PerksField::PerksField(PlayerPerksDataSystem& board, int columns, int rows)
    : owner(board), tilesMap(columns, rows), lockShown(tilesMap.Tiles().size(), true) {}

// Tutorial locks count too, so the free and unlocked counts drop while the tutorial holds tiles.
int PerksField::GetLockedTilesCount() const {
    return static_cast<int>(std::ranges::count_if(tilesMap.Tiles(), &Tile::IsLocked));
}

int PerksField::GetFreeTilesCount() const {
    return static_cast<int>(
        std::ranges::count_if(tilesMap.Tiles(), [](const Tile& tile) { return tile.IsEmpty() && !tile.IsLocked(); }));
}

int PerksField::UnlockedTilesCount() const { return TilesCount() - GetLockedTilesCount(); }

void PerksField::SetUnlockedData(std::span<const int> unlockedTiles) {
    for (const int index : unlockedTiles) {
        if (index < 0 || index >= TilesCount()) {
            Log::Warning("The perks record opens tile {} of a page of {}; passed over", index, TilesCount());
            continue;
        }
        tilesMap.Tiles()[static_cast<size_t>(index)].isLocked = false;
        // No key flies for an unlock that comes from the record, so the lock's picture goes at
        // once.
        lockShown[static_cast<size_t>(index)] = false;
    }
}

void PerksField::TryPlaceAndCreate(const Item& perk, int x, int y) {
    Tile* tile = tilesMap.GetTile(x, y);
    const PlacingResult result = tile ? tilesMap.TryPlace(perk, ShapeOf(*perk), tile) : PlacingResult{};
    if (result.message != PlacingResultMessage::Success) throw GameExceptions::CantPlacePerkToField(result);
    pieces.push_back(perk);
}

void PerksField::DropCard(Item card, Tile* nearest) {
    const PlacingResult result = nearest ? tilesMap.TryPlace(card, ShapeOf(*card), nearest) : PlacingResult{};
    switch (result.message) {
        // TryPlace has already written the tiles; Place only does the bookkeeping and the
        // messages.
        case PlacingResultMessage::Success: return Place(card, true);
        case PlacingResultMessage::MergeRequest:
            // A twin with no next level is refused outright. The search for another place is kept
            // for the Error case.
            if (TryMerge(result, card)) return;
            throw GameExceptions::CantPlacePerkToField(result);
        case PlacingResultMessage::Error: {
            // Dropped on a lock or a stranger: the first place where it fits will do.
            if (tilesMap.TryPlace(card, ShapeOf(*card)).message == PlacingResultMessage::Success)
                return Place(card, true);
            throw GameExceptions::CantPlacePerkToField({});
        }
    }
}

void PerksField::DropPiece(Item piece, Tile* nearest) {
    if (!nearest) return;
    const PlacingResult result = tilesMap.TryPlace(piece, ShapeOf(*piece), nearest);
    if (result.message == PlacingResultMessage::Success) {
        // The piece was installed before and still is, so only the change of layout is published,
        // with no PerkAction.
        GameLevel::Publish(GameMessages::PerksFieldChanged{});
    } else if (result.message == PlacingResultMessage::MergeRequest) {
        // The result can be ignored: a merge that is refused returns before it has touched the
        // tiles or `pieces`.
        TryMerge(result, piece);
    }
}

PerksField::Item PerksField::TakeBack(Item piece, Item nearCard) {
    owner.AddToList(piece, nearCard);
    Item merged;
    if (nearCard && !LockListMerging) merged = owner.MergeInList(piece, nearCard);
    // The list merge may have used the piece up, but `piece` is held by value, so its pointer
    // still finds the tiles to clear.
    tilesMap.Remove(piece.get());
    RemovePiece(piece);
    GameLevel::Publish(GameMessages::PerkAction{.perk = piece, .isInstalled = false, .isDestroyed = merged != nullptr});
    return merged;
}

bool PerksField::UnlockTile(Tile* tile, Ref<GameObject> lockIcon) {
    // A page that may not be unlocked yet lies under an overlay that takes the tap.
    if (!unlockable || !owner.KeyArchetype() || !tile || tilesMap.GetTileIndex(tile) < 0 || !tile->isLocked)
        return false;
    Inventory& inventory = owner.PlayerInventory();
    // The key is spent only after the tile has passed its checks, and RemoveItem has the last
    // word: if it fails, the tile stays locked.
    if (inventory.GetItemsCount(owner.KeyArchetype()) <= 0 || !inventory.RemoveItem(owner.KeyArchetype(), 1))
        return false;
    tile->isLocked = false;
    // The key flies to the lock; if the page is rebuilt before it lands, it just ends.
    const size_t index = static_cast<size_t>(tilesMap.GetTileIndex(tile));
    GameLevel::Publish(
        GameMessages::KeyUsed{.targetUI = lockIcon, .endCallback = [page = owner.WeakField(*this), index] {
                                  if (const auto live = page.lock()) live->lockShown[index] = false;
                              }});
    owner.GrowAfterUnlock();
    owner.OnTileUnlocked();
    return true;
}

std::vector<Tile*> PerksField::GetTilesForPossiblePerkPlace(const PerkItemBehaviour& perk,
                                                            std::span<Tile* const> except) {
    std::vector<Tile*> tiles;
    if (!tilesMap.CanPlaceIfUnlocked(perk.shape.map.map, tiles, except)) tiles.clear();
    return tiles;
}

// Publishes nothing and leaves both the locks and their pictures alone.
void PerksField::Clear() {
    pieces.clear();
    tilesMap.Clear();
}

PerksField::Item PerksField::TryMerge(const PlacingResult& result, Item current) {
    if (result.message != PlacingResultMessage::MergeRequest) return nullptr;
    // A copy, not a reference: Remove below resets the tile's own pointer, and the old piece is
    // still needed for the messages.
    const Item exist = result.tile->item;
    const InventoryItemArchetype* next = owner.GetNextLevel(*current, *exist);
    // All changes come after this point, so a refused merge costs nothing.
    if (!next) return nullptr;

    auto merged = std::make_shared<InventoryItem>(next, 1);
    RemovePiece(exist);
    RemovePiece(current);
    // Must be found before the tiles are cleared, since Remove also resets the IsMain mark that
    // this looks for.
    Tile* mainTile = tilesMap.GetMainTile(exist.get());
    tilesMap.Remove(current.get());
    tilesMap.Remove(exist.get());
    const auto shape = ShapeOf(*merged);
    // Both old pieces are off the grid by now, so their cells count as free. A one-cell piece at
    // (2, 3) that grows to the cells (0, 0) and (1, 0) also needs tile (3, 3); if that is locked
    // or taken, the next line looks over the whole page.
    bool placed = tilesMap.TryPlace(merged, shape, mainTile).message == PlacingResultMessage::Success;
    if (!placed) placed = tilesMap.TryPlace(merged, shape).message == PlacingResultMessage::Success;

    GameLevel::Publish(GameMessages::PerkAction{.perk = current, .isDestroyed = true});
    GameLevel::Publish(GameMessages::PerkAction{.perk = exist, .isDestroyed = true});
    if (placed) {
        pieces.push_back(merged);
        GameLevel::Publish(GameMessages::PerksFieldChanged{});
        GameLevel::Publish(GameMessages::PerkAction{.perk = merged, .isInstalled = true, .isCreated = true});
    } else {
        // No room for the bigger piece anywhere: it waits in the list rather than vanish.
        owner.AddToList(merged);
        GameLevel::Publish(GameMessages::PerkAction{.perk = merged, .isInstalled = false, .isCreated = true});
    }
    owner.RemoveFromInvetory(current);
    // A card merged straight from the list never went through Place, so it is still listed here.
    owner.RemoveFromList(current);
    owner.SaveAll();
    if (const MultiAudioClip* sound = Sounds::Common().mergePerk) sound->Play();
    return merged;
}

void PerksField::Place(const Item& perk, bool newInstall) {
    if (std::ranges::find(pieces, perk) == pieces.end()) pieces.push_back(perk);
    if (newInstall) {
        owner.RemoveFromList(perk);
        GameLevel::Publish(GameMessages::PerkAction{.perk = perk, .isInstalled = true});
    }
    GameLevel::Publish(GameMessages::PerksFieldChanged{});
}

void PerksField::RemovePiece(const Item& perk) { std::erase(pieces, perk); }
