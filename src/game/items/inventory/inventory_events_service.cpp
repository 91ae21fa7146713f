/*
 * Turns the inventory's add event into messages on the level bus for skill cards, perk cards and
 * keys. Inject has to run before Start, which subscribes only if an inventory was found; without
 * one, no messages are sent.
 */
#include "game/items/inventory/inventory_events_service.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/container.h"
#include "game/core/game_level.h"
#include "game/core/messages/board_messages.h"
#include "game/items/inventory/inventory_item_archetype.h"

void InventoryEventsService::Inject(const Container& container) { inventory = container.Find<Inventory>(); }

void InventoryEventsService::Start() {
    Trace(fmt::format("Inventory item service inited. Inventory is null: {}", ToText(inventory == nullptr)));
    if (inventory) inventory->OnItemAdded.Add(this, &InventoryEventsService::OnItemAdded);
}

void InventoryEventsService::OnItemAdded(const Inventory::Entry& item, int count) {
    const InventoryItemArchetype* archetype = item->archetype;
    Trace(fmt::format("Added inventory item {}, count: {}", archetype->name, count));
    // The three tests are independent, so an item that meets several sends a message for each. An
    // archetype left null switches its test off.
    if (skillArchetype && archetype->IsChildOf(skillArchetype)) {
        Trace("Added inventory item archetype is skill.");
        GameLevel::Publish(GameMessages::SkillCardsAdded{.SkillArchetype = archetype, .Count = count});
    }
    if (perksArchetype && archetype->IsChildOf(perksArchetype)) {
        Trace("Added inventory item archetype is perk.");
        GameLevel::Publish(GameMessages::PerksCardsAdded{.PerksArchetype = archetype});
    }
    // Keys are matched by the archetype itself, not by descent, and their message carries no
    // count.
    if (keysArchetype && archetype == keysArchetype) {
        Trace("Added inventory item archetype is key.");
        GameLevel::Publish(GameMessages::KeysAdded{});
    }
}

// Callers have built the text by the time the switch is tested, so turning logging off spares only
// the output.
void InventoryEventsService::Trace(std::string_view text) const {
    if (enableLogging && Application::IsDevelopmentBuild()) Log::Info(text);
}
