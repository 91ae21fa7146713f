/*
 * Tests the bot that plays the game by itself, on two scales. One fixture switches it off and
 * calls its steps directly, for merging, equipping and choosing buttons, then reads the board, the
 * hero's weapon or the log. The others let it run in a booted or freshly launched game and wait,
 * with a time limit, for a log line or a change of profile. The log checks depend on EnableBotLogs
 * being switched on before the bot acts.
 */
#include "game/debug/auto_play_bot.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/core/bot_switch.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/debug/bot_button.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/inventory/inventory.h"
#include "game/items/weapons/equipper.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "support/game_test.h"

namespace {

// A development build in the menu, with the bot switched off so that each test steps it by hand.
class AutoPlayBotTest : public GameTest {
protected:
    AutoPlayBotTest() { options.engine.development = true; }

    void SetUp() override {
        BootAtLevel(5);
        // The bot goes off before the board is cleared, or it could still act on the items between
        // the two.
        Drive("option UseBot false");
        Board().Clear();
        RunFrames(2);
    }

    static MergeField& Board() { return Find<MergeField>(); }
    static AutoPlayBot& Bot() { return Find<AutoPlayBot>(); }

    // Levels count from 0. The item is created under the board's field root and promoted before it
    // is placed, and a tile number outside the board throws.
    static ItemCraft& Put(std::string_view kind, int tile, int level = 0) {
        MergeField& board = Board();
        ItemCraft& item = ItemCatalog::Get().Named(kind)->prefab.Instantiate(board.fieldRoot);
        item.PromoteTo(level);
        board.Place(&item, board.AllTiles().at(tile), true);
        return item;
    }

    // What the board holds, "Kind:level" by tile, "-" for an empty one.
    static std::string Contents() {
        // Each tile adds one word and a space, so the expected strings end in a space too.
        std::string all;
        for (const FieldTile* tile : Board().AllTiles()) {
            const ItemCraft* item = tile->PlacedItem();
            all += item ? item->itemObject->name + ":" + std::to_string(item->level) + " " : "- ";
        }
        return all;
    }

    // Null while the hero is unarmed, so check it before reading the item's name.
    static const ItemCraft* Held() { return PlayerController::player->object->Require<Equipper>().equippedItem; }
};

TEST_F(AutoPlayBotTest, MergesTheRecipeOfTheStrongestWeaponAndOfEqualOnesTheOneFoundLater) {
    // Cannon and FrostMaul hit equally hard; the freeze ray is weaker.
    Put("Stone", 0);
    Put("Energy", 1);
    Put("Ice", 2);
    Bot().TryMergeItems();
    RunFrames(2);
    // Stone and Ice have become the FrostMaul on the later of their two tiles, and Energy stays
    // behind without a partner.
    EXPECT_EQ(Contents(), "- Energy:0 FrostMaul:0 - - - - - - - - - ");

    // A recipe's result takes the higher level of its inputs.
    Board().Clear();
    // Inputs of level 2 and 0 give a result of level 2, again on the later tile.
    Put("Club", 3, 2);
    Put("Metal", 7);
    Bot().TryMergeItems();
    RunFrames(2);
    EXPECT_EQ(Contents(), "- - - - - - - SpikedClub:2 - - - - ");
}

TEST_F(AutoPlayBotTest, WithNoRecipeEqualItemsMergeAndOnesAtTheirLastLevelStillBecomeOne) {
    const int last = ItemCatalog::Get().Named("Sword")->itemAutoUpgrade->LastLevel();
    struct Case {
        int first, second, merged;
    };
    // Items of one kind merge even at different levels: 0 and 1 give 2, one above the higher. Two
    // at the last level give one that stays at that level. The Club between them has no recipe
    // with a Sword and must not move.
    for (const Case& each : {Case{0, 1, 2}, Case{last, last, last}}) {
        Board().Clear();
        Put("Sword", 4, each.first);
        Put("Club", 5);
        Put("Sword", 9, each.second);
        Bot().TryMergeItems();
        RunFrames(2);
        EXPECT_EQ(Contents(), "- - - - - Club:0 - - - Sword:" + std::to_string(each.merged) + " - - ");
    }
}

TEST_F(AutoPlayBotTest, ArmsTheHeroWithTheStrongestWeaponButNotWhileEquippingIsLockedNorFromAnOffer) {
    ASSERT_FALSE(Held());
    Put("Club", 0);
    Put("Medkit", 1);
    Put("SpellBook", 2);
    Put("Sword", 3);
    // The RV mark makes the book an offer: the bot passes over it, and it must still lie on its
    // tile after the hero is armed.
    Board().AllTiles()[2]->CurrentItemType = FieldTile::ItemType::RV;

    // The lock is tried first, while the hero is unarmed and weapons are at hand, so that nothing
    // else explains the empty hand.
    Board().EquipmentLogicLocked = true;
    Bot().TryEquip();
    RunFrames(5);
    EXPECT_FALSE(Held());

    Board().EquipmentLogicLocked = false;
    Bot().TryEquip();
    RunFrames(5);
    // An ASSERT, since the next line reads through the pointer.
    ASSERT_TRUE(Held());
    EXPECT_EQ(Held()->itemObject->name, "Sword");
    // Equipping takes the sword off the board.
    EXPECT_TRUE(Board().AllTiles()[3]->IsEmpty());
    EXPECT_FALSE(Board().AllTiles()[2]->IsEmpty());

    // Armed, it leaves the board alone.
    Bot().TryEquip();
    RunFrames(5);
    EXPECT_EQ(Held()->itemObject->name, "Sword");
    EXPECT_FALSE(Board().AllTiles()[0]->IsEmpty());
}

TEST_F(AutoPlayBotTest, AnOffersPreviewIsNeverMerged) {
    Put("Wood", 0);
    Put("Wood", 1);
    // Two Woods would otherwise merge as equal items; one marked tile is enough to keep both.
    Board().AllTiles()[1]->CurrentItemType = FieldTile::ItemType::RV;
    Bot().TryMergeItems();
    RunFrames(2);
    EXPECT_EQ(Contents(), "Wood:0 Wood:0 - - - - - - - - - - ");
}

TEST_F(AutoPlayBotTest, PressesTheKeenestButtonAndAVetoedOneNeverFires) {
    GameObject& root = GameObject::Create("BotButtons");
    int clicks[3] = {};
    std::vector<BotButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        GameObject& object = root.AddChild("Button" + std::to_string(i));
        Button& button = object.Add<Button>();
        // The index is captured by value and the counters by reference, so each button counts its
        // own clicks after the loop has ended.
        button.OnClicked.Add(&root, [&clicks, i] { ++clicks[i]; });
        BotButton& bot = object.Add<BotButton>();
        // Gives priorities 0, 10 and 20.
        bot.DefaultPriority = static_cast<float>(10 * i);
        buttons.push_back(&bot);
    }
    // The upgrade that can't be paid for: its button offers the lowest priority and does nothing.
    bool canPay = true;
    // canPay is captured by reference, so changing it below changes the answer of a check that is
    // already in place.
    root.Children()[2]->Add<BotInteractionCheck>().check = [&canPay] { return canPay; };
    RunFrames(1);
    // The list is not in order of priority, so position alone can't explain the choice.
    EXPECT_EQ(AutoPlayBot::ChooseButton({buttons[0], buttons[2], buttons[1]}), buttons[2]);

    canPay = false;
    // A second way to a veto: a button that can't be pressed by a player gets the same lowest
    // priority as one whose check says no.
    root.Children()[1]->Get<Button>()->SetInteractable(false);
    EXPECT_EQ(buttons[2]->AutoPlayPriority(), BotButton::kVetoed);
    EXPECT_EQ(buttons[1]->AutoPlayPriority(), BotButton::kVetoed);
    // When all are vetoed one of them is still returned, here the first of the list. That is why
    // Click itself has to refuse, as the next lines check.
    EXPECT_EQ(AutoPlayBot::ChooseButton({buttons[2], buttons[1]}), buttons[2]);
    buttons[2]->Click();
    buttons[1]->Click();
    buttons[0]->Click();
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[1], 0);
    EXPECT_EQ(clicks[2], 0);
}

// The whole game, from a new player's first launch, with no input but the bot's.
class BotPlaythroughTest : public GameTest {
protected:
    BotPlaythroughTest() {
        options.engine.development = true;
        // A fixed seed makes the random choices of this long run repeatable.
        options.engine.seed = 2;
        // Leaves the privacy popup on screen at launch, for the bot or the test to accept.
        acceptPrivacy = false;
    }
};

TEST_F(BotPlaythroughTest, ThePopupHandsThePlayToTheBotWhichReachesLevelFortyWithoutAnError) {
    Launch();
    // Nothing is tapped here, so the bot has to get past the popup by itself. The last number is
    // the time limit for reaching level 40.
    Drive("until pref CurrentLv 40 14400");
    EXPECT_TRUE(AutoPlayBot::IsBotEnabled());
}

TEST_F(BotPlaythroughTest, ThePopupsButtonKeepsTheBotOff) {
    Launch();
    // Logging goes on first: without it, the absence of a "Bot clicking" line after the wait would
    // prove nothing.
    Drive("option EnableBotLogs true\nwait 0.5\ntap DisableBotButton\ntap AcceptButton\nwait 10");
    EXPECT_FALSE(AutoPlayBot::IsBotEnabled());
    EXPECT_FALSE(Logged("Bot clicking"));
}

// Uses the plain fixture, which does not ask for a development build. Even with UseBot set to true
// the bot must stay disabled.
TEST_F(GameTest, ReleaseBuildsHaveNoBotAndNoPopup) {
    Launch();
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindObject("DisableBotButton"));
    Boot();
    Drive("option EnableBotLogs true\noption UseBot true\nwait 6");
    EXPECT_FALSE(AutoPlayBot::IsBotEnabled());
    EXPECT_FALSE(Logged("Bot trying"));
}

}  // namespace

namespace {

TEST_F(AutoPlayBotTest, InTheMenuItBuysWhatItCanAffordBeforeItStartsTheLevel) {
    Profile::Money.Set(1000);
    Drive("option EnableBotLogs true\nuntil button StartButton 5");
    // Two steps are taken, and it is enough if one of them buys the attack upgrade. The lower sum
    // below shows that the click really paid for something.
    Bot().TryClickButton();
    RunFrames(2);
    Bot().TryClickButton();
    EXPECT_TRUE(Logged("Bot clicking AttackUpgradeButton"));
    EXPECT_LT(Profile::Money.Get(), 1000);

    // With no money left the upgrade is no longer a choice, and the start button gets its turn.
    Profile::Money.Set(0);
    RunFrames(2);
    Bot().TryClickButton();
    EXPECT_TRUE(Logged("Bot clicking StartButton"));
}

}  // namespace

namespace {

// Back in the menu the bot spends its skill cards, and in the next fight it fires the skill once charged.
class BotScenariosTest : public GameTest {
protected:
    BotScenariosTest() { options.engine.development = true; }
};

TEST_F(BotScenariosTest, SkillCardsAreSpentInTheMenuAndTheChargedSkillIsFired) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(11);
        Profile::SkillsTutorialFinished.Set(true);
    });
    Drive("option UseBot true\noption EnableBotLogs true");
    PlayerSkillService& skills = Find<PlayerSkillService>();
    const PlayerSkillAsset& rage = *skills.skills.at(0);
    Inventory& inventory = Find<PlayerPerksScreen>().playerPerksDataSystem->PlayerInventory();
    // Exactly as many cards as the next upgrade costs, which lets the skill go from level 0 to 1.
    inventory.AddItem(rage.itemArchetype, rage.CardsToUpgrade());
    inventory.Save();
    // Sends the game back to the menu after the cards are saved, so the bot finds them there.
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    ASSERT_TRUE(RunUntil([&] { return rage.CurrentLevel() == 1 && skills.AnySkillSelected(); }, 10));
    EXPECT_EQ(skills.CurrentPlayerSkill(), &rage);
    // The long limit has to cover starting the level as well as charging the skill in the fight.
    ASSERT_TRUE(RunUntil([] { return Logged("Bot clicking SkillButton"); }, 300));
}

// A game paused by leaving it is taken up again by the bot, before anything in the fight.
TEST_F(BotScenariosTest, APauseIsContinued) {
    Boot([] { Profile::CurrentLevelIndex.Set(3); });
    Drive("option UseBot true\noption EnableBotLogs true");
    // An attack in the log shows that the fight has begun, so going to the background pauses a
    // running fight.
    ASSERT_TRUE(RunUntil([] { return Logged("Bot clicking AttackButton"); }, 120));
    Drive("background\nwait 0.5\nforeground");
    ASSERT_TRUE(RunUntil([] { return Logged("Bot clicking ResumeButton"); }, 5));
}

// Cards that can't be spent yet, the skills tab still locked, keep the bot from nothing: it plays on.
TEST_F(BotScenariosTest, SkillCardsForALockedTabLeaveTheBotPlaying) {
    // The set-up is that of the skills test but at index 4 instead of 11, where the tab is not
    // open yet.
    Boot([] { Profile::CurrentLevelIndex.Set(4); });
    Drive("option UseBot true\noption EnableBotLogs true");
    const PlayerSkillAsset& rage = *Find<PlayerSkillService>().skills.at(0);
    Inventory& inventory = Find<PlayerPerksScreen>().playerPerksDataSystem->PlayerInventory();
    inventory.AddItem(rage.itemArchetype, rage.CardsToUpgrade());
    inventory.Save();
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    // A higher index means the bot has won the level despite the unspent cards; the skill still at
    // level 0 shows that they were not used on the way.
    ASSERT_TRUE(RunUntil([] { return Profile::CurrentLevelIndex.Get() > 4; }, 600));
    EXPECT_EQ(rage.CurrentLevel(), 0);
}

}  // namespace
