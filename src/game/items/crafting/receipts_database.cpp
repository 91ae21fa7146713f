/*
 * Answers which items combine by scanning one ordered list of recipes. Wake makes this book the
 * shared instance and lets a remote setting add or remove one optional recipe, at once and again
 * when the config loads. Queries for a pair or a result look at the list alone, while the
 * available and possible ones also ask the progression which elements are unlocked. The lists
 * returned hold pointers to the recipes, not copies.
 */
#include "game/items/crafting/receipts_database.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/core/app.h"
#include "game/core/settings/global_settings.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_object.h"

namespace {

Ref<ReceiptsDatabase> instance;

}  // namespace

// Searches the scene when no book is held yet, so a caller that runs before Wake gets one too.
ReceiptsDatabase* ReceiptsDatabase::Instance() {
    if (!instance) instance = Scenes::Find<ReceiptsDatabase>(Search::IncludeInactive);
    return instance;
}

void ReceiptsDatabase::Wake() {
    instance = this;
    ApplyRemoteConfig();
    if (App::IsRemoteConfigLoaded()) ApplyRemoteConfig();
    // Owned by the book, so a reloaded scene leaves nothing behind.
    App::OnRemoteConfigLoaded().Add(this, &ReceiptsDatabase::ApplyRemoteConfig);
}

const ReceiptObject* ReceiptsDatabase::GetReceipt(const ItemObject* item1, const ItemObject* item2) const {
    // The search ends at the first recipe with these inputs even if it is incomplete, so that one
    // hides a later recipe for the same pair.
    for (const ReceiptObject* receipt : receipts)
        if (receipt->IsResultFrom(item1, item2)) return receipt->IsValid() ? receipt : nullptr;
    return nullptr;
}

bool ReceiptsDatabase::HasReceipt(const ItemObject* item, const Items& items) const {
    return std::ranges::any_of(items, [&](const ItemObject* other) { return GetReceipt(item, other) != nullptr; });
}

bool ReceiptsDatabase::HasPotentialMerges(const Items& inventory, const ItemObject* element) const {
    for (const ItemObject* item : inventory)
        for (const ReceiptObject* receipt : receipts)
            if (receipt->ContainsObject(item, false) && receipt->ContainsObject(element, false)) return true;
    return false;
}

ReceiptsDatabase::Receipts ReceiptsDatabase::GetPotentialReceipts(const Items& inventory,
                                                                  const ItemObject* element) const {
    Receipts found;
    for (const ItemObject* item : inventory)
        for (const ReceiptObject* receipt : receipts)
            if (receipt->IsResultFrom(element, item)) found.push_back(receipt);
    return found;
}

// An element that the progression doesn't list counts as locked. The book's own progression, if
// set, goes before the shared one.
bool ReceiptsDatabase::IsUnlockedElement(const ItemObject* item) const {
    const ElementsProgression& progression =
        elementsProgression ? *elementsProgression : ElementsProgression::Instance();
    const ElementProgressionInfo* info = progression.FindProgression(item);
    return info && info->IsAvailable();
}

// Reads both inputs untested, so each recipe in the list must have them set.
ReceiptsDatabase::Receipts ReceiptsDatabase::GetAvailableBasicReceipts() const {
    Receipts found;
    for (const ReceiptObject* receipt : receipts)
        if (!receipt->item1->equipable && !receipt->item2->equipable && IsUnlockedElement(receipt->item1) &&
            IsUnlockedElement(receipt->item2))
            found.push_back(receipt);
    return found;
}

// Filters the basic list, which holds no equipable inputs, so a weapon passed here finds nothing.
ReceiptsDatabase::Receipts ReceiptsDatabase::GetAvailableReceipts(const ItemObject* withItem) const {
    Receipts found;
    for (const ReceiptObject* receipt : GetAvailableBasicReceipts())
        if (receipt->item1 == withItem || receipt->item2 == withItem) found.push_back(receipt);
    return found;
}

ReceiptsDatabase::Receipts ReceiptsDatabase::GetPossibleReceipts(const ItemObject* withItem) const {
    Receipts found;
    for (const ReceiptObject* receipt : receipts) {
        const ItemObject* a = receipt->item1;
        const ItemObject* b = receipt->item2;
        // At least one input must be an element; an equipable one needs no unlocking.
        if (a->equipable && b->equipable) continue;
        if ((!a->equipable && !IsUnlockedElement(a)) || (!b->equipable && !IsUnlockedElement(b))) continue;
        // The input that joins withItem has to be an element. With a weapon W and an unlocked
        // element E, the recipe W + E is found for W but not for E.
        if ((a == withItem && !b->equipable) || (b == withItem && !a->equipable)) found.push_back(receipt);
    }
    return found;
}

ReceiptsDatabase::Receipts ReceiptsDatabase::GetPossibleReceipts(const Items& withItems) const {
    return withItems.empty() ? GetAvailableBasicReceipts() : GetPossibleReceiptsOnly(withItems);
}

ReceiptsDatabase::Receipts ReceiptsDatabase::GetPossibleReceiptsOnly(const Items& withItems) const {
    Receipts found;
    // A recipe whose two inputs are both in withItems turns up once for each, hence the search
    // before adding. The result follows the order of withItems first, then that of the book.
    for (const ItemObject* item : withItems)
        for (const ReceiptObject* receipt : GetPossibleReceipts(item))
            if (std::ranges::find(found, receipt) == found.end()) found.push_back(receipt);
    return found;
}

ReceiptsDatabase::Receipts ReceiptsDatabase::GetAllReceipts(const ItemObject* forItem) const {
    Receipts found;
    for (const ReceiptObject* receipt : receipts)
        if (receipt->result == forItem) found.push_back(receipt);
    return found;
}

// Can be run any number of times: the recipe is added only when missing and removed only when
// present.
void ReceiptsDatabase::ApplyRemoteConfig() {
    if (!easyLightsaberReceipt) return;
    // If reading the setting throws, the list stays as it was and Wake still goes on to subscribe.
    try {
        const auto held = std::ranges::find(receipts, easyLightsaberReceipt);
        if (!GlobalSettings::EasyLightsaber.Get()) {
            if (held != receipts.end()) receipts.erase(held);
        } else if (held == receipts.end()) {
            // At the end, so that a recipe with the same inputs already in the book keeps winning
            // in GetReceipt.
            receipts.push_back(easyLightsaberReceipt);
        }
    } catch (const std::exception& error) {
        Log::Exception(error, "ReceiptsDatabase::ApplyRemoteConfig");
    }
}
