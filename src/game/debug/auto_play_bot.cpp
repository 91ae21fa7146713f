/*
 * Plays the game by itself. While no scenario runs, Update takes a step each reaction time: it
 * merges items or equips a weapon if the board is in view, then presses the most urgent button. A
 * return to the menu starts a scenario instead, a coroutine that upgrades skills or spends perk
 * keys and places perk cards. Each scenario ends by checking for the next one, and the stalled and
 * finished flags are what ends that chain until the following return to the menu.
 */
#include "game/debug/auto_play_bot.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/core/bot_switch.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/debug/bot_button.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_catalog.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/receipts_database.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/weapons/equipper.h"
#include "game/levels/upgrades/character_characteristic_button.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/perks_skills/skills/player_skill_asset.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "game/ui/menu/bottom_menu.h"

namespace {

void BotLog(std::string_view line) {
    // The line is passed as an argument, not as the format, so braces in an object's name do no
    // harm.
    if (AutoPlayBot::Options().enableLogs) Log::Info("{}", line);
}

bool HoldsWeapon(const ItemObject& item) {
    // Designs are looked up by the item's name; an item without a design counts as unarmed.
    const auto& designs = ItemCatalog::Get().designs;
    const auto design = designs.find(item.name);
    return design != designs.end() && design->second.weapon.has_value();
}

}  // namespace

AutoPlayBot::Settings& AutoPlayBot::Options() { return PerRun<Settings>(); }

bool AutoPlayBot::IsBotEnabled() { return BotSwitch::IsOn(); }

float AutoPlayBot::ResultStrength(const ItemObject& result) {
    const auto& designs = ItemCatalog::Get().designs;
    const auto design = designs.find(result.name);
    // The lowest float sorts anything that isn't a weapon behind every real weapon, yet leaves it
    // in the running if there is nothing better.
    if (design == designs.end() || !design->second.weapon) return std::numeric_limits<float>::lowest();
    return design->second.weapon->damage;
}

void AutoPlayBot::Inject(const Container& container) {
    // The methods that use these check them for null, so the bot also runs in a scene that lacks
    // some of them.
    mergeField = container.Find<MergeField>();
    playerSkillsService = container.Find<PlayerSkillService>();
    inventory = container.Find<Inventory>();
    perksBoard = container.Find<PlayerPerksDataSystem>();
}

void AutoPlayBot::Start() {
    // Without these subscriptions no return to the menu is noticed, so no scenario starts outside
    // a development build.
    if (!Application::IsDevelopmentBuild()) return;
    GameLevel::Subscribe(this, &AutoPlayBot::OnStageCompleted);
    GameLevel::Subscribe(this, &AutoPlayBot::OnReturnToMenu);
    GameLevel::Subscribe(this, &AutoPlayBot::OnPerksCardsAdded);
}

void AutoPlayBot::OnStageCompleted(GameMessages::LevelStageCompletedNotification) {
    if (!IsBotEnabled()) return;
    // Puts the timer back so that the full wait passes before the next step: with a reaction time
    // of 1 and a wait of 3 it starts at -2 and needs 3 seconds to reach 1.
    internalTimer = Options().reactionTime - Options().waitAfterEveryStage;
}

void AutoPlayBot::OnReturnToMenu(GameMessages::ReturnToMenuIntention) {
    if (!IsBotEnabled()) return;
    // Both flags hold only for one visit to the menu. They must be cleared before the check, which
    // reads them.
    perksScenarioFinished = false;
    skillsScenarioStalled = false;
    CheckForAvailableScenarios();
}

void AutoPlayBot::OnPerksCardsAdded(GameMessages::PerksCardsAdded) {
    // Remembered until the perks scenario has run; it lets that scenario start even without a key.
    if (IsBotEnabled()) perksCardsWasAdded = true;
}

void AutoPlayBot::Update() {
    if (!IsBotEnabled()) return;
    // A scenario and the step loop never run together.
    if (runningScenario.IsRunning()) {
        // Held at zero, so a whole reaction time passes between the end of a scenario and the next
        // step.
        internalTimer = 0;
        return;
    }
    const Settings& options = Options();
    // While play is stopped, a pause or a full-screen popup, game time stands still: the bot reacts in real
    // time then, or nothing would ever press the button that lets play go on.
    const bool unscaled = options.useUnscaledTimeForReaction || Time::Scale() <= 0;
    internalTimer += unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (internalTimer <= options.reactionTime) return;
    internalTimer = 0;
    // Merging needs the board in view, but a button is looked for in every step.
    if (mergeField && mergeField->fieldRoot && mergeField->fieldRoot->IsActiveInHierarchy()) TryMergeItems();
    TryClickButton();
}

// Lists the tiles that hold an item, in board order, leaving out those of type RV. Callers rely on
// this to dereference PlacedItem without a check, and on the order to settle ties.
std::vector<FieldTile*> AutoPlayBot::PlayerTiles(bool equipableOnly) const {
    std::vector<FieldTile*> tiles;
    if (!mergeField) return tiles;
    for (FieldTile* tile : mergeField->AllTiles()) {
        const ItemCraft* item = tile->PlacedItem();
        if (!item || tile->CurrentItemType == FieldTile::ItemType::RV) continue;
        if (equipableOnly && !item->itemObject->equipable) continue;
        tiles.push_back(tile);
    }
    return tiles;
}

// Replaces the items of two tiles with one new item on b. Both tiles must hold an item. The new
// item takes the higher of the two levels, so 3 and 5 make 5, or 6 if it climbs.
void AutoPlayBot::MergeInto(FieldTile& a, FieldTile& b, const ItemObject& result, const ItemObject& levelsFrom,
                            bool levelUp) {
    ItemCraft& first = *a.PlacedItem();
    ItemCraft& second = *b.PlacedItem();
    // Kept aside because the message at the end names both kinds after their items have been
    // destroyed.
    const ItemObject* firstKind = first.itemObject;
    const ItemObject* secondKind = second.itemObject;
    const int higher = std::max(first.level, second.level);
    const ItemAutoUpgrade* table = levelsFrom.itemAutoUpgrade;
    // A climb needs the caller's consent, a kind that upgrades by itself, and a table that still
    // has a step above the higher level.
    const bool climbs = levelUp && levelsFrom.autoUpgrade && table && table->CanUpgrade(higher);

    ItemCraft& made = result.prefab.Instantiate(mergeField->fieldRoot);
    made.PromoteTo(climbs ? higher + 1 : higher);
    Destroy(first.object);
    Destroy(second.object);
    // Both tiles are emptied before Place, so neither still points at a destroyed item when the
    // new one arrives on b.
    a.SetPlacedItem(nullptr);
    b.SetPlacedItem(nullptr);
    made.object->SetPosition(b.object->Position());
    mergeField->Place(&made, &b, true);
    GameLevel::Publish(GameMessages::ItemMerged{.item1 = firstKind, .item2 = secondKind, .result = &result});
}

// Makes at most one merge a step: the strongest recipe the board allows, or else two items of one
// kind. Only if neither is possible does it turn to equipping a weapon.
void AutoPlayBot::TryMergeItems() {
    BotLog("Bot trying to merge items...");
    // Items that can't be equipped count too, as they may be ingredients.
    const std::vector<FieldTile*> tiles = PlayerTiles(false);
    ReceiptsDatabase::Items kinds;
    for (const FieldTile* tile : tiles) kinds.push_back(tile->PlacedItem()->itemObject);

    // Every recipe of each item with the others, so a pair is found from both its sides.
    std::vector<const ReceiptObject*> candidates;
    if (const ReceiptsDatabase* book = ReceiptsDatabase::Instance()) {
        // The loop changes kinds, so it walks a copy.
        const ReceiptsDatabase::Items snapshot = kinds;
        for (const ItemObject* element : snapshot) {
            // Takes out one entry only, so an item isn't paired with itself but can be with its
            // twin: from two A and one B, one A and the B remain as partners for the first A.
            kinds.erase(std::ranges::find(kinds, element));
            for (const ReceiptObject* receipt : book->GetPotentialReceipts(kinds, element))
                if (receipt->result->equipable) candidates.push_back(receipt);
            // Put back so that the next element again sees all the others.
            kinds.push_back(element);
        }
    }
    // Strongest first; of equal ones, the one found later.
    std::ranges::stable_sort(candidates, {},
                             [](const ReceiptObject* receipt) { return ResultStrength(*receipt->result); });
    std::ranges::reverse(candidates);

    if (candidates.empty()) {
        if (!TryMergeSame()) TryEquip();
        return;
    }
    const ReceiptObject& chosen = *candidates.front();
    const auto holds = [](const FieldTile* tile, const ItemObject* kind) {
        return tile->PlacedItem()->itemObject == kind;
    };
    const auto a = std::ranges::find_if(tiles, [&](const FieldTile* tile) { return holds(tile, chosen.item1); });
    const auto b =
        std::ranges::find_if(tiles, [&](const FieldTile* tile) { return tile != *a && holds(tile, chosen.item2); });
    if (a == tiles.end() || b == tiles.end()) return;
    // A recipe raises the level only if it joins two of the same kind; whether that kind can climb
    // is then read from the item on b.
    const bool sameKind = chosen.item1 == chosen.item2;
    MergeInto(**a, **b, *chosen.result, *(*b)->PlacedItem()->itemObject, sameKind);
}

// Joins two equipable items of the same kind into one of that kind, a level higher if its upgrade
// table allows. Returns false if no kind occurs twice, which sends the caller on to TryEquip.
bool AutoPlayBot::TryMergeSame() {
    const std::vector<FieldTile*> tiles = PlayerTiles(true);
    // The first tile, in board order, that has a twin further on; the first such twin keeps the new item.
    for (auto first = tiles.begin(); first != tiles.end(); ++first) {
        const ItemObject* kind = (*first)->PlacedItem()->itemObject;
        const auto twin = std::find_if(std::next(first), tiles.end(),
                                       [&](const FieldTile* other) { return other->PlacedItem()->itemObject == kind; });
        if (twin == tiles.end()) continue;
        FieldTile& a = **first;
        FieldTile& b = **twin;
        const ItemCraft& itemA = *a.PlacedItem();
        const ItemCraft& itemB = *b.PlacedItem();
        const ItemObject& result = *(itemA.level > itemB.level ? itemA : itemB).itemObject;
        MergeInto(a, b, result, result, true);
        return true;
    }
    return false;
}

void AutoPlayBot::TryEquip() {
    BotLog("Bot trying to choose weapon...");
    const PlayerController* hero = PlayerController::player;
    // A locked board is left alone, as the item would have to be taken off it.
    if (!hero || !mergeField || mergeField->EquipmentLogicLocked) return;
    const Equipper* equipper = hero->object->Get<Equipper>();
    // Only an empty hand is filled; a stronger weapon on the board doesn't replace the one in use.
    if (!equipper || equipper->equippedItem) return;

    std::vector<FieldTile*> armed;
    for (FieldTile* tile : PlayerTiles(true))
        if (HoldsWeapon(*tile->PlacedItem()->itemObject)) armed.push_back(tile);
    std::ranges::stable_sort(armed, {},
                             [](const FieldTile* tile) { return ResultStrength(*tile->PlacedItem()->itemObject); });
    // Reversing the stable ascending sort puts the strongest first and, of equals, the one latest
    // in board order.
    std::ranges::reverse(armed);
    if (armed.empty()) return;

    FieldTile& tile = *armed.front();
    ItemCraft* item = tile.PlacedItem();
    // The item leaves its tile before the request goes out, so the board no longer holds it when a
    // receiver takes it over.
    tile.SetPlacedItem(nullptr);
    GameLevel::Publish(GameMessages::PlayerEquipItemRequest{.item = item});
}

std::vector<IBotButton*> AutoPlayBot::CollectButtons() { return Scenes::FindAll<IBotButton>(Search::ActiveOnly); }

IBotButton* AutoPlayBot::ChooseButton(const std::vector<IBotButton*>& buttons) {
    if (buttons.empty()) return nullptr;
    // The first of the most urgent.
    return *std::ranges::max_element(buttons, {}, &IBotButton::AutoPlayPriority);
}

void AutoPlayBot::AdoptKnownButtons() const {
    for (Button* button : Scenes::FindAll<Button>(Search::ActiveOnly)) {
        // A button that already has the component is passed over, so repeated calls don't add a
        // second one or overwrite its priority.
        if (button->object->Get<BotButton>()) continue;
        const auto known = std::ranges::find(knownButtons, button->object->name, &KnownButton::name);
        if (known == knownButtons.end()) continue;
        BotButton& botButton = button->object->Add<BotButton>();
        botButton.button = button;
        botButton.DefaultPriority = known->priority;
        if (!known->onlyIfAffordable) continue;
        // Searches from the button itself upwards and takes the nearest upgrade component, whose
        // state the checker then watches. If none is found, the button stays without a checker.
        for (GameObject* node = button->object; node; node = node->Parent())
            if (auto* upgrade = node->Get<CharacterCharacteristicButton>()) {
                button->object->Add<CharacteristicsButtonsInteractionChecker>().Target = upgrade;
                break;
            }
    }
}

void AutoPlayBot::TryClickButton() {
    // Comes before collecting, so a button adopted in this step can already be chosen in it.
    AdoptKnownButtons();
    IBotButton* winner = ChooseButton(CollectButtons());
    if (!winner) return;
    winner->Click();
    // The interface has no name to log, so the cast looks for the component behind it.
    if (const auto* component = dynamic_cast<const Component*>(winner))
        BotLog(fmt::format("Bot clicking {}", component->object->name));
}

// Menu scenarios. Each presses its buttons directly, as a finger would, and waits a reaction between
// presses, in real time, so that a popup which stops play can't hold it; none waits on anything that may
// never come.

int AutoPlayBot::SkillLevels() const {
    // The sum is compared before and after the skills scenario to see whether it achieved
    // anything; without a service it is 0.
    int levels = 0;
    if (const PlayerSkillService* service = playerSkillsService)
        for (const PlayerSkillAsset* skill : service->skills)
            if (skill) levels += skill->CurrentLevel();
    return levels;
}

bool AutoPlayBot::CanUpgradeSkill() const {
    const PlayerSkillService* service = playerSkillsService;
    if (!service || !inventory || skillsScenarioStalled || !skillsTab || skillsTab->IsLocked()) return false;
    // One skill below its top level with enough cards in the inventory is enough: 5 cards serve an
    // upgrade that costs 5.
    return std::ranges::any_of(service->skills, [&](const PlayerSkillAsset* skill) {
        return skill && !skill->IsMaxLevel() &&
               inventory->GetItemsCount(skill->itemArchetype) >= skill->CardsToUpgrade();
    });
}

bool AutoPlayBot::CanRebuildPerks() const {
    BotLog("Bot checking perks...");
    if (!perksBoard || !perksScreen || !perksTab || perksTab->IsLocked() || !keyArchetype || !inventory) return false;
    const int keys = inventory->GetItemsCount(keyArchetype);
    BotLog(fmt::format("Bot: available perks keys: {}", keys));
    // Tested before the keys, since a key that found no lock would otherwise start the scenario
    // again and again.
    if (perksScenarioFinished) return false;
    if (keys > 0) return true;
    BotLog(fmt::format("Bot: perksCardsWasAdded: {}", ToText(perksCardsWasAdded)));
    return perksCardsWasAdded;
}

// Starts at most one scenario, skills before perks. As each scenario leads back here, perks get
// their turn once no skill can be upgraded or the skills have stalled.
void AutoPlayBot::CheckForAvailableScenarios() {
    internalTimer = 0;
    if (runningScenario.IsRunning()) return;
    if (CanUpgradeSkill()) runningScenario = StartRoutine(UpgradeSkillsScenario());
    else if (CanRebuildPerks()) runningScenario = StartRoutine(SetupPerksScenario());
}

namespace {

// What a finger on the button would do, if the button would take it.
void Press(Button* button) {
    // A missing, disabled or hidden button is passed over, and the scenario simply goes on to its
    // next wait.
    if (button && button->IsInteractable() && button->object->IsActiveInHierarchy()) button->Click();
}

}  // namespace

Routine AutoPlayBot::UpgradeSkillsScenario() {
    const float reaction = Options().reactionTime;
    const int levelsBefore = SkillLevels();
    co_await RealSeconds(reaction);
    if (BottomMenuTab* tab = skillsTab) Press(tab->button);
    co_await RealSeconds(reaction);
    // The first press spends the cards, the second picks the skill.
    for (const Ref<Button>& button : skillsButtons) {
        Press(button);
        co_await RealSeconds(reaction);
        Press(button);
    }
    co_await RealSeconds(reaction);
    Press(closeSkillsTabButton);
    co_await RealSeconds(reaction);
    // If no level was gained, cards that can't be spent would keep CanUpgradeSkill true and repeat
    // the scenario without end.
    if (SkillLevels() == levelsBefore) skillsScenarioStalled = true;
    // Not stored in runningScenario, or the check it makes would find a scenario running and give
    // up.
    StartRoutine(AfterScenario());
}

Routine AutoPlayBot::SetupPerksScenario() {
    const float reaction = Options().reactionTime;
    co_await RealSeconds(reaction);
    if (BottomMenuTab* tab = perksTab) Press(tab->button);
    co_await RealSeconds(reaction);
    // If the screen didn't open, no key or card is used, but the scenario still counts as finished
    // for this visit.
    if (perksBoard && perksScreen && perksScreen->IsShowed) {
        // The count is taken once, which bounds the loop even if a key can't be spent.
        const int keys = inventory ? inventory->GetItemsCount(keyArchetype) : 0;
        for (int key = 0; key < keys; ++key) {
            UnlockOneTile();
            co_await RealSeconds(reaction);
        }
        // A copy, because placing cards may change the board's own list while this one is walked.
        const std::vector<std::shared_ptr<InventoryItem>> cards = perksBoard->List();
        for (const auto& card : cards) {
            PlaceCard(card);
            co_await RealSeconds(reaction);
        }
    }
    co_await RealSeconds(reaction);
    // Pressed only while the screen still shows; otherwise the press could open it again.
    if (perksScreen && perksScreen->IsShowed)
        if (BottomMenuTab* tab = perksTab) Press(tab->button);
    // Both flags must be set before the next check, or the same cards would start this scenario
    // anew.
    perksCardsWasAdded = false;
    perksScenarioFinished = true;
    StartRoutine(AfterScenario());
}

// A routine can't start another in its own place while it runs; the check comes a frame later.
Routine AutoPlayBot::AfterScenario() {
    co_await NextFrame();
    CheckForAvailableScenarios();
}

// Tries the first locked tile on the first page that can be unlocked, and reports whether it
// opened. It makes one attempt a call, even if that is refused. The caller must have checked
// perksBoard and perksScreen.
bool AutoPlayBot::UnlockOneTile() {
    const auto& fields = perksBoard->Fields();
    for (size_t page = 0; page < fields.size(); ++page) {
        PerksField& field = *fields[page];
        if (!field.IsUnlockable() || field.GetLockedTilesCount() == 0) continue;
        for (Tile& tile : field.Map().Tiles()) {
            if (!tile.isLocked) continue;
            // On the page in view, so that the key has a lock to fly to.
            perksBoard->SetCurrentField(static_cast<int>(page));
            // Brings the lock overlays in line with the page just chosen, before one is picked by
            // index.
            perksScreen->Refresh();
            const auto index = static_cast<size_t>(field.Map().GetTileIndex(&tile));
            const auto& locks = perksScreen->lockOverlays;
            // An index beyond the overlays, or a negative one made huge by the cast, gives an
            // empty reference instead of a read out of bounds.
            const bool opened = field.UnlockTile(&tile, index < locks.size() ? locks[index] : Ref<GameObject>{});
            perksScreen->Refresh();
            return opened;
        }
    }
    return false;
}

// The card goes to the first page where it fits; a page that turns it down passes it to the next.
void AutoPlayBot::PlaceCard(const std::shared_ptr<InventoryItem>& card) {
    const auto& list = perksBoard->List();
    // The scenario waits between cards, so a card from its copied list may have left the board's
    // list by now.
    if (!card || std::ranges::find(list, card) == list.end()) return;
    const PerkItemBehaviour* perk = card->archetype->GetBehaviour<PerkItemBehaviour>();
    if (!perk) return;
    const auto fields = perksBoard->Fields();
    for (size_t page = 0; page < fields.size(); ++page) {
        PerksField& field = *fields[page];
        // Full pages and pages that can't be unlocked are skipped before the costlier search for a
        // place.
        if (field.GetFreeTilesCount() == 0 || !field.IsUnlockable()) continue;
        const std::vector<Tile*> tiles = field.GetTilesForPossiblePerkPlace(*perk);
        if (tiles.empty()) continue;
        perksBoard->SetCurrentField(static_cast<int>(page));
        try {
            // The first possible tile is taken, with no attempt to leave room for later cards.
            field.DropCard(card, tiles.front());
            perksScreen->Refresh();
            return;
        } catch (const GameExceptions::CantPlacePerkToField&) {
            // Only this refusal is caught, and the loop goes on with the next page; other
            // exceptions leave the method.
            BotLog(fmt::format("Bot: no place for {} on page {}", card->archetype->name, page));
        }
    }
    // Reached when no page took the card; the page in view may have changed during the attempts.
    perksScreen->Refresh();
}
