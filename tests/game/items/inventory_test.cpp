/*
 * Checks the inventory and its archetype database against five hand-made archetypes: descent,
 * stacking, conversion into money or element progress, and saving. The fixture registers them in
 * the shared ItemsDatabase, and the inventory tests build their own Inventory over it. Money,
 * element progress and saved text sit outside the Inventory, in Profile, ElementsProgression and
 * Prefs, so tests set or read them there. The save tests work on the Prefs key "INVENTORY"
 * directly.
 */
#include "game/items/inventory/inventory.h"

#include <climits>

#include "engine/base/data.h"
#include "engine/platform/prefs.h"
#include "game/core/profile/profile.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/items/inventory/items_database.h"
#include "support/engine_test.h"

namespace {

class InventoryTest : public EngineTest {
protected:
    // Parents have to be added before their children, because a child takes the pointers that
    // earlier calls returned. The perk reaches cards through perkCards and reaches keys directly,
    // so it has two separate lines of descent.
    InventoryTest() {
        cards = Add("Cards", 10, InventoryItemArchetype::StackType::SINGLE);
        perkCards = Add("PerkCards", 11, InventoryItemArchetype::StackType::SINGLE, {cards});
        keys = Add("Keys", 20, InventoryItemArchetype::StackType::STACKABLE);
        perk = Add("FireFist1", 30, InventoryItemArchetype::StackType::SINGLE, {perkCards, keys});
        InventoryItemArchetype moneyKind;
        moneyKind.name = "Money";
        moneyKind.archetypeId = 40;
        // The card data goes in ahead of the converter, so a lookup that tried just the first
        // behaviour would miss the converter.
        moneyKind.AddBehaviour<ItemCardData>();
        moneyKind.AddBehaviour<ItemMoneyConvert>();
        money = database.Add(std::move(moneyKind));
    }

    const InventoryItemArchetype* Add(std::string name, int id, InventoryItemArchetype::StackType stack,
                                      std::vector<const InventoryItemArchetype*> parents = {}) {
        InventoryItemArchetype archetype;
        archetype.name = std::move(name);
        archetype.archetypeId = id;
        archetype.stackType = stack;
        archetype.parentArchetypes = std::move(parents);
        // The local archetype is moved away here, so callers keep the pointer that the database
        // returns and compare archetypes by that address.
        return database.Add(std::move(archetype));
    }

    ItemsDatabase& database = ItemsDatabase::Get();
    const InventoryItemArchetype *cards, *perkCards, *keys, *perk, *money;
};

TEST_F(InventoryTest, ArchetypesDescendThroughEveryParentAndConvertersAreFoundBehindOtherBehaviours) {
    EXPECT_TRUE(perk->IsChildOf(cards));
    EXPECT_TRUE(perk->IsChildOf(keys));
    // Descent is strict and runs one way: an archetype is not its own child, and a parent is no
    // child of its descendant.
    EXPECT_FALSE(cards->IsChildOf(cards));
    EXPECT_FALSE(cards->IsChildOf(perk));
    EXPECT_NE(money->GetBehaviour<IItemConvertable>(), nullptr);
    EXPECT_EQ(database.GetArchetypes(cards, true, true), (ItemsDatabase::Archetypes{cards, perkCards, perk}));
    // Name and id must each be unique on their own. The first call repeats a name with the unused
    // id 21, the second pairs a new name with id 20, which Keys already holds.
    EXPECT_THROW(Add("Keys", 21, InventoryItemArchetype::StackType::SINGLE), DataError);
    EXPECT_THROW(Add("Other", 20, InventoryItemArchetype::StackType::SINGLE), DataError);
}

TEST_F(InventoryTest, AStackStoresItsOwnCopySoTheCallersEntryNeverGrows) {
    Inventory inventory(database);
    std::vector<int> added;
    Object listener;
    inventory.OnItemAdded.Add(&listener, [&](const Inventory::Entry&, int count) { added.push_back(count); });

    // A level's reward entry, handed over twice: the second must not land on the first.
    const auto reward = std::make_shared<InventoryItem>(keys, 2);
    inventory.AddItem(reward);
    inventory.AddItem(reward);
    inventory.AddItem(keys, 3);
    // The three additions make 2 + 2 + 3 = 7 in a single entry. Had the inventory kept the
    // caller's pointer, this count would have grown with the stack.
    EXPECT_EQ(reward->count, 2);
    EXPECT_EQ(inventory.GetItemsCount(keys), 7);
    ASSERT_EQ(inventory.Items().size(), 1u);
    // Listeners get the amount of each addition, not the running total of 2, 4 and 7.
    EXPECT_EQ(added, (std::vector<int>{2, 2, 3}));

    // Single entries keep their identity, and count one each whatever they hold.
    const auto card = std::make_shared<InventoryItem>(perk, 3);
    inventory.AddItem(card);
    inventory.AddItem(perk, 3);
    EXPECT_TRUE(inventory.HasItem(card));
    EXPECT_EQ(inventory.GetItemsCount(perk), 2);
    EXPECT_EQ(inventory.GetItemsByArchetype(cards, true, true).size(), 2u);
    // With the first flag false descendants no longer match, and both entries are perks rather
    // than plain cards.
    EXPECT_TRUE(inventory.GetItemsByArchetype(cards, false, true).empty());

    // Removal is all or nothing: asking for 8 of 7 takes none, so the next call still finds all 7
    // and the emptied entry disappears.
    EXPECT_FALSE(inventory.RemoveItem(keys, 8));
    EXPECT_TRUE(inventory.RemoveItem(keys, 7));
    EXPECT_FALSE(inventory.HasItem(keys));
    EXPECT_TRUE(inventory.RemoveItem(card));
    // Removing by entry goes by identity, so this fails although another perk entry is still held.
    EXPECT_FALSE(inventory.RemoveItem(card));
}

TEST_F(InventoryTest, ConvertedItemsAreNeverStoredAndAreAlwaysNew) {
    Inventory inventory(database);
    Profile::Money.Set(10);
    inventory.AddItem(money, 15);
    EXPECT_TRUE(inventory.Items().empty());
    // The count comes from the profile's balance, 10 + 15 = 25, since the inventory itself holds
    // no entry.
    EXPECT_EQ(inventory.GetItemsCount(money), 25);
    EXPECT_TRUE(money->IsNew());
    // Coins on top of a nearly full balance fill it; they never wrap it round to a debt.
    Profile::Money.Set(INT_MAX - 5);
    inventory.AddItem(money, 15);
    EXPECT_EQ(inventory.GetItemsCount(money), INT_MAX);

    ItemObject& fire = ItemCatalog::Get().items.emplace_back();
    fire.name = "Fire";
    ElementsProgression::Instance().elementsInfos.push_back({.element = &fire});
    ElementsProgression::Instance().elementsInfos.back().SetCurrentProgress(0.6f);
    ItemElementProgressConvert progress;
    progress.itemObject = &fire;
    // The count is in hundredths of the progress: 150 on top of 0.6 goes past full, so it stops at
    // 1.0, which reads back as 100. The converter finds its element through itemObject, so the
    // item needs no archetype.
    progress.Convert(InventoryItem(nullptr, 150));
    EXPECT_EQ(progress.GetCount(), 100);
    EXPECT_EQ(Prefs::GetString("Elements"), R"({"progress":{"Fire":1.0}})");
}

TEST_F(InventoryTest, TheSaveIsJsonTextsInsideJsonAndReadsBackInOrder) {
    Inventory inventory(database);
    inventory.AddItem(perk, 1);
    inventory.AddItem(keys, 4);
    inventory.Save();
    // Each entry is a JSON text of its own inside the array, so one broken entry need not spoil
    // its neighbours. Only the count and the archetype's id are written, which is why ids must
    // stay the same between saves.
    EXPECT_EQ(Prefs::GetString("INVENTORY"),
              R"({"Data":["{\"Count\":1,\"ArchetypeId\":30}","{\"Count\":4,\"ArchetypeId\":20}"]})");

    Inventory loaded(database);
    loaded.Load();
    ASSERT_EQ(loaded.Items().size(), 2u);
    EXPECT_EQ(loaded.Items()[0]->archetype, perk);
    EXPECT_EQ(loaded.GetItemsCount(keys), 4);
}

TEST_F(InventoryTest, ADamagedSaveLosesNothingThatCanStillBeRead) {
    struct Case {
        std::string stored;
        size_t entries;  // after loading onto one key
        int errors;
    };
    const Case cases[] = {
        {"", 1, 0},                 // nothing saved yet
        {R"({"Data":[]})", 1, 0},   // an empty record leaves what is there
        {"{not json", 1, 1},        // kept as it was, and the text set aside
        {R"({"Data":[5]})", 1, 1},  // the wrong shape
        {R"({"Data":["{\"Count\":2,\"ArchetypeId\":20}","{oops","{\"Count\":1,\"ArchetypeId\":99}",)"
         R"("{\"Count\":1,\"ArchetypeId\":30}"]})",
         2, 2},  // the readable entries, in order
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        Prefs::SetString("INVENTORY", each.stored);
        Inventory inventory(database);
        // An entry is already present before loading, so a result of 1 shows that an empty or
        // unreadable save did not wipe it. In the last case the broken text and the unknown id 99
        // give the two errors, while ids 20 and 30 leave one keys entry and one perk entry.
        inventory.AddItem(keys, 9);
        inventory.Load();
        EXPECT_EQ(inventory.Items().size(), each.entries);
        EXPECT_EQ(TakeErrors(), each.errors);
    }
}

}  // namespace
