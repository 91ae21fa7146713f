/*
 * Checks the popups, fighters' bars, bottom menu tabs and layout rebuilder on the built game
 * screens. A test publishes a message on the level's bus or sets a widget's fields directly, lets
 * frames or seconds of game time pass, then reads what the widget shows. The waits matter, because
 * countdowns, fades and following a fighter happen over time and not inside the call. The bar
 * tests share one fixture, which adds a fighter, a pistol and a bar to those screens.
 */
#include "content/screens/screen_parts.h"
#include "engine/camera/camera_director.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/core/settings/game_settings.h"
#include "game/fights/character/player_controller.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/weapons/item_weapon.h"
#include "game/ui/displays/money_display_screen.h"
#include "game/ui/hud/health_bar.h"
#include "game/ui/layout/layout_auto_rebuilder.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/popups/revive_popup_screen.h"
#include "game/ui/popups/settings_screen.h"
#include "game/ui/screens/ui_service.h"
#include "screens_test.h"

namespace {

using namespace GameMessages;
using Revive = PlayerReviveRequest::ReviveRequestStatus;

// The label shows whole seconds left, rounded down: one frame into the ten it reads 9, about five
// seconds later 4, and with a tenth of a second to go 0. Reading 0 does not close the popup; only
// the full ten seconds do.
TEST_F(ScreensTest, TheReviveCountdownTicksEachSecondAndGivesUpAfterTen) {
    std::vector<PlayerReviveRequest> heard;
    Hear(heard);
    GameLevel::Publish(PlayerReviveRequest{.Status = Revive::OFFERED, .IsFree = false});
    RevivePopupScreen& popup = *ui->revivePopupScreen;
    RunFrames(1);
    EXPECT_EQ(popup.timerText->text, "9");
    EXPECT_TRUE(popup.normalButtonsGroup->IsActive());
    EXPECT_FALSE(popup.reviveFreeButton->object->IsActive());
    RunSeconds(5);
    EXPECT_EQ(popup.timerText->text, "4");
    // This makes 9.9 seconds and a frame, just short of the end; the 0.2 further down crosses it.
    RunSeconds(4.9);
    EXPECT_EQ(popup.timerText->text, "0");
    EXPECT_TRUE(Shown(popup));
    RunSeconds(0.2);
    EXPECT_FALSE(Shown(popup));
    // The test's own offer is heard first, so the popup's answer is the second message.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].Status, Revive::CANCELED);
    EXPECT_FALSE(heard[1].IsFree);
}

// A click must both answer the offer and close the popup. The second pass reuses the same popup,
// so it also shows that a free offer leaves nothing behind for a paid one.
TEST_F(ScreensTest, EachReviveButtonAsksWhatItSays) {
    struct Case {
        bool offerIsFree;
        const char* button;
        bool sentFree;
    };
    for (const Case& test : {Case{true, "free", true}, Case{false, "video", false}}) {
        std::vector<PlayerReviveRequest> heard;
        // The handler keeps a reference to this pass's vector. The fixture's listener lives
        // through the whole test and would outlast it, so each pass has a listener of its own.
        const Object caseListener;
        GameLevel::Subscribe<PlayerReviveRequest>(
            &caseListener, [&heard](const PlayerReviveRequest& message) { heard.push_back(message); });
        GameLevel::Publish(PlayerReviveRequest{.Status = Revive::OFFERED, .IsFree = test.offerIsFree});
        RevivePopupScreen& popup = *ui->revivePopupScreen;
        RunFrames(1);
        (test.offerIsFree ? popup.reviveFreeButton : popup.reviveButton)->Click();
        ASSERT_EQ(heard.size(), 2u) << test.button;
        EXPECT_EQ(heard[1].Status, Revive::REQUESTED) << test.button;
        EXPECT_EQ(heard[1].IsFree, test.sentFree) << test.button;
        EXPECT_FALSE(Shown(popup)) << test.button;
        // Android asks for no pause behind the video.
        EXPECT_FALSE(Shown(*ui->settingsScreen)) << test.button;
    }
}

// Moving a slider writes the setting at once, so the stored volume is read and not the slider's.
// Sound goes to zero and music to 0.4, which shows that each has its own icon and that one being
// off leaves the other on.
TEST_F(ScreensTest, AVolumeAtZeroShowsItsOffIconAndIsKept) {
    SettingsScreen& settings = *ui->settingsScreen;
    ui->settingsButton->Click();
    settings.soundSlider->SetValue(0);
    EXPECT_EQ(GameSettings::SoundVolume(), 0);
    EXPECT_TRUE(settings.soundOffImage->IsActive());
    EXPECT_FALSE(settings.soundOnImage->IsActive());
    settings.musicSlider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(GameSettings::MusicVolume(), 0.4f);
    EXPECT_TRUE(settings.musicOnImage->IsActive());
}

// Below 10000 the number stays whole. Above it, a tenth is kept only while the shortened number is
// under 100, and halves go up: 12350 is 12.35 thousand and gives 12.4K, 12349 gives 12.3K. 99999
// rounds to 100K without a tenth, and 1500000 still counts in thousands.
TEST(FormatNumber, ShortensLargeAmounts) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},        {9999, "9999"},   {10000, "10K"},   {12360, "12.4K"},   {12350, "12.4K"},    {12349, "12.3K"},
        {99999, "100K"}, {100000, "100K"}, {123456, "123K"}, {1500000, "1500K"}, {12345678, "12.3KK"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatNumber(number), text) << number;
}

// Adds an enemy with 50 health, a pistol with six shots and a bar that follows the enemy. The
// fighter is switched off before its controller is added and stays off, so its fields change only
// where a test sets them.
class HealthBarTest : public ScreensTest {
protected:
    HealthBarTest() {
        GameObject& fighter = GameObject::Create("Fighter");
        fighter.SetActive(false);
        target = &fighter.Add<PlayerController>();
        target->isEnemy = true;
        target->Health = 50;
        GameObject& weaponObject = GameObject::Create("Pistol");
        craft = &weaponObject.Add<ItemCraft>();
        weapon = &weaponObject.Add<ItemWeapon>();
        weapon->isGun = true;
        weapon->baseAmmoCount = 6;
        bar = &ui->healthBarPrefab.Instantiate(ui->healthBarsRoot->object);
        bar->Initialize(target);
    }

    PlayerController* target = nullptr;
    ItemCraft* craft = nullptr;
    ItemWeapon* weapon = nullptr;
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, TheNumberIsTheArmourWhileThereIsAnyRoundedUp) {
    struct Case {
        float health, armor, startArmor;
        const char* shown;
        float armorFill;
    };
    // 35.2 health without armour shows 36, so a living fighter never reads 0. With 12.5 of 25
    // armour left the number is 13, not the 50 health, and the fill is half. Health below zero
    // shows 0, and a starting armour of 0 must give an empty fill and not a division by zero.
    for (const Case& test : {Case{35.2f, 0, 0, "36", 0}, Case{50, 12.5f, 25, "13", 0.5f}, Case{-3, 0, 10, "0", 0}}) {
        bar->SetHealth(test.health, 100, test.armor, test.startArmor);
        EXPECT_EQ(bar->text->text, test.shown) << test.health;
        EXPECT_FLOAT_EQ(bar->imageArmor->fillAmount, test.armorFill) << test.health;
    }
}

TEST_F(HealthBarTest, AHitMovesTheTrailingFillOnlyAfterItsDelay) {
    bar->SetHealth(100, 100, 0, 0);
    // Lets the trailing fill settle at full first, or the later check for 1 would read a fill
    // still on its way.
    RunSeconds(1);
    bar->SetHealth(40, 100, 0, 0);
    EXPECT_FLOAT_EQ(bar->image->fillAmount, 0.4f);
    RunSeconds(bar->softProgressDelay * 0.5);
    EXPECT_FLOAT_EQ(bar->softImage->fillAmount, 1);
    // With the half delay already spent, this passes both the delay and the whole slide.
    RunSeconds(bar->softProgressDelay + bar->softProgressDuration);
    EXPECT_NEAR(bar->softImage->fillAmount, 0.4f, 1e-4f);
}

// After a lost level the fighters and their weapons go without a word; the next equip must not touch them.
TEST_F(HealthBarTest, TheHerosBarOutlivesItsWeaponAndForgetsAFallenOne) {
    target->isEnemy = false;
    // The fixture's bar was set up while the fighter was an enemy, so the hero gets a new one,
    // made after the flag is changed.
    HealthBar& heroBar = ui->healthBarPrefab.Instantiate(ui->healthBarsRoot->object);
    heroBar.Initialize(target);
    GameLevel::Publish(PlayerEquipItemNotification{.item = craft});
    EXPECT_TRUE(heroBar.ammo->IsActive());
    EXPECT_EQ(heroBar.ammoText->text, "6");
    weapon->ammoUsedCount = 6;
    // The count is a plain field, so the bar learns of the shots only through this call: six used
    // of six leaves 0 and brings up the reloading icon.
    weapon->OnAmmoChanged();
    EXPECT_EQ(heroBar.ammoText->text, "0");
    EXPECT_TRUE(heroBar.reloadingIcon->IsActive());

    DestroyImmediately(craft->object);
    // The first the bar hears after its weapon is destroyed. It has to hide the ammo and let go of
    // the old weapon without reaching into it.
    GameLevel::Publish(PlayerEquipItemNotification{.item = nullptr});
    EXPECT_FALSE(heroBar.ammo->IsActive());
    EXPECT_EQ(heroBar.CurrentWeapon(), nullptr);
}

TEST_F(HealthBarTest, AnEnemysBarFadesAndGoesWhenItFallsOrIsGone) {
    // A Ref turns false once its object is destroyed, while the fixture's plain pointer would
    // dangle.
    Ref<HealthBar> fallen = bar;
    target->Health = 0;
    RunSeconds(1.2);
    EXPECT_FALSE(fallen);

    // Now a hero with health left, so only the loss of the fighter itself can take this second bar
    // away.
    target->isEnemy = false;
    target->Health = 10;
    Ref<HealthBar> orphan = &ui->healthBarPrefab.Instantiate(ui->healthBarsRoot->object);
    orphan->Initialize(target);
    DestroyImmediately(target->object);
    RunSeconds(1.2);
    EXPECT_FALSE(orphan);
}

// A fighter at the screen's side keeps his whole bar on the screen; one out of view takes it with him.
TEST_F(HealthBarTest, ABarStaysOnTheScreenWhileItsFighterIsInView) {
    GameObject& eye = GameObject::Create("Camera");
    const Camera& camera = eye.Add<Camera>();
    eye.Add<CameraDirector>();
    eye.SetPosition({0, 2, -10});
    const Vec2 screen(Screen::Size());
    // At 0.01 and 0.99 a bar hung over the head would reach past the edge and has to be pushed in.
    // At -0.3 and 1.3 the push must stop, or the bar of an unseen fighter would stick to the edge.
    struct Case {
        float across;  // where the head stands, from the screen's left (0) to its right (1)
        enum { Inside, OffLeft, OffRight } bar;
    };
    for (const Case test : {Case{0.5f, Case::Inside}, Case{0.01f, Case::Inside}, Case{0.99f, Case::Inside},
                            Case{-0.3f, Case::OffLeft}, Case{1.3f, Case::OffRight}}) {
        // The bar hangs at the fighter's position plus its offset, so taking the offset away puts
        // that point exactly at the wanted part of the screen.
        target->object->SetPosition(camera.ViewportToWorld({test.across, 0.6f, 12}) - bar->offset);
        RunFrames(2);
        const Rect own = bar->rect->WorldRect();
        switch (test.bar) {
            case Case::Inside:
                EXPECT_GE(own.min.x, 0) << test.across;
                EXPECT_LE(own.max.x, screen.x) << test.across;
                break;
            case Case::OffLeft: EXPECT_LE(own.max.x, 0) << test.across; break;
            case Case::OffRight: EXPECT_GE(own.min.x, screen.x) << test.across; break;
        }
    }
}

// An offer at the screen's side never hides a fighter's health: the bar stands beside it, towards the middle,
// and goes back once the offer has gone.
TEST_F(HealthBarTest, ABarStandsBesideAnOfferThatWouldHideIt) {
    // The bar must have reached its place before that place is remembered as the one to return to.
    RunFrames(2);
    UiRect& own = *bar->rect;
    const Vec2 alone = own.AnchoredPosition();
    GameObject& column = ui->healthBarsRoot->object->AddChild("Offers");
    UiRect& offer = UiRect::Of(column.AddChild("Offer"));
    // With the bar's own anchors the two positions can be compared: the offer lands 60 to the
    // right of the bar, so the bar has to give way to the left.
    offer.SetAnchors(own.AnchorMin(), own.AnchorMax());
    offer.SetSizeDelta({170, 150});
    offer.SetAnchoredPosition(alone + Vec2(60, 0));
    // The bar is given the column, not the offer, and must look through its children. Switching
    // the offer off is then enough to free the place, though the column stays set.
    bar->keepClearOf = &column;
    RunFrames(2);
    EXPECT_FALSE(own.WorldRect().Overlaps(offer.WorldRect()));
    EXPECT_LT(own.AnchoredPosition().x, alone.x);

    offer.object->SetActive(false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(own.AnchoredPosition().x, alone.x);
}

// Each side's bars come in as that side stops to fight, and go as an enemy falls; on a bonus level the hero
// keeps his through the chain of enemies.
TEST_F(ScreensTest, EachSidesBarsComeAsItStopsAndTheHeroKeepsHisThroughABonusLevel) {
    // The bars' roots fade and are not switched off, so shown means the fade in has all but
    // finished; hence the half second after each message.
    const auto shown = [](const Ref<UiRect>& root) { return AlphaGroup::Of(*root->object).alpha > 0.99f; };
    // The default level goes first and ends with both roots faded out, so the bonus level starts
    // from the same state.
    for (const auto type : {LevelData::LevelTypes::DEFAULT, LevelData::LevelTypes::BONUS}) {
        auto level = std::make_shared<LevelData>();
        level->LevelType = type;
        GameLevel::Publish(LevelStartedNotification{.Data = level});
        GameLevel::Publish(SetEnemyMovement{.isEnemyRun = false});
        RunSeconds(0.5);
        EXPECT_TRUE(shown(ui->enemyHealthBarsRoot));
        EXPECT_FALSE(shown(ui->healthBarsRoot)) << "the enemy's stop brought in the hero's bar";
        GameLevel::Publish(SetPlayerMovement{.isMoving = false});
        RunSeconds(0.5);
        EXPECT_TRUE(shown(ui->healthBarsRoot));
        GameLevel::Publish(EnemyDeath{});
        RunSeconds(0.5);
        EXPECT_FALSE(shown(ui->enemyHealthBarsRoot));
        const bool bonus = type == LevelData::LevelTypes::BONUS;
        EXPECT_EQ(shown(ui->healthBarsRoot), bonus) << (bonus ? "a bonus level" : "a level");
    }
}

TEST_F(ScreensTest, ALockedTabSaysWhenItOpensAndOneToComeSaysSoon) {
    BottomMenuTab& tab = *ui->bottomMenuScreen->tabs.at(0);
    tab.notImplemented = false;
    tab.unlockLevel = 3;
    // The fields were changed on a tab already built, and it takes them up as it is switched on.
    tab.object->SetActive(false);
    tab.object->SetActive(true);
    EXPECT_TRUE(tab.IsLocked());
    // The unlock level is an index from zero, so 3 reads as level 4 to the player.
    EXPECT_EQ(tab.nameLabel->text, "LV. 4");
    EXPECT_FALSE(tab.button->IsInteractable());

    BottomMenuTab& soon = *ui->bottomMenuScreen->tabs.at(1);
    EXPECT_EQ(soon.nameLabel->text, "SOON");
    EXPECT_TRUE(soon.IsLocked());
}

// Switched off during its wait, the rebuilder used to keep its pending mark and refuse every later request.
TEST_F(ScreensTest, ARebuildThatWasCutShortCanBeAskedForAgain) {
    GameObject& row = GameObject::Create("Row");
    auto& rebuilder = row.Add<LayoutAutoRebuilder>();
    // Being switched on asks for a rebuild by itself, as the end of the test shows, so that first
    // one has to run out before the mark is tested.
    RunFrames(2);
    EXPECT_FALSE(rebuilder.IsPending());
    rebuilder.ScheduleRebuilding();
    rebuilder.ScheduleRebuilding();
    EXPECT_TRUE(rebuilder.IsPending());
    row.SetActive(false);
    EXPECT_FALSE(rebuilder.IsPending());
    row.SetActive(true);
    EXPECT_TRUE(rebuilder.IsPending());
    RunFrames(2);
    EXPECT_FALSE(rebuilder.IsPending());
}

}  // namespace
