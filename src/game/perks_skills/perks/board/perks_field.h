// One page of the perks board: its grid, the pieces on it, whether it may be unlocked yet, and what a
// drop, a move or a key does to it. Only the page on screen takes the player's gestures.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "game/perks_skills/perks/board/tiles_map.h"

class InventoryItem;
class PerkItemBehaviour;
class PlayerPerksDataSystem;

class PerksField {
public:
    using Item = std::shared_ptr<InventoryItem>;

    PerksField(PlayerPerksDataSystem& owner, int columns, int rows);

    TilesMap& Map() { return tilesMap; }
    const std::vector<Item>& Pieces() const { return pieces; }
    int TilesCount() const { return static_cast<int>(tilesMap.Tiles().size()); }
    int GetLockedTilesCount() const;
    int GetFreeTilesCount() const;
    int UnlockedTilesCount() const;

    // Whether a tile's lock is drawn: it stays until the key spent on it has flown there.
    bool LockShown(int index) const { return lockShown.at(static_cast<size_t>(index)); }

    bool IsUnlockable() const { return unlockable; }
    void SetUnlockable(bool isUnlockable) { unlockable = isUnlockable; }
    // An index that names no tile of the page is logged and passed over.
    void SetUnlockedData(std::span<const int> unlockedTiles);

    // A saved perk. Throws CantPlacePerkToField unless it goes exactly where it was; a saved perk never
    // merges, since a merge would publish and save while the board is half built.
    void TryPlaceAndCreate(const Item& perk, int x, int y);

    // Items are taken by value: a caller may pass an element of Pieces() or List(), which these change.
    //
    // A card from the list let go over the page, near the tile. Throws CantPlacePerkToField when it
    // neither lands nor merges, and the card goes back to the list.
    void DropCard(Item card, Tile* nearest);
    // A piece let go over the page. One that neither moves nor merges stays where it was.
    void DropPiece(Item piece, Tile* nearest);
    // A piece dragged off the page becomes a list card, dropped beside `nearCard` (may be null), with
    // which it merges when it can. Gives the merged card, or null.
    Item TakeBack(Item piece, Item nearCard);

    // Spends one key, which flies to `lockIcon`. False, and nothing changes, without a key or on a tile
    // that is open already.
    bool UnlockTile(Tile* tile, Ref<GameObject> lockIcon = {});

    // The tiles a perk of that shape could take once unlocked, main tile first; empty if none.
    std::vector<Tile*> GetTilesForPossiblePerkPlace(const PerkItemBehaviour& perk, std::span<Tile* const> except = {});

    void Clear();

    // Set by the perks tutorial.
    bool LockListMerging = false;
    bool DisableDragFromFieldToList = false;

private:
    // Two of one perk and level on the board become one of the next level, on the old piece's main tile
    // or, failing that, the first place it fits; with no room at all it becomes a list card. Null when
    // the two don't merge.
    Item TryMerge(const PlacingResult& result, Item current);
    void Place(const Item& perk, bool newInstall);
    void RemovePiece(const Item& perk);

    PlayerPerksDataSystem& owner;
    TilesMap tilesMap;
    std::vector<Item> pieces;  // in the order made
    std::vector<bool> lockShown;
    bool unlockable = true;
};
