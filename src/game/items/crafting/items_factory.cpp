/*
 * Draws recipes at random, gathers their inputs into a batch of item kinds, and makes world copies
 * of such a batch. The draws for a batch all come from the caller's generator, so their number and
 * order matter to whatever it yields next: first the count, if the caller gave none, then one
 * index for each recipe.
 */
#include "game/items/crafting/items_factory.h"

#include <algorithm>

#include "engine/base/data.h"
#include "engine/base/random.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/receipts_database.h"

namespace {

int CountOf(const std::vector<const ItemObject*>& items, const ItemObject* item) {
    return static_cast<int>(std::ranges::count(items, item));
}

// Counts what earlier recipes already put in the batch and adds only what is lacking: after A + B,
// the recipe A + C adds just C.
void AddInputs(std::vector<const ItemObject*>& batch, const ReceiptObject& receipt) {
    if (receipt.item1 == receipt.item2) {
        // A pair is enough to make it; a third copy would only crowd the board.
        for (int have = CountOf(batch, receipt.item1); have < 2; ++have) batch.push_back(receipt.item1);
        return;
    }
    for (const ItemObject* input : {receipt.item1, receipt.item2})
        if (CountOf(batch, input) == 0) batch.push_back(input);
}

}  // namespace

// Lays the chances end to end from 0 and returns the count whose stretch holds r. With count 2 at
// 0.5 and count 3 at 0.2, r = 0.6 gives 3, while r = 0.8 lies past both and gives 1.
int ItemsFactory::GetRandomCount(SeededRandom& randomGenerator, const std::vector<SpawnItemsChance>& chances) {
    const auto r = static_cast<float>(randomGenerator.NextDouble());
    float sum = 0;
    for (const SpawnItemsChance& entry : chances) {
        if (sum <= r && r < sum + entry.chance) return entry.count;
        sum += entry.chance;
    }
    return 1;
}

int ItemsFactory::GetRandomItemsCount(SeededRandom& randomGenerator) const {
    return GetRandomCount(randomGenerator, spawnItemsChances);
}

std::vector<const ItemObject*> ItemsFactory::GenerateRandomItems(SeededRandom& randomGenerator, int itemCount) const {
    const int wanted = itemCount > 0 ? itemCount : GetRandomCount(randomGenerator, spawnItemsChances);
    const ReceiptsDatabase* book = ReceiptsDatabase::Instance();
    std::vector<const ItemObject*> batch;
    if (!book) return batch;
    ReceiptsDatabase::Receipts all = book->GetAvailableBasicReceipts();
    ReceiptsDatabase::Receipts fresh;
    for (const ReceiptObject* receipt : all)
        if (!receipt->item1->UsedBefore() || !receipt->item2->UsedBefore()) fresh.push_back(receipt);
    // Each pass uses up a recipe, so the batch comes from fewer than wanted when the book runs
    // out.
    for (int drawn = 0; drawn < wanted && !all.empty(); ++drawn) {
        // The other recipes get a turn only when the fresh ones are used up.
        ReceiptsDatabase::Receipts& pool = fresh.empty() ? all : fresh;
        const int index = randomGenerator.Next(0, static_cast<int>(pool.size()));
        const ReceiptObject* receipt = pool[index];
        AddInputs(batch, *receipt);
        pool.erase(pool.begin() + index);
        // A recipe drawn from fresh is still in all and has to leave it too, or it could be drawn
        // a second time later.
        if (const auto inAll = std::ranges::find(all, receipt); inAll != all.end()) all.erase(inAll);
    }
    return batch;
}

std::vector<Ref<ItemCraft>> ItemsFactory::SpawnItems(const std::vector<const ItemObject*>& items, Vec3 position) const {
    std::vector<Ref<ItemCraft>> copies;
    copies.reserve(items.size());
    for (const ItemObject* item : items)
        copies.emplace_back(&item->prefab.Instantiate(position, FromEuler(itemsSpawnedRotation)));
    return copies;
}

void ReadValue(const DataNode& node, std::vector<ItemsFactory::SpawnItemsChance>& chances) {
    chances.clear();
    float total = 0;
    for (const DataNode& item : node.Items()) {
        ItemsFactory::SpawnItemsChance& entry = chances.emplace_back();
        item.Require("count", entry.count);
        item.Require("chance", entry.chance);
        item.Check(entry.count >= 1, "a batch draws at least one recipe");
        item.Check(entry.chance >= 0, "a chance can't be below 0");
        total += entry.chance;
    }
    // The slack lets through sums that float rounding pushes just past 1, such as ten chances of
    // 0.1.
    node.Check(total <= 1.0001f, "the chances add up to more than 1");
}
