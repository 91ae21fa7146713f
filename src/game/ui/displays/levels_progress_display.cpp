/*
 * Keeps the menu's level number, cycle markers and location icons in step with the game, and shows
 * a live count of one inventory item. The level is drawn on start and again on each index message,
 * while the icons wait for the background service to report a change. The item count is read
 * afresh from the inventory at each matching event, so no tally is kept here that could drift.
 */
#include "game/ui/displays/levels_progress_display.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/container.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/utilities/text_utilities.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_item.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/world/background_generation_service.h"
#include "game/ui/displays/money_display_screen.h"

void LevelsProgressDisplay::Wake() {
    GameLevel::Subscribe<GameMessages::LevelIndexChanged>(
        this, [this](const GameMessages::LevelIndexChanged& change) { SetCurrentLevel(change.CurrentLevelIndex); });
    if (BackgroundGenerationService* background = backgroundChanger)
        background->OnBackgroundChanged.Add(this, &LevelsProgressDisplay::OnBackgroundChanged);
}

// The message in Wake reports only changes, so the first drawing has to ask for the index itself.
void LevelsProgressDisplay::Start() { SetCurrentLevel(GameplayControlService::CurrentLevelIndex()); }

void LevelsProgressDisplay::SetCurrentLevel(int levelIndex) {
    currentLevelLabel->text =
        fmt::format(fmt::runtime(currentLevelLabelFormat), TextUtilities::GetDisplayLevel(levelIndex));
    const int count = static_cast<int>(levelsIndicators.size());
    // Without markers the remainder below would divide by zero; the label has been written by
    // then.
    if (count == 0) return;
    // The markers stand for one cycle: with 5 of them, index 7 gives 2, so 0 and 1 are done, 2 is
    // current, 3 and 4 are ahead.
    const int current = levelIndex % count;
    for (int i = 0; i < count; ++i)
        if (Image* indicator = levelsIndicators[i])
            indicator->color = indicatorsColors[i < current ? 0 : i == current ? 1 : 2];
}

void LevelsProgressDisplay::OnBackgroundChanged() {
    const BackgroundGenerationService& background = *backgroundChanger;
    if (currentLocationIconRenderer) currentLocationIconRenderer->sprite = background.CurrentPreset().icon;
    if (nextLocationIconRenderer) nextLocationIconRenderer->sprite = background.NextPreset().icon;
}

void InventoryItemCountDisplay::Inject(const Container& container) { container.Fill(inventory); }

void InventoryItemCountDisplay::Start() {
    // Both handlers ignore the number that comes with the event, and items of other archetypes
    // leave the label alone.
    inventory->OnItemAdded.Add(this, [this](const Inventory::Entry& item, int) {
        if (item && item->archetype == itemArchetype) Show();
    });
    inventory->OnItemRemoved.Add(this, [this](const Inventory::Entry& item, int) {
        if (item && item->archetype == itemArchetype) Show();
    });
    Show();
}

void InventoryItemCountDisplay::Show() {
    std::string text = FormatNumber(inventory->GetItemsCount(itemArchetype));
    std::erase(text, ' ');
    label->text = text;
}
