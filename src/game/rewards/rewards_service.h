// Completes a level's payout with its element progress, and doubles the payout on request: for a video,
// or at once when the player paid to skip it.
#pragma once

#include <memory>

#include "engine/scene/component.h"

class Inventory;
struct LevelProcessingData;

namespace GameMessages {
struct LevelProcessingFinished;
struct RewardMultiplyRequest;
}  // namespace GameMessages

class RewardsService : public Component {
public:
    Ref<Inventory> inventory;

    void DoubleReward();
    void DoubleRewardRejected() {}
    const std::shared_ptr<LevelProcessingData>& LastProcessingData() const { return lastProcessingData; }

private:
    void Inject(const Container& container) override;
    void Start() override;
    void OnLevelFinished(const GameMessages::LevelProcessingFinished& message);
    void OnMultiplyRequest(const GameMessages::RewardMultiplyRequest& request);

    std::shared_ptr<LevelProcessingData> lastProcessingData;
};
