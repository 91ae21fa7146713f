/*
 * Records which item covers each tile and decides where a multi-tile shape may go. Placing checks
 * every cell of the shape before it writes, then frees the item's old cells and takes the new
 * ones. The overloads without a target try the tiles in index order, left to right and then down,
 * and stop at the first fit. CanPlaceIfUnlocked asks the same of a page without locks and changes
 * no tile.
 */
#include "game/perks_skills/perks/board/tiles_map.h"

#include <algorithm>

#include "game/items/inventory/inventory_item.h"

TilesMap::TilesMap(int columns, int rows) : tiles(static_cast<size_t>(columns * rows)), sizeX(columns), sizeY(rows) {}

Tile* TilesMap::GetTile(int x, int y) {
    // x needs its own check: on a page 5 wide, (5, 0) would otherwise give index 5, which is the
    // tile (0, 1).
    if (x < 0 || x >= sizeX || y < 0 || y >= sizeY) return nullptr;
    const auto index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(sizeX);
    return index < tiles.size() ? &tiles[index] : nullptr;
}

int TilesMap::GetTileIndex(const Tile* tile) const {
    if (tile < tiles.data() || tile >= tiles.data() + tiles.size()) return -1;
    return static_cast<int>(tile - tiles.data());
}

// The tile must be of this grid, since the -1 for a stranger stands for no cell. With 5 columns,
// index 17 gives (2, 3).
IVec2 TilesMap::GetTileCoords(const Tile* tile) const {
    const int index = GetTileIndex(tile);
    return {index % sizeX, index / sizeX};
}

Tile* TilesMap::GetMainTile(const InventoryItem* item) {
    for (Tile& tile : tiles)
        if (tile.item.get() == item && tile.IsMain) return &tile;
    return nullptr;
}

PlacingResult TilesMap::TryPlace(const std::shared_ptr<InventoryItem>& item, std::span<const IVec2> map,
                                 Tile* targetTile) {
    if (targetTile->IsLocked()) return {PlacingResultMessage::Error, targetTile};
    if (targetTile->item && targetTile->item != item) {
        // Only the target tile can ask for a merge. A twin under another cell of the shape is an
        // Error like any other item.
        const bool twins = targetTile->item->archetype == item->archetype;
        return {twins ? PlacingResultMessage::MergeRequest : PlacingResultMessage::Error, targetTile};
    }
    const IVec2 origin = GetTileCoords(targetTile);
    std::vector<Tile*> covered{targetTile};
    for (const IVec2 offset : map) {
        Tile* tile = GetTile(origin.x + offset.x, origin.y - offset.y);
        if (!tile) return {PlacingResultMessage::Error, nullptr};
        if ((tile->item && tile->item != item) || tile->IsLocked()) return {PlacingResultMessage::Error, tile};
        // The shape lists (0, 0) as well, so the target would otherwise be in here twice.
        if (std::ranges::find(covered, tile) == covered.end()) covered.push_back(tile);
    }
    // Comes after the last check, so that a failed move leaves the piece in its old place. It also
    // takes the main mark off the old tile, which keeps it to one per item.
    Remove(item.get());
    for (Tile* tile : covered) tile->item = item;
    targetTile->IsMain = true;
    return {PlacingResultMessage::Success, targetTile};
}

PlacingResult TilesMap::TryPlace(const std::shared_ptr<InventoryItem>& item, std::span<const IVec2> map) {
    for (Tile& tile : tiles) {
        const PlacingResult result = TryPlace(item, map, &tile);
        // A merge request is passed over like an error, so the search itself never leads to a
        // merge.
        if (result.message == PlacingResultMessage::Success) return result;
    }
    return {PlacingResultMessage::Error, nullptr};
}

bool TilesMap::CanPlaceIfUnlocked(Tile* targetTile, std::span<const IVec2> map, std::vector<Tile*>& placingTiles,
                                  std::span<Tile* const> except) {
    placingTiles.clear();
    const auto excepted = [&](const Tile* tile) { return std::ranges::find(except, tile) != except.end(); };
    if (targetTile->item || excepted(targetTile)) return false;
    placingTiles.push_back(targetTile);
    const IVec2 origin = GetTileCoords(targetTile);
    for (const IVec2 offset : map) {
        Tile* tile = GetTile(origin.x + offset.x, origin.y - offset.y);
        // A failure here can leave the cells found so far in placingTiles; the overload that
        // searches the page empties them at its end.
        if (!tile || excepted(tile) || tile->item) return false;
        placingTiles.push_back(tile);
    }
    return true;
}

bool TilesMap::CanPlaceIfUnlocked(std::span<const IVec2> map, std::vector<Tile*>& placingTiles,
                                  std::span<Tile* const> except) {
    for (Tile& tile : tiles)
        if (CanPlaceIfUnlocked(&tile, map, placingTiles, except)) return true;
    placingTiles.clear();
    return false;
}

void TilesMap::Remove(const InventoryItem* item) {
    for (Tile& tile : tiles) {
        if (tile.item.get() != item) continue;
        tile.item = nullptr;
        tile.IsMain = false;
    }
}

void TilesMap::Clear() {
    for (Tile& tile : tiles) {
        tile.item = nullptr;
        tile.IsMain = false;
    }
}
