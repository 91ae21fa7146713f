// When a level is won, marks the elements that were merged in it as used, so that the factory can
// favour the rest.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/level_messages.h"

class NotUsedItemSaveService : public Component {
private:
    void Start() override;

    void OnItemMerged(GameMessages::ItemMerged merged);
    // Only a won level's merges count.
    void OnLevelFinished(const GameMessages::LevelProcessingFinished& finished);

    std::vector<GameMessages::ItemMerged> mergedItems;
};
