// A page's grid of tiles, row by row from the top, and the rules for putting multi-tile perks on it.
// Tile coordinates have y growing down; shape offsets have y growing up, so an offset (dx, dy) from a
// main tile at (x, y) covers (x + dx, y - dy).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "game/core/game_exceptions.h"
#include "game/perks_skills/perks/board/tile.h"

class TilesMap {
public:
    // Every tile starts locked.
    TilesMap(int columns, int rows);
    TilesMap(const TilesMap&) = delete;
    TilesMap& operator=(const TilesMap&) = delete;

    std::vector<Tile>& Tiles() { return tiles; }
    const std::vector<Tile>& Tiles() const { return tiles; }
    int SizeX() const { return sizeX; }
    int SizeY() const { return sizeY; }

    // Null off the grid.
    Tile* GetTile(int x, int y);
    Tile* GetTile(IVec2 coords) { return GetTile(coords.x, coords.y); }
    // -1 for a stranger.
    int GetTileIndex(const Tile* tile) const;
    IVec2 GetTileCoords(const Tile* tile) const;
    Tile* GetMainTile(const InventoryItem* item);

    // With the item's main tile on the target. A cell the item covers already counts as free, so a piece
    // can move onto its own old cells. A failure changes nothing.
    PlacingResult TryPlace(const std::shared_ptr<InventoryItem>& item, std::span<const IVec2> map, Tile* targetTile);
    // On the first tile where it fits; the result's tile is that main tile.
    PlacingResult TryPlace(const std::shared_ptr<InventoryItem>& item, std::span<const IVec2> map);

    // Whether the shape would fit on empty tiles there once they were unlocked, avoiding `except`. The
    // cells are listed main tile first, which comes twice since the shape lists (0, 0) too.
    bool CanPlaceIfUnlocked(Tile* targetTile, std::span<const IVec2> map, std::vector<Tile*>& placingTiles,
                            std::span<Tile* const> except = {});
    bool CanPlaceIfUnlocked(std::span<const IVec2> map, std::vector<Tile*>& placingTiles,
                            std::span<Tile* const> except = {});

    void Remove(const InventoryItem* item);
    // Locks stay.
    void Clear();

private:
    std::vector<Tile> tiles;
    int sizeX;
    int sizeY;
};
