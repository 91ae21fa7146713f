#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/screens/drop_item_card.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/sound/sounds.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/ui/cameras/item_camera_renderer.h"
#include "game/ui/result/level_complete_screen.h"
#include "game/ui/screens/ui_service.h"
#include "screens_test.h"

namespace {

using namespace GameMessages;

class LevelCompleteTest : public ScreensTest {
protected:
    LevelCompleteScreen& screen = *ui->levelCompleteScreen;

    void Finish(const std::shared_ptr<LevelProcessingData>& result) {
        GameLevel::Publish(LevelProcessingFinished{.ProcessingData = result});
        RunSeconds(0.1);
    }
    bool LootboxShown() const { return screen.lootboxObjects.at(0)->IsActive(); }
    // Frame by frame for that long, the bar never goes back nor past `to`, and it ends there, with the label.
    void ExpectBarRunsOnTo(float to, double seconds, const std::string& name) {
        const Image& bar = *screen.elementProgressionImage;
        float shown = bar.fillAmount;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames(1);
            EXPECT_GE(bar.fillAmount, shown - 1e-5f) << name << ", frame " << frame;
            EXPECT_LE(bar.fillAmount, to + 1e-5f) << name << ", frame " << frame;
            shown = bar.fillAmount;
        }
        EXPECT_FLOAT_EQ(bar.fillAmount, to) << name;
        EXPECT_EQ(screen.elementProgressionLabel->text, fmt::format("{:.0f}%", to * 100)) << name;
    }
};

TEST_F(LevelCompleteTest, TheTitleTellsTheResultAndTheBonus) {
    struct Case {
        bool success;
        LevelData::LevelTypes type;
        const char* title;
        bool progressShown;
    };
    for (const Case& test : {Case{true, LevelData::LevelTypes::DEFAULT, "LEVEL 3\nCOMPLETED", false},
                             Case{false, LevelData::LevelTypes::DEFAULT, "LEVEL 3\nFAILED", false},
                             Case{true, LevelData::LevelTypes::BONUS, "LEVEL BONUS", false}}) {
        Finish(Result(2, test.success, test.type));
        EXPECT_EQ(screen.resultDisplay->text, test.title);
        // None of these levels brings an element closer.
        EXPECT_EQ(screen.elementProgressionRoot->IsActive(), test.progressShown) << test.title;
        GameLevel::Publish(ReturnToMenuIntention{});
    }
}

TEST_F(LevelCompleteTest, TheContinueButtonArmsAfterItsDelayAndLeadsBackToTheMenu) {
    std::vector<ReturnToMenuIntention> returns;
    Hear(returns);
    Finish(Result(0, true));
    EXPECT_FALSE(screen.continueButtonGroup->takesTouches);
    RunSeconds(4);
    EXPECT_TRUE(screen.continueButtonGroup->takesTouches);
    EXPECT_FLOAT_EQ(screen.continueButtonGroup->alpha, 1);
    screen.continueButton->Click();
    EXPECT_EQ(returns.size(), 1u);
    EXPECT_FALSE(Shown(screen));
}

TEST_F(LevelCompleteTest, ALootboxTakesOnePressMoreAndIsGoneFromTheNextShowing) {
    std::vector<ReturnToMenuIntention> returns;
    Hear(returns);
    auto withBox = Result(0, true);
    withBox->Lootbox = std::make_shared<LootboxData>();
    Finish(withBox);
    EXPECT_TRUE(LootboxShown());
    screen.Continue();
    EXPECT_TRUE(returns.empty());
    EXPECT_EQ(screen.continueButtonText->text, "CONTINUE");
    screen.Continue();
    EXPECT_EQ(returns.size(), 1u);

    // A failed level, then a won one without a box: neither shows the last level's.
    Finish(Result(1, false));
    EXPECT_FALSE(LootboxShown());
    screen.Continue();
    EXPECT_EQ(returns.size(), 2u);
    Finish(Result(1, true));
    EXPECT_FALSE(LootboxShown());
}

// The element that the level brings closer is shown as its model, at the scale it is shown by itself, by a
// camera that draws only while the window shows.
TEST_F(LevelCompleteTest, TheElementIsItsOwnModelDrawnWhileTheWindowShows) {
    ItemObject stone;
    stone.prefab = Template<ItemCraft>{"Stone", [](GameObject& root) {
                                           root.Add<ItemCraft>().scaleInProgression = 0.7f;
                                           GameObject::Create("Model", &root);
                                       }};
    const ElementProgressionInfo element{.element = &stone};
    auto won = Result(2, true);
    won->levelData->RewardElement = &element;
    const ItemCameraRenderer& renderer = *screen.itemCameraRenderer;
    const Camera& camera = *renderer.cam;
    EXPECT_FALSE(camera.IsEnabled());

    Finish(won);
    ASSERT_NE(renderer.Shown(), nullptr);
    EXPECT_EQ(renderer.Shown()->name, "Stone");
    EXPECT_EQ(renderer.Shown()->LocalScale(), Vec3(0.7f));
    EXPECT_EQ(renderer.Shown()->Children().at(0)->layer, renderer.layer);
    EXPECT_TRUE(renderer.IsEnabled());
    EXPECT_TRUE(camera.IsEnabled());
    const TextureImage* picture = screen.itemOpenedScaleUpRoot->GetInChildren<TextureImage>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture, camera.target.get());

    GameLevel::Publish(ReturnToMenuIntention{});
    RunFrames(2);
    EXPECT_FALSE(Shown(screen));
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_FALSE(camera.IsEnabled());

    // A level that brings no element closer shows none.
    Finish(Result(3, true));
    EXPECT_EQ(renderer.Shown(), nullptr);
}

TEST_F(LevelCompleteTest, ShowingWithoutAResultIsRefused) {
    screen.progressData = nullptr;
    EXPECT_THROW(screen.Show(), std::logic_error);
}

}  // namespace

namespace {

// A reward card is heard as the window's clip reveals it, and not before.
TEST_F(LevelCompleteTest, ARevealedCardIsHeard) {
    GameObject::Create("Sounds").Add<SoundPlayService>();
    const std::vector<const AudioClip*>& clips = Sounds::Get("card_show")->clips;
    const auto heard = [&] {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(Search::IncludeInactive), [&](const AudioSource* s) {
            return s->IsPlaying() && std::ranges::count(clips, s->clip) > 0;
        });
    };
    GameLevel::Publish(LevelProcessingFinished{.ProcessingData = Result(0, true)});
    EXPECT_FALSE(heard());
    EXPECT_TRUE(RunUntil(heard, 3));
}

TEST_F(LevelCompleteTest, DoubledRewardsCountTheMoneyOnToTwiceAndTakeTheOfferAway) {
    Finish(Result(0, true));
    RunSeconds(2);
    EXPECT_TRUE(screen.doubleRewardButton->object->IsActive());
    GameLevel::Publish(LevelRewardsMultiplied{});
    EXPECT_FALSE(screen.doubleRewardButton->object->IsActive());
    EXPECT_EQ(screen.moneyCard->StartCount(), 120);
    EXPECT_EQ(screen.moneyCard->TargetCount(), 240);
    RunSeconds(1);
    EXPECT_EQ(screen.moneyCard->countText->text, "+240");
}

// Both offers to double go with a result that holds something to double, and only with one.
TEST_F(LevelCompleteTest, TheOffersToDoubleComeOnlyWithSomethingToDouble) {
    InventoryItemArchetype gems;
    gems.name = "Gems";
    gems.stackType = InventoryItemArchetype::StackType::STACKABLE;
    gems.AddBehaviour<ItemCardData>();
    struct Case {
        bool success;
        int money;
        bool item;
        bool offered;
    };
    for (const Case& test : {Case{false, 0, false, false}, Case{false, 30, false, true}, Case{true, 0, false, false},
                             Case{true, 0, true, true}, Case{true, 120, false, true}}) {
        auto result = Result(0, test.success);
        result->EarnedMoney = test.money;
        if (test.item) result->Rewards = {std::make_shared<InventoryItem>(&gems, 5)};
        Finish(result);
        const std::string name = fmt::format("success {} money {} item {}", test.success, test.money, test.item);
        EXPECT_EQ(screen.doubleRewardButton->object->IsActive(), test.offered) << name;
        EXPECT_EQ(screen.skipRvButton->object->IsActive(), test.offered) << name;
        GameLevel::Publish(ReturnToMenuIntention{});
        RunSeconds(0.5);
    }
}

}  // namespace

namespace {

// Showing again while the slots are still borrowed (a retry after the slots filled up) used to take the
// window itself for the place to give them back to.
TEST_F(LevelCompleteTest, TheBorrowedSlotsGoBackWhereTheyCameFromEvenAfterASecondShowing) {
    GameObject& menu = GameObject::Create("MenuSlots");
    GameObject& slots = GameObject::Create("LootboxSlots", &menu);
    screen.lootboxesPanel = &slots;
    auto full = Result(0, true);
    full->Lootbox = std::make_shared<LootboxData>();
    full->lootboxRepalceRequest = true;
    Finish(full);
    EXPECT_EQ(slots.Parent(), screen.lootboxReplaceRoot.Get());
    screen.Show();
    EXPECT_EQ(screen.OldLootboxesParent(), &menu);
    EXPECT_FALSE(screen.replaceSlotButton->AcceptsTaps());
    screen.Continue();
    EXPECT_EQ(screen.continueButtonText->text, "SKIP");
    RunFrames(2);
    EXPECT_TRUE(screen.replaceSlotButton->AcceptsTaps());
    screen.Continue();
    EXPECT_EQ(slots.Parent(), &menu);
    EXPECT_EQ(screen.OldLootboxesParent(), nullptr);
}

}  // namespace

namespace {

// A perk's card shows the cells of its shape and no count; a stack's card its count and no shape.
TEST_F(LevelCompleteTest, APerkCardShowsItsShapeAndAStackItsCount) {
    const auto kind = [](std::string name, InventoryItemArchetype::StackType stack) {
        InventoryItemArchetype archetype;
        archetype.name = std::move(name);
        archetype.stackType = stack;
        archetype.AddBehaviour<ItemCardData>().iconType = CardIconType::Full;
        return archetype;
    };
    InventoryItemArchetype perk = kind("Perk", InventoryItemArchetype::StackType::SINGLE);
    perk.AddBehaviour<PerkItemBehaviour>().shape = ShapeObject({{0, 0}, {1, 0}, {1, 1}});
    const InventoryItemArchetype gems = kind("Gems", InventoryItemArchetype::StackType::STACKABLE);
    auto won = Result(0, true);
    won->Rewards = {std::make_shared<InventoryItem>(&perk, 1), std::make_shared<InventoryItem>(&gems, 5)};
    Finish(won);
    ASSERT_EQ(screen.DropItemCards().size(), 2u);
    const auto cells = [](const DropItemCard& card) {
        const GameObject& area = *card.mapItemTemplate->object->Parent();
        return area.IsActive() ? static_cast<int>(area.Children().size()) : 0;
    };
    const DropItemCard& perkCard = *screen.DropItemCards()[0]->dropItemCard;
    const DropItemCard& gemsCard = *screen.DropItemCards()[1]->dropItemCard;
    EXPECT_EQ(cells(perkCard), 3);
    EXPECT_FALSE(perkCard.countText->IsEnabled());
    EXPECT_EQ(cells(gemsCard), 0);
    EXPECT_TRUE(gemsCard.countText->IsEnabled());
    GameLevel::Publish(ReturnToMenuIntention{});
}

}  // namespace

namespace {

// From the window's first frame the bar stands where the element stood before the level, and it only moves on
// from there to where the level took it: never back from what the last window left, be that another element's
// unlocking or a lost level's, whose bar is not shown.
TEST_F(LevelCompleteTest, TheBarMovesOnlyFromTheElementsProgressBeforeTheLevelToAfterIt) {
    const ElementProgressionInfo energy{.progressPerLevel = 0.34f}, magic{.progressPerLevel = 0.25f};
    struct Case {
        const char* name;
        const ElementProgressionInfo* element;
        bool success;
        float before, after;
    };
    // Shown one after the other, as a player meets them.
    for (const Case& test :
         {Case{"energy unlocked", &energy, true, 0.68f, 1}, Case{"the next element", &magic, true, 0, 0.25f},
          Case{"that element lost", &magic, false, 0.25f, 0.25f},
          Case{"that element won after the loss", &magic, true, 0.25f, 0.5f}}) {
        auto result = Result(6, test.success);
        result->levelData->RewardElement = test.element;
        result->InitialElemenetProgression = test.before;
        GameLevel::Publish(LevelProcessingFinished{.ProcessingData = result});
        EXPECT_EQ(screen.elementProgressionRoot->IsActive(), test.success) << test.name;
        const Image& bar = *screen.elementProgressionImage;
        const Label& label = *screen.elementProgressionLabel;
        EXPECT_FLOAT_EQ(bar.fillAmount, test.before) << test.name;
        EXPECT_EQ(label.text, fmt::format("{:.0f}%", test.before * 100)) << test.name;
        if (test.success) ExpectBarRunsOnTo(test.after, 2, test.name);
        else RunSeconds(2);
        GameLevel::Publish(ReturnToMenuIntention{});
        RunFrames(2);
    }
}

}  // namespace

namespace {

// Doubled as the window opens (for gems, before the bar has started to fill) or once it has filled, the bar
// runs on to the doubled figure and shows the element unlocked when that reaches the whole.
TEST_F(LevelCompleteTest, DoubledRewardsFillTheBarToTwiceTheShareWhenEverTheyCome) {
    const ElementProgressionInfo metal{.progressPerLevel = 0.5f};
    for (const double doubledAfter : {0.02, 2.0}) {
        const std::string name = fmt::format("doubled after {} s", doubledAfter);
        auto result = Result(2, true);
        result->levelData->RewardElement = &metal;
        result->InitialElemenetProgression = 0;
        GameLevel::Publish(LevelProcessingFinished{.ProcessingData = result});
        RunSeconds(doubledAfter);
        GameLevel::Publish(LevelRewardsMultiplied{});
        ExpectBarRunsOnTo(1, 2, name);
        EXPECT_FLOAT_EQ(screen.itemOpenedRoot->alpha, 1) << name;
        GameLevel::Publish(ReturnToMenuIntention{});
        RunFrames(2);
    }
}

}  // namespace
