/*
 * Remembers the last finished level and, on request, grants its rewards once more. A finished
 * level adds its element progress straight away; its money and items are not added at that point.
 * A multiply request leads to DoubleReward either directly or through the success callback of a
 * video, and it works from the remembered data.
 */
#include "game/rewards/rewards_service.h"

#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/levels/data/fill_missing.h"
#include "game/levels/data/level_data.h"
#include "game/rewards/money/money_spawner.h"

void RewardsService::Inject(const Container& container) { FillMissing(container, inventory); }

void RewardsService::Start() {
    GameLevel::Subscribe(this, &RewardsService::OnLevelFinished);
    GameLevel::Subscribe(this, &RewardsService::OnMultiplyRequest);
}

void RewardsService::OnLevelFinished(const GameMessages::LevelProcessingFinished& message) {
    // Sharing ownership keeps the data alive after the message, until the next level finishes. The
    // message must carry data with a level, as both are dereferenced here.
    lastProcessingData = message.ProcessingData;
    const LevelProcessingData& data = *lastProcessingData;
    const LevelData& level = *data.levelData;
    if (data.IsCompletedSuccessfully && level.RewardElement)
        level.RewardElement->SetCurrentProgress(level.RewardElement->CurrentProgress() + level.ElementRewardAmount());
}

void RewardsService::OnMultiplyRequest(const GameMessages::RewardMultiplyRequest& request) {
    if (request.IsSkiped) {
        DoubleReward();
        return;
    }
    // The video can outlast this component, so both callbacks test the Ref first.
    Ref<RewardsService> self = this;
    GameLevel::Publish(GameMessages::RequestRv{
        .SuccessCallback =
            [self] {
                if (self) self->DoubleReward();
            },
        .ClosedCallback =
            [self] {
                if (self) self->DoubleRewardRejected();
            },
        .Placement = "COMPLETED_LEVEL_REWARD_MULTIPLY",
    });
}

// Adds one further share, not two: a level that earned 300 gets 300 more here.
void RewardsService::DoubleReward() {
    if (!lastProcessingData) return;  // nothing has finished yet
    const LevelProcessingData& data = *lastProcessingData;
    MoneyReceiver::AddMoney(data.EarnedMoney);
    if (const ElementProgressionInfo* element = data.levelData ? data.levelData->RewardElement : nullptr)
        element->SetCurrentProgress(element->CurrentProgress() + data.levelData->ElementRewardAmount());
    // Published ahead of the return below, so listeners also hear of a lost level's extra money.
    GameLevel::Publish(GameMessages::LevelRewardsMultiplied{});
    if (!data.IsCompletedSuccessfully || !inventory) return;
    // New entries: the inventory may hold the level's own ones already.
    for (const auto& reward : data.Rewards) {
        // A stackable reward of 5 becomes one entry of 5, while another kind is added with a count
        // of 1.
        const bool stackable = reward->archetype->stackType == InventoryItemArchetype::StackType::STACKABLE;
        inventory->AddItem(std::make_shared<InventoryItem>(reward->archetype, stackable ? reward->count : 1));
    }
    // One save after the loop covers all the added items.
    inventory->Save();
}
