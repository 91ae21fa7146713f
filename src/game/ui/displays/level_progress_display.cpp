/*
 * Draws a level's progress as a row of items, one for each chest or enemy stage. A level's start
 * shows the root, writes the title and rebuilds the row; each completed stage then recolours or
 * resizes the items by comparing their stage index with the finished one; the end of processing
 * hides the root.
 */
#include "game/ui/displays/level_progress_display.h"

#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/world_graphics.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/utilities/text_utilities.h"
#include "game/levels/data/level_data.h"

void SpriteRendererProgressItem::SetStateIndex(int index) {
    // An index outside the list changes nothing: with three states, 0 to 2 are taken.
    if (!sprite || index < 0 || index >= static_cast<int>(states.size())) return;
    sprite->color = states[index].color;
    sprite->object->SetLocalScale(Vec3(states[index].scale));
}

// Each look is optional, but one that is in use needs an entry for every index passed in, since
// at() throws beyond the end. The row uses 0, 1 and 2.
void SpriteProgressItem::SetProgressIndex(int index) {
    progressIndex = index;
    if (!sprites.empty()) image->sprite = sprites.at(index);
    if (useSizeStates) UiRect::Of(*image->object).SetSizeDelta(sizeStates.at(index));
    if (useColorStates) image->color = colorStates.at(index);
    if (useMpImage) mpImage->gradient = gradients.at(index);
}

void SpriteProgressItem::SetAddtionalSprite(int index, bool enabled) {
    // A negative index leaves the picture as it is and only switches the object.
    if (index >= 0) additionalImage->sprite = additionalSprites.at(index);
    additionalImage->object->SetActive(enabled);
}

void LevelProgressDisplay::SubscribeOnEvents() {
    GameLevel::Subscribe(this, &LevelProgressDisplay::OnLevelStarted);
    GameLevel::Subscribe(this, &LevelProgressDisplay::OnStageCompleted);
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this, [this] { progressRoot->SetActive(false); });
}

void LevelProgressDisplay::OnLevelStarted(const GameMessages::LevelStartedNotification& message) {
    progressRoot->SetActive(true);
    const LevelData& level = *message.Data;
    levelText->text =
        level.LevelType == LevelData::LevelTypes::BONUS
            ? bonusLevelTextLabel
            : fmt::format(fmt::runtime(levelTextFormat), TextUtilities::GetDisplayLevel(level.LevelIndex));
    Populate(level);
}

void LevelProgressDisplay::Populate(const LevelData& level) {
    // An entry may be empty, its object having gone before the row is rebuilt.
    for (SpriteProgressItem* item : items)
        if (item) Destroy(item->object);
    items.clear();
    for (int i = 0; i < static_cast<int>(level.Stages.size()); ++i) {
        const LevelStageBase* stage = level.Stages[i].get();
        const bool isChest = dynamic_cast<const ChestStage*>(stage) != nullptr;
        // Stages of other kinds get no item, so the row can be shorter than the level.
        if (!isChest && !AsEnemyStage(stage)) continue;
        auto& item = itemTemplate.Instantiate(itemsParent);
        // The place in the level, not in the row: if the second of three stages is left out, the
        // two items carry 0 and 2. Completion messages count in the same way.
        item.StageIndex = i;
        item.object->SetActive(true);
        // Hides the extra picture first, so that only chests and bosses show one, whatever the
        // template has.
        item.SetAddtionalSprite(-1, false);
        if (isChest) item.SetAddtionalSprite(chestImageIndex, true);
        if (dynamic_cast<const BossStage*>(stage)) item.SetAddtionalSprite(bossImageIndex, true);
        items.emplace_back(&item);
    }
}

void LevelProgressDisplay::OnStageCompleted(const GameMessages::LevelStageCompletedNotification& message) {
    const int done = message.StageIndex;
    for (SpriteProgressItem* item : items) {
        if (!item) continue;
        // 2 is done, 1 is next and 0 is still ahead: once stage 1 is completed, items 0 and 1 get
        // 2, item 2 gets 1 and item 3 gets 0. If the next stage has no item, none is marked as
        // next.
        item->SetProgressIndex(item->StageIndex <= done ? 2 : item->StageIndex == done + 1 ? 1 : 0);
    }
}
