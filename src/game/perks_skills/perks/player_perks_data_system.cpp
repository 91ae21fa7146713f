/*
 * Rebuilds the perks board from the saved record and the inventory, then keeps both in step while
 * cards are placed, taken off and merged and tiles are opened. Reload has to come first: it fills
 * the pages, then the list, and only then starts listening to the board's messages. After that an
 * install message moves a card between inventory and board and saves the result. The order of the
 * list is not saved, so a load builds it anew from the inventory.
 */
#include "game/perks_skills/perks/player_perks_data_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/sound/sounds.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/items_database.h"
#include "game/perks_skills/perks/perk_cards.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"

// Loads nothing and subscribes to nothing: until Reload there are no pages and currentField is -1,
// so CurrentField() throws.
PlayerPerksDataSystem::PlayerPerksDataSystem(Inventory& playerInventory, const ItemsDatabase& database,
                                             const InventoryItemArchetype* keys)
    : inventory(playerInventory),
      itemsDatabase(database),
      perkAbstractArchetype(database.Named(kPerkAbstractArchetype)),
      keyItemArchetype(keys) {}

PlayerPerksDataSystem::~PlayerPerksDataSystem() { BindMessages(false); }

std::vector<const InventoryItemArchetype*> PlayerPerksDataSystem::AllPerks() const {
    return itemsDatabase.GetArchetypes(perkAbstractArchetype, true, false);
}

// Messages are off during the load, since a handler running then would save a record with only
// some of its pages. The pages come before the list because a perk that no longer fits goes back
// to the inventory, from which the list is then read.
void PlayerPerksDataSystem::Reload() {
    BindMessages(false);
    LoadDataField();
    LoadDataList();
    BindMessages(true);
    OnReloaded();
}

void PlayerPerksDataSystem::BindMessages(bool bind) {
    // Makes repeated calls harmless: the first Reload and the destructor may both ask to unbind
    // when nothing is bound.
    if (bind == messagesBound) return;
    messagesBound = bind;
    if (bind) {
        GameLevel::Subscribe(this, &PlayerPerksDataSystem::OnPerkInstallChanged);
        GameLevel::Subscribe<GameMessages::PerksFieldChanged>(this, &PlayerPerksDataSystem::OnPerksFieldChanged);
    } else {
        GameLevel::Unsubscribe(this, &PlayerPerksDataSystem::OnPerkInstallChanged);
        GameLevel::Unsubscribe<GameMessages::PerksFieldChanged>(this, &PlayerPerksDataSystem::OnPerksFieldChanged);
    }
}

std::shared_ptr<PerksField> PlayerPerksDataSystem::CreateField() {
    return fields.emplace_back(std::make_shared<PerksField>(*this, kFieldColumns, kFieldRows));
}

// Matches by address, so a page dropped by a reload gives an empty pointer.
std::weak_ptr<PerksField> PlayerPerksDataSystem::WeakField(const PerksField& field) const {
    for (const auto& each : fields)
        if (each.get() == &field) return each;
    return {};
}

void PlayerPerksDataSystem::LoadDataField() {
    installedPerks.clear();
    fields.clear();
    currentField = -1;
    const auto& record = Profile::PerksFieldData().Data;
    // A copy, so that padding it leaves the profile's record alone until the next save.
    std::vector<PlayerPerksFieldData> pages = record ? record->fields : decltype(pages){};
    // Growth needs a page being unlocked and one to preview: a short record is padded with locked pages.
    const bool fresh = pages.empty();
    while (pages.size() < 2) pages.emplace_back();

    bool gaveBack = false;
    for (const auto& page : pages) {
        PerksField& field = *CreateField();
        field.SetUnlockedData(page.unlockedTiles);
        for (const auto& [archetypeId, x, y] : page.perks) {
            const InventoryItemArchetype* archetype = itemsDatabase.FindById(archetypeId);
            // An entry passed over here is not handed back, and it is gone from the record after
            // the next save, which writes only what lies on the tiles.
            if (!archetype || !archetype->IsChildOf(perkAbstractArchetype) ||
                !archetype->GetBehaviour<PerkItemBehaviour>()) {
                Log::Warning("The perks record holds {}, which is no perk card; passed over", archetypeId);
                continue;
            }
            const auto perk = std::make_shared<InventoryItem>(archetype, 1);
            try {
                field.TryPlaceAndCreate(perk, x, y);
                // Reached only when the placing did not throw, so a perk that is handed back is
                // never installed on the hero.
                installedPerks.push_back(perk);
            } catch (const GameExceptions::CantPlacePerkToField& error) {
                // Its shape or its tiles changed since it was saved: it is handed back, not lost.
                const Tile* tile = error.placingResult.tile;
                const auto flag = [](bool value) { return value ? "True" : "False"; };
                Log::Warning(
                    "CAN'T PLACE TO FIELD FROM SAVE, message: {} tile info: {}",
                    error.placingResult.message == PlacingResultMessage::MergeRequest ? "MergeRequest" : "Error",
                    tile ? fmt::format("{} {}", flag(tile->IsEmpty()), flag(tile->IsLocked())) : "Tile is null");
                if (tile && tile->item)
                    Log::Warning("CAN'T PLACE TO FIELD FROM SAVE, item: {}", tile->item->archetype->name);
                Log::Warning("CAN'T PLACE TO FIELD FROM SAVE\n{}", error.what());
                GiveBack(perk);
                gaveBack = true;
            }
        }
    }

    // The page before the last full and the last untouched: that last one is open, and a preview follows.
    if (!fresh) {
        // With 4 by 4 pages, a last page with no open tile after one with all 16 open is itself
        // the page being unlocked, and a locked preview is added behind it. If the page before has
        // only 15 open, the last one is the preview.
        const int last = fields.back()->UnlockedTilesCount();
        const int previous = fields[fields.size() - 2]->UnlockedTilesCount();
        if (last == 0) {
            if (previous >= fields[fields.size() - 2]->TilesCount()) CreateField()->SetUnlockable(false);
            else fields.back()->SetUnlockable(false);
        }
    } else {
        fields.back()->SetUnlockable(false);
    }
    SetCurrentField(0);
    // Otherwise each load would hand the same perk back again.
    if (gaveBack) SaveAll();
}

void PlayerPerksDataSystem::GiveBack(const Item& perk) {
    perk->count = 1;
    inventory.AddItem(perk);
}

// Without a near card AddToList inserts at the top, so the cards end up in reverse: the last one
// found is shown first.
void PlayerPerksDataSystem::LoadDataList() {
    list.clear();
    for (const InventoryItemArchetype* archetype : AllPerks())
        for (const Item& item : inventory.GetItemsByArchetype(archetype, true, true)) AddToList(item);
}

// The cards are taken by value because a reference to an element of the list would change its
// meaning once the erase shifts the rest. The near card is looked up after the erase for the same
// reason.
void PlayerPerksDataSystem::AddToList(Item card, Item nearCard) {
    RemoveFromList(card);
    const auto near = std::ranges::find(list, nearCard);
    list.insert(nearCard && near != list.end() ? near : list.begin(), card);
}

void PlayerPerksDataSystem::RemoveFromList(Item card) { std::erase(list, card); }

void PlayerPerksDataSystem::MoveToFront(const Item& card) {
    if (std::ranges::find(list, card) != list.end()) AddToList(card);
}

// Only reorders cards already in the list. From A, B, C, moving A before C first leaves B, C and
// then gives B, A, C; with `after` it gives B, C, A.
void PlayerPerksDataSystem::PlaceBeside(const Item& card, const Item& nearCard, bool after) {
    if (card == nearCard || std::ranges::find(list, card) == list.end()) return;
    RemoveFromList(card);
    const auto near = std::ranges::find(list, nearCard);
    auto at = list.begin();
    if (nearCard && near != list.end()) at = after ? std::next(near) : near;
    list.insert(at, card);
}

void PlayerPerksDataSystem::SetCurrentField(int index) {
    if (fields.empty()) return;
    currentField = std::clamp(index, 0, static_cast<int>(fields.size()) - 1);
}

// A card passes between the record and the inventory, so both are written together; saving one
// alone could lose the card or double it at the next load.
void PlayerPerksDataSystem::SaveAll() {
    SaveDataField();
    inventory.Save();
}

void PlayerPerksDataSystem::SaveDataField() {
    PlayerPerksFieldDataArray record;
    for (const auto& field : fields) {
        auto& page = record.fields.emplace_back();
        TilesMap& map = field->Map();
        std::vector<const InventoryItem*> collected;
        for (Tile& tile : map.Tiles()) {
            const int index = map.GetTileIndex(&tile);
            // A tile the tutorial holds for a card was opened with a key all the same.
            if (!tile.isLocked) page.unlockedTiles.push_back(index);
            // A perk covers several tiles but is written once, at its main tile, whose coordinates
            // are what LoadDataField passes back when placing it.
            if (!tile.item || !tile.IsMain || std::ranges::find(collected, tile.item.get()) != collected.end())
                continue;
            collected.push_back(tile.item.get());
            const IVec2 coords = map.GetTileCoords(&tile);
            page.perks.push_back({tile.item->archetype->archetypeId, coords.x, coords.y});
        }
    }
    auto& saved = Profile::PerksFieldData();
    saved.Data = std::move(record);
    saved.Save();
}

// Relies on archetype names ending in a single level digit: two cards named X2 look for X3. The
// same archetype means the same perk and level; a name ending in 4 or in anything but 1 to 3 gives
// null.
const InventoryItemArchetype* PlayerPerksDataSystem::GetNextLevel(const InventoryItem& item1,
                                                                  const InventoryItem& item2) const {
    if (item1.archetype != item2.archetype) return nullptr;
    const std::string& name = item1.archetype->name;
    if (name.empty()) return nullptr;
    const int level = name.back() - '0';
    if (level < 1 || level >= 4) return nullptr;
    const std::string nextName = name.substr(0, name.size() - 1) + std::to_string(level + 1);
    for (const InventoryItemArchetype* archetype : AllPerks())
        if (archetype->name == nextName) return archetype;
    return nullptr;
}

// A card lying on a page is not in the inventory, hence the check.
void PlayerPerksDataSystem::RemoveFromInvetory(const Item& item) {
    if (inventory.HasItem(item)) inventory.RemoveItem(item);
}

PlayerPerksDataSystem::Item PlayerPerksDataSystem::MergeInList(Item card, Item nearCard) {
    if (!nearCard || card == nearCard) return nullptr;
    const InventoryItemArchetype* next = GetNextLevel(*card, *nearCard);
    if (!next) return nullptr;
    auto merged = std::make_shared<InventoryItem>(next, 1);
    RemoveFromList(card);
    // The merged card takes the place of the one it was dropped on.
    const auto at = std::ranges::find(list, nearCard);
    // Measured after the dropped card has left the list. With A, B, C, D and A dropped on C, the
    // slot is 1 in B, C, D, and the result is B, merged, D; measured earlier it would be 2 and put
    // the merged card after D.
    const auto slot = at == list.end() ? list.size() : static_cast<size_t>(at - list.begin());
    RemoveFromList(nearCard);
    RemoveFromInvetory(card);
    RemoveFromInvetory(nearCard);
    inventory.AddItem(merged);
    list.insert(list.begin() + static_cast<long>(std::min(slot, list.size())), merged);
    SaveAll();
    if (const MultiAudioClip* sound = Sounds::Common().mergePerk) sound->Play();
    return merged;
}

// A card made on the board was never in the inventory, so installing it takes nothing out; a
// destroyed one must not come back, so removing it puts nothing in. The record changes in all
// these cases and is saved each time.
void PlayerPerksDataSystem::OnPerkInstallChanged(const GameMessages::PerkAction& action) {
    Log::Info("{} isInstalled: {}", action.perk->archetype->name, action.isInstalled ? "True" : "False");
    if (action.isInstalled && !action.isCreated) {
        inventory.RemoveItem(action.perk);
    } else if (!action.isInstalled && !action.isDestroyed) {
        action.perk->count = 1;
        inventory.AddItem(action.perk);
    }
    SaveAll();
}

void PlayerPerksDataSystem::OnPerksFieldChanged() { SaveDataField(); }

void PlayerPerksDataSystem::GrowAfterUnlock() {
    if (fields.size() >= 2) {
        // Refers to the page itself, not to its slot in the vector, so it stays valid when
        // CreateField adds another page.
        PerksField& previous = *fields[fields.size() - 2];
        // When the 16th tile of the next to last page opens, the preview becomes the page to
        // unlock and a new preview follows. The next to last page is then the former preview, so
        // nothing more is added until that one is full too.
        if (previous.UnlockedTilesCount() >= previous.TilesCount()) {
            fields.back()->SetUnlockable(true);
            CreateField()->SetUnlockable(false);
        }
    }
    SaveAll();
}
