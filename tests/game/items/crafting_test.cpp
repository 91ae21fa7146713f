/*
 * Checks the rules behind merging away from the board: which recipe answers for a pair, how
 * elements unlock and are saved, how a random batch is drawn and when an element counts as used.
 * Items and recipes are made first, and Book() then hands over the database to query. Some tests
 * read or write the raw Prefs records, which pins the stored names and text. Draws come from
 * generators with fixed seeds, so they repeat on every run.
 */
#include "engine/base/random.h"
#include "engine/platform/prefs.h"
#include "game/core/game_level.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/items_factory.h"
#include "game/items/crafting/not_used_item_save_service.h"
#include "game/items/item_fixture.h"
#include "game/levels/data/level_data.h"

namespace {

using RecipeTest = ItemFixture;

TEST_F(RecipeTest, TheFirstRecipeOfAPairDecidesEvenWhenItCannotBeMade) {
    ItemObject& wood = Element("Wood");
    ItemObject& stone = Element("Stone");
    ItemObject& axe = Weapon("Axe");
    ItemObject& club = Weapon("Club");
    ItemObject broken;  // no template
    Recipe(wood, wood, club);
    Recipe(stone, wood, axe);
    Recipe(stone, stone, broken);
    Recipe(stone, stone, club);
    ReceiptsDatabase& book = Book();
    EXPECT_EQ(book.GetReceipt(&wood, &stone)->result, &axe);
    EXPECT_EQ(book.GetReceipt(&stone, &wood)->result, &axe);
    EXPECT_EQ(book.GetReceipt(&wood, &wood)->result, &club);
    // The first stone pair leads to a result with no template, and the lookup must not fall
    // through to the club listed after it.
    EXPECT_EQ(book.GetReceipt(&stone, &stone), nullptr);
    EXPECT_EQ(book.GetReceipt(&axe, &wood), nullptr);
    EXPECT_EQ(book.GetPotentialReceipts({&wood, &wood}, &stone).size(), 2u);
}

TEST_F(RecipeTest, OnlyUnlockedElementPairsAreHandedOutAndTheEasyRecipeMovesToTheEnd) {
    ItemObject& wood = Element("Wood");
    ItemObject& ice = Element("Ice", false);
    ItemObject& sword = Weapon("Sword");
    ItemObject& laser = Weapon("Laser");
    const ReceiptObject& pair = Recipe(wood, wood, sword);
    const ReceiptObject& locked = Recipe(wood, ice, sword);
    const ReceiptObject& upgrade = Recipe(sword, wood, laser);
    ReceiptObject easy{.item1 = &sword, .item2 = &ice, .result = &laser};
    ReceiptsDatabase& book = Book();
    book.easyLightsaberReceipt = &easy;
    // The second recipe needs the locked ice and the third starts from a weapon, which leaves only
    // the first.
    EXPECT_EQ(book.GetAvailableBasicReceipts(), ReceiptsDatabase::Receipts{&pair});
    EXPECT_EQ(book.GetPossibleReceipts(&sword), ReceiptsDatabase::Receipts{&upgrade});

    GlobalSettings::EasyLightsaber.Set(false);
    book.ApplyRemoteConfig();
    EXPECT_EQ(book.receipts, (ReceiptsDatabase::Receipts{&pair, &locked, &upgrade}));
    GlobalSettings::EasyLightsaber.Set(true);
    book.ApplyRemoteConfig();
    // Applied twice on purpose: the easy recipe must still appear only once, at the end.
    book.ApplyRemoteConfig();
    EXPECT_EQ(book.receipts, (ReceiptsDatabase::Receipts{&pair, &locked, &upgrade, &easy}));
}

using ElementsTest = ItemFixture;

TEST_F(ElementsTest, ProgressIsClampedSavedUnderTheElementsNameAndUnlocksInOrder) {
    ItemObject& wood = Element("Wood");
    ItemObject& fire = Element("Fire", false);
    ItemObject& ice = Element("Ice", false);
    const ElementsProgression& elements = ElementsProgression::Instance();
    EXPECT_EQ(elements.GetNextItem()->element, &fire);

    const ElementProgressionInfo& fireInfo = *elements.FindProgression(&fire);
    // One step leaves the fire locked and the second unlocks it at full progress, which is saved
    // as 1.0.
    fireInfo.SetCurrentProgress(fireInfo.CurrentProgress() + fireInfo.progressPerLevel);
    EXPECT_FALSE(fireInfo.IsAvailable());
    fireInfo.SetCurrentProgress(fireInfo.CurrentProgress() + fireInfo.progressPerLevel);
    EXPECT_TRUE(fireInfo.IsAvailable());
    EXPECT_EQ(elements.GetNextItem()->element, &ice);
    // Values outside 0 to 1 are clamped when set: 1.3 is saved as 1.0 and -0.2 as 0.0.
    elements.FindProgression(&ice)->SetCurrentProgress(1.3f);
    elements.FindProgression(&wood)->SetCurrentProgress(-0.2f);
    EXPECT_EQ(Prefs::GetString("Elements"), R"({"progress":{"Fire":1.0,"Ice":1.0,"Wood":0.0}})");
    // The wood has no progress, yet it is not offered as next, because it was available from the
    // start.
    EXPECT_EQ(elements.GetNextItem(), nullptr);
    // An item that is not a progressing element yields null, so callers must check the result.
    EXPECT_EQ(elements.FindProgression(&Weapon("Sword")), nullptr);
}

TEST_F(ElementsTest, AnOlderSaveIsReadAndADamagedOneStartsAfreshWithoutStoppingTheGame) {
    ItemObject& fire = Element("Fire", false);
    // An older save holds one float per element under its own key, which is read when the elements
    // record has no entry.
    Prefs::SetFloat("progress_Fire", 0.4f);
    EXPECT_FLOAT_EQ(ElementsProgression::Instance().FindProgression(&fire)->CurrentProgress(), 0.4f);
    Profile::Elements().Data->progress.clear();

    Prefs::SetString("Elements", "{\"progress\": [broken");
    Profile::Elements().Load();
    EXPECT_EQ(TakeErrors(), 1);
    // Clears the older key as well; otherwise the lookup would find 0.4 there again and the fresh
    // start would not show.
    Prefs::SetFloat("progress_Fire", 0);
    EXPECT_EQ(ElementsProgression::Instance().FindProgression(&fire)->CurrentProgress(), 0);
    ElementsProgression::Instance().FindProgression(&fire)->SetCurrentProgress(0.5f);
    // The next change writes a whole new record over the damaged text.
    EXPECT_EQ(Prefs::GetString("Elements"), R"({"progress":{"Fire":0.5}})");
}

using FactoryTest = ItemFixture;

TEST_F(FactoryTest, TheCountTableCoversItsShareOfTheDrawAndLeavesTheRestToOne) {
    const std::vector<ItemsFactory::SpawnItemsChance> table{{.count = 2, .chance = 0.5f}, {.count = 3, .chance = 0.3f}};
    for (int seed = 0; seed < 20; ++seed) {
        SeededRandom draw(seed);
        SeededRandom twin(seed);
        // The twin has the same seed, so it reveals the number that the function is about to draw.
        const auto r = static_cast<float>(twin.NextDouble());
        // The chances add up along the table: below 0.5 gives 2, from there to 0.8 gives 3, and
        // the remaining 0.2 gives 1. A draw of 0.6 makes 3, a draw of 0.9 makes 1.
        EXPECT_EQ(ItemsFactory::GetRandomCount(draw, table), r < 0.5f ? 2 : r < 0.8f ? 3 : 1) << "r = " << r;
        EXPECT_EQ(draw.NextBits(), twin.NextBits());  // exactly one draw
    }
    SeededRandom draw(1);
    EXPECT_EQ(ItemsFactory::GetRandomCount(draw, {}), 1);
}

TEST_F(FactoryTest, ABatchHoldsEachElementOnceOrTwiceAndPrefersWhatWasNeverMerged) {
    ItemObject& a = Element("A");
    ItemObject& b = Element("B");
    ItemObject& c = Element("C");
    ItemObject& sword = Weapon("Sword");
    Recipe(a, b, sword);
    Recipe(a, c, sword);
    Recipe(c, c, sword);
    Book();
    ItemsFactory& factory = GameObject::Create("Factory").Add<ItemsFactory>();

    SeededRandom draw(7);
    // Three recipes are asked for, which is all there are. Together they name six ingredients, but
    // the batch holds only as many of each element as a single recipe needs: one A, one B and two
    // C.
    const std::vector<const ItemObject*> batch = factory.GenerateRandomItems(draw, 3);
    EXPECT_EQ(batch.size(), 4u);  // A, B and C once each, and a second C for the pair of two
    EXPECT_EQ(std::ranges::count(batch, &c), 2);
    EXPECT_EQ(std::ranges::count(batch, &a), 1);

    // Once A, B and C have all been merged, every recipe is fair game again; before, the fresh ones win.
    a.SetUsedBefore(true);
    b.SetUsedBefore(true);
    // Only C is still unmerged, and A with B is the one recipe without it. Preferring fresh
    // elements must therefore put C in the batch for each seed.
    for (int seed = 0; seed < 8; ++seed) {
        SeededRandom single(seed);
        const auto first = factory.GenerateRandomItems(single, 1);
        EXPECT_GE(std::ranges::count(first, &c), 1) << "seed " << seed;
    }
    EXPECT_TRUE(a.UsedBefore());
    // The mark is an integer stored under the item's name, and a 2 there does not count as used.
    Prefs::SetInt("A_used", 2);
    EXPECT_FALSE(a.UsedBefore());
}

using FirstUseTest = ItemFixture;

TEST_F(FirstUseTest, OnlyAWonLevelMarksTheElementsThatWereMergedInIt) {
    GameObject::Create("GameLevel").Add<GameLevel>();
    GameObject::Create("Marks").Add<NotUsedItemSaveService>();
    ItemObject& fire = Element("Fire");
    ItemObject& ice = Element("Ice");
    ItemObject& sword = Weapon("Sword");
    RunFrames();
    // Plays one level by messages alone: the start, two merges and the result. The second merge
    // uses the sword as an ingredient, to show that a weapon is not marked even when the level is
    // won.
    auto play = [&](bool won) {
        GameLevel::Publish(GameMessages::LevelStartedNotification{});
        GameLevel::Publish(GameMessages::ItemMerged{.item1 = &fire, .item2 = &ice, .result = &sword});
        GameLevel::Publish(GameMessages::ItemMerged{.item1 = &sword, .item2 = &fire, .result = &sword});
        auto data = std::make_shared<LevelProcessingData>();
        data->IsCompletedSuccessfully = won;
        GameLevel::Publish(GameMessages::LevelProcessingFinished{.ProcessingData = data});
    };
    // The lost level has to come first, since marks are kept and a win before it would already
    // have set them.
    play(false);
    EXPECT_FALSE(fire.UsedBefore());
    EXPECT_FALSE(ice.UsedBefore());
    play(true);
    EXPECT_TRUE(fire.UsedBefore());
    EXPECT_TRUE(ice.UsedBefore());
    EXPECT_FALSE(sword.UsedBefore());
}

}  // namespace
