/*
 * Publishes level, key and hint messages, or calls a display directly, and then reads the widgets'
 * own fields to see what the player would be shown. Messages go through GameLevel and take effect
 * inside Publish wherever a test checks straight after it; anything that flies, fades or is
 * replaced needs frames run first. Displays that are built by hand are wired on an inactive object
 * and switched on last, while the others come ready with ScreensTest.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/ui/displays/hints_service.h"
#include "game/ui/displays/keys_display_screen.h"
#include "game/ui/displays/level_progress_display.h"
#include "game/ui/displays/levels_progress_display.h"
#include "game/ui/screens/fighting_screen.h"
#include "game/ui/screens/ui_service.h"
#include "screens_test.h"

namespace {

using namespace GameMessages;

TEST_F(ScreensTest, StageMarkersStandForFightsAndChestsAndLightUpAsTheyPass) {
    auto level = std::make_shared<LevelData>();
    // Six stages but four markers: the perk stage at 0 and the completion stage at 5 get none, so
    // the markers carry stage indexes 1 to 4.
    for (const auto& stage : std::initializer_list<std::shared_ptr<LevelStageBase>>{
             std::make_shared<InstallPerksStage>(), std::make_shared<EnemyStage>(), std::make_shared<EnemyStage>(),
             std::make_shared<ChestStage>(), std::make_shared<BossStage>(), std::make_shared<LevelCompletionStage>()})
        level->Stages.push_back(stage);
    GameLevel::Publish(LevelStartedNotification{.Data = level});
    LevelProgressDisplay& display = *ui->fightScreen->progressDisplay;
    ASSERT_EQ(display.Items().size(), 4u);
    std::vector<int> indexes;
    for (const SpriteProgressItem* item : display.Items()) indexes.push_back(item->StageIndex);
    EXPECT_EQ(indexes, (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(display.levelText->text, "Level 1");
    EXPECT_TRUE(display.Items()[2]->additionalImage->object->IsActive());  // the chest
    EXPECT_FALSE(display.Items()[0]->additionalImage->object->IsActive());

    // Reads each marker's state afresh at every call: 0 is still ahead, 1 is the one to play next,
    // 2 is passed.
    const auto states = [&] {
        std::vector<int> shown;
        for (const SpriteProgressItem* item : display.Items()) shown.push_back(item->ProgressIndex());
        return shown;
    };
    // Stage 0 has no marker of its own, yet finishing it moves the first marker to 1, because
    // stage 1 is now next. Finishing stage 2 likewise leaves stages 1 and 2 passed and stage 3
    // next, which gives 2, 2, 1, 0.
    GameLevel::Publish(LevelStageCompletedNotification{.StageIndex = 0});
    EXPECT_EQ(states(), (std::vector{1, 0, 0, 0}));
    GameLevel::Publish(LevelStageCompletedNotification{.StageIndex = 2});
    EXPECT_EQ(states(), (std::vector{2, 2, 1, 0}));
    GameLevel::Publish(LevelStageCompletedNotification{.StageIndex = 4});
    EXPECT_EQ(states(), (std::vector{2, 2, 2, 2}));

    // The next level's markers replace these.
    GameLevel::Publish(LevelStartedNotification{.Data = level});
    // Counted a frame later: four markers rather than eight show that the new set was not added to
    // the old.
    RunFrames(1);
    EXPECT_EQ(display.Items().size(), 4u);
}

TEST_F(ScreensTest, TheMenuMarksTheLevelsOfTheCycle) {
    auto& display = Find<LevelsProgressDisplay>();
    display.levelsIndicators.resize(5);
    // The index counts from zero, so 7 reads as level 8. With five dots to a cycle, 7 mod 5 is 2:
    // dots 0 and 1 are done, dot 2 is current, dots 3 and 4 are ahead.
    display.SetCurrentLevel(7);
    EXPECT_EQ(display.currentLevelLabel->text, "LEVEL 8");
    std::vector<Color> colors;
    for (const Image* dot : display.levelsIndicators) colors.push_back(dot->color);
    const auto [done, current, ahead] = display.indicatorsColors;
    EXPECT_EQ(colors, (std::vector{done, done, current, ahead, ahead}));
}

class KeysTest : public ScreensTest {
protected:
    // Sets every field and injects the container while the object is inactive, so that nothing run
    // on activation meets an unset pointer.
    KeysTest() {
        GameObject& object = GameObject::Create("Keys");
        object.SetActive(false);
        keys = &object.Add<KeysDisplayScreen>();
        keys->keysLabel = &object.Add<Label>();
        keyKind.name = "Keys";
        keyKind.stackType = InventoryItemArchetype::StackType::STACKABLE;
        keys->keyArchetype = &keyKind;
        keys->keyStart = &GameObject::Create("KeyStart", &object);
        keys->keyTemplate = Template<>{"FlyingKey", [](GameObject&) {}};
        container.InjectInto(object);
        object.SetActive(true);
        RunFrames(1);
    }
    // The screen and the items added in a test keep its address, so it has to outlive the
    // constructor.
    InventoryItemArchetype keyKind;
    KeysDisplayScreen* keys = nullptr;
};

TEST_F(KeysTest, KeysFlyApartAndEachLandsWithItsOwnCallbackEvenWhenItsLockIsGone) {
    GameObject& lock = GameObject::Create("Lock");
    lock.SetPosition({300, 0, 0});
    GameObject& closedWithTheScreen = GameObject::Create("ClosedLock");
    int landed = 0, landedOnGone = 0;
    GameLevel::Publish(KeyUsed{.targetUI = &lock, .endCallback = [&] { ++landed; }});
    GameLevel::Publish(KeyUsed{.targetUI = &closedWithTheScreen, .endCallback = [&] { ++landedOnGone; }});
    EXPECT_EQ(keys->FlyingKeys(), 2u);
    // Long enough for both keys to be under way, short enough that neither has landed.
    RunFrames(3);
    // Losing the target ends that key's flight by the next frame. Its callback still runs, so
    // whoever waits for the key is not left hanging, and the other key flies on.
    DestroyImmediately(&closedWithTheScreen);
    RunFrames(1);
    EXPECT_EQ(landedOnGone, 1);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(TakeErrors("lock is gone"), 1);
    RunSeconds(0.6);
    EXPECT_EQ(landed, 1);
    // Still one: the key that was cut short does not call back again when its flight would have
    // ended.
    EXPECT_EQ(landedOnGone, 1);
    EXPECT_EQ(keys->FlyingKeys(), 0u);

    inventory.AddItem(std::make_shared<InventoryItem>(&keyKind, 3));
    EXPECT_EQ(keys->keysLabel->text, "3");
}

TEST_F(ScreensTest, AHintWithEveryLabelInUseIsDropped) {
    GameObject& object = GameObject::Create("Hints");
    object.SetActive(false);
    auto& hints = object.Add<HintsService>();
    Canvas& canvas = object.Add<Canvas>();
    hints.parentCanvas = &UiRect::Of(*canvas.object);
    for (int i = 0; i < 2; ++i) {
        GameObject& label = GameObject::Create("Hint", &object);
        hints.labelsPool.push_back({&UiRect::Of(label), &AlphaGroup::Of(label), &label.Add<Label>()});
    }
    object.SetActive(true);
    RunFrames(1);
    for (const char* text : {"ONE", "TWO", "THREE"}) GameLevel::Publish(HintRequest{.Text = text});
    // No frame has run since the three requests, so labels are taken during Publish itself. Two go
    // to ONE and TWO, and THREE finds none.
    EXPECT_EQ(hints.FreeLabels(), 0u);
    RunSeconds(0.6);
    EXPECT_EQ(hints.FreeLabels(), 2u);
}

}  // namespace
