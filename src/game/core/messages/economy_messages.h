// The messages of money, rewards, lootboxes, ads and menus. An answer is published while its request
// is still being delivered, so subscribe to it before asking.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/maths.h"

class UpgradableValue;

enum class ShopPosition { TOP, GEMS, CASH };

struct MoneySpawned {
    int moneyCount = 0;
    int particlesCount = 0;
};

namespace GameMessages {

struct MoneyReceivedNotification {
    int amount = 0;
};

// Answered by SpendMoneyResult.
struct SpendMoneyRequest {
    int amount = 0;
};

struct SpendMoneyResult {
    bool isValid = false;  // there was enough, and it has been taken
};

struct RewardMultiplyRequest {
    bool IsSkiped = false;  // the player paid to skip the video
};

struct LevelRewardsMultiplied {};

struct LootboxAdded {};

struct LootboxOpenEnd {};

struct LootboxReplaceRequest {};

// A slot has been chosen to make room for a new lootbox.
struct LootboxReplacingUpdate {
    enum class ResultTypes { Replace, OpenAndReplace };

    ResultTypes resultType = ResultTypes::Replace;
};

struct LootboxReplaced {
    LootboxReplacingUpdate::ResultTypes resultType = LootboxReplacingUpdate::ResultTypes::Replace;
};

// Asks for a rewarded video. Either callback may be empty. They run frames later, so capture a Ref;
// a reward that comes late runs SuccessCallback after ClosedCallback.
struct RequestRv {
    std::function<void()> SuccessCallback;
    std::function<void()> ClosedCallback;
    std::string Placement;
};

struct OpenShop {
    ShopPosition Position = ShopPosition::TOP;
};

struct OpenShopTab {};

struct HintRequest {
    std::string Text;
    Vec3 ScreenPosition{0};
};

struct ReviewRequest {
    enum class RequestStatus { REQUESTED, ACCEPTED, DECLINED };

    RequestStatus Status = RequestStatus::REQUESTED;
};

// The hero's characteristics at their present level and at the next.
struct PlayerCharacteristicsUpdate {
    std::shared_ptr<UpgradableValue> CurrentAttack;
    std::shared_ptr<UpgradableValue> CurrentHealth;
    std::shared_ptr<UpgradableValue> CurrentEarnings;
    std::shared_ptr<UpgradableValue> NextAttack;
    std::shared_ptr<UpgradableValue> NextHealth;
    std::shared_ptr<UpgradableValue> NextEarnings;
};

// Answered by PlayerCharacteristicsUpdate.
struct RecalculatePlayerCharacteristicsRequest {};

struct PlayerUpgraded {};

}  // namespace GameMessages
