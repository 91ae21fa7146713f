/*
 * Shows items on the information panel and follows its title, count and fade over time. The panel
 * tells kinds apart by archetype, either the item's own or one named in parentArchetypes, and the
 * kind decides where the title comes from and how the count is written. Each call to Display
 * starts the reveal over from zero alpha and a zero count, so the tests look once right after the
 * call and again after time has run.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/ui/displays/inventory_item_information_ui.h"
#include "support/engine_test.h"

namespace {

// The six kinds the panel tells apart, each with one item below or equal to it, and a stranger.
class ItemInformationTest : public EngineTest {
protected:
    // Key, money and gems are shown as themselves, while skills, perks and elements serve only as
    // parents of the items shown. The panel holds the addresses of these members, so a test can
    // change one later and the panel sees it.
    ItemInformationTest() {
        GameObject& root = GameObject::Create("Information");
        panel = &root.Add<InventoryItemInformationUI>();
        panel->canvasGroup = &AlphaGroup::Of(root);
        panel->title = &root.AddChild("Title").Add<Label>();
        panel->countText = &root.AddChild("Count").Add<Label>();
        panel->skillItemArchetype = &Kind(skills, "Skills");
        panel->perkItemArchetype = &Kind(perks, "Perks");
        panel->keyItemArchetype = &Card(key, "Keys", "Key");
        panel->moneyItemArchetype = &Card(money, "Money", "Coins");
        panel->elementItemArchetype = &Kind(elements, "ElementProgress");
        panel->gemItemArchetype = &Card(gems, "Gems", "Gems");

        // The card's name differs from the skill's name "FIREBALL", so a title shows which of the
        // two it was taken from.
        Card(fireball, "FireballCard", "Fireball card").parentArchetypes = {&skills};
        Card(wood, "WoodProgress", "Wood").parentArchetypes = {&elements};
        Card(stranger, "Trophy", "Trophy");
        // Has no ItemCardData, so its title can come only from the perk behaviour: name "Berserk"
        // and level 3 give "Berserk III".
        Kind(perk, "BerserkCard").parentArchetypes = {&perks};
        auto& behaviour = perk.AddBehaviour<PerkItemBehaviour>();
        behaviour.perkName = "Berserk";
        behaviour.level = 3;
        fireballSkill.itemArchetype = &fireball;
        fireballSkill.skillName = "FIREBALL";
        // The skill without a card stands first, so the search has to go on past an entry that
        // does not match.
        panel->skills = {&otherSkill, &fireballSkill};
    }

    static InventoryItemArchetype& Kind(InventoryItemArchetype& archetype, std::string name) {
        archetype.name = std::move(name);
        return archetype;
    }
    static InventoryItemArchetype& Card(InventoryItemArchetype& archetype, std::string name, std::string shown) {
        archetype.AddBehaviour<ItemCardData>().itemName = std::move(shown);
        return Kind(archetype, std::move(name));
    }

    InventoryItemArchetype skills, perks, elements, key, money, gems, fireball, wood, perk, stranger;
    PlayerSkillAsset fireballSkill, otherSkill;
    InventoryItemInformationUI* panel = nullptr;
};

TEST_F(ItemInformationTest, EachKindIsNamedAndCountedInItsOwnWay) {
    struct Case {
        const InventoryItemArchetype* archetype;
        int count;
        std::string title;
        std::string start, end;  // empty: no count shown
    };
    const std::vector<Case> cases{
        {&fireball, 7, "FIREBALL", "x0", "x7"}, {&perk, 1, "Berserk III", "", ""}, {&key, 2, "Key", "x0", "x2"},
        {&money, 1250, "Coins", "0", "1250"},   {&wood, 35, "Wood", "0%", "35%"},  {&gems, 15, "Gems", "x0", "x15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The item is a temporary that is gone after this statement, so the count that runs on
        // afterwards cannot lean on it.
        panel->Display(InventoryItem(c.archetype, c.count), 0.4f);
        EXPECT_EQ(panel->title->text, c.title);
        EXPECT_EQ(panel->countText->object->IsActive(), !c.end.empty());
        // The case before left the panel fully shown, so this also proves that Display hides it
        // again at once.
        EXPECT_EQ(panel->canvasGroup->alpha, 0);
        if (!c.end.empty()) {
            EXPECT_EQ(panel->countText->text, c.start);
        }
        RunSeconds(1.3);
        EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1);
        if (!c.end.empty()) {
            EXPECT_EQ(panel->countText->text, c.end);
        }
    }

    // Anything else keeps the last title; and a skill card that no skill owns still reads as its card.
    panel->Display(InventoryItem(&stranger, 3), 0);
    // This is the title of the last row in the table above, so adding or reordering rows changes
    // the text expected here.
    EXPECT_EQ(panel->title->text, "Gems");
    // With the link cut, the search through the skills fails and the title falls back to the
    // card's own name, with one error that names the archetype.
    fireballSkill.itemArchetype = nullptr;
    panel->Display(InventoryItem(&fireball, 2), 0);
    EXPECT_EQ(panel->title->text, "Fireball card");
    EXPECT_EQ(TakeErrors("No skill has the card FireballCard"), 1);
}

TEST_F(ItemInformationTest, TheCountWaitsForTheCardAndANewItemStopsTheLastOne) {
    panel->Display(InventoryItem(&money, 1000), 0.5f);
    RunSeconds(0.6);  // faded in part way, not yet counting
    EXPECT_GT(panel->canvasGroup->alpha, 0);
    EXPECT_EQ(panel->countText->text, "0");
    RunSeconds(0.3);
    // Works because money is written as bare digits; a text such as "x12" would make stoi throw.
    const int midway = std::stoi(panel->countText->text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);

    // The next reveal starts again from nothing; the old count never writes over it.
    panel->Display(InventoryItem(&key, 3), 1);
    EXPECT_EQ(panel->countText->text, "x0");
    EXPECT_EQ(panel->canvasGroup->alpha, 0);
    RunSeconds(0.5);
    // The money count was still running when the key came. Had it gone on, a bare number would
    // stand here by now instead of "x0".
    EXPECT_EQ(panel->countText->text, "x0");
    RunSeconds(1.5);
    EXPECT_EQ(panel->countText->text, "x3");
}

}  // namespace
