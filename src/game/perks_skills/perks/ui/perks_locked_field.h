// Four big tiles, two by two, each bought with money. Nothing else in the game refers to them: buying
// one only takes its lock away, and is not saved.
#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

class Button;
class Label;

namespace GameMessages {
struct MoneyReceivedNotification;
struct SpendMoneyResult;
}  // namespace GameMessages

class PerkLockTile : public Component {
public:
    Event<PerkLockTile*> OnPerkTileUnlockRequested;
    Ref<Button> unlockButton;
    Ref<Label> costText;

    void SetCost(int cost);
    void SetCanUnlock(bool canUnlock);

private:
    void Start() override;
};

class PerksLockedField : public Component {
public:
    std::vector<Ref<PerkLockTile>> lockTiles;  // a big tile's index is its place here
    int costBase = 100;
    int costProgressionFactor = 3;
    int size = 2;  // big tiles to a row

    static int UnlockedTilesCount();
    int UnlockCost() const { return costBase + costBase * UnlockedTilesCount() * costProgressionFactor; }
    IVec2 GetBigTileCoords(int index) const { return {index % size, index / size}; }
    // The four board tiles under a big one.
    std::vector<IVec2> GetSmallTiles(int bigIndex) const;
    void UpdateCosts(int currentMoney);

private:
    void Start() override;
    void OnDestroy() override;
    void OnUnlockRequested(PerkLockTile* tile);
    void OnSpendResult(const GameMessages::SpendMoneyResult& result);
    void OnMoneyReceived(const GameMessages::MoneyReceivedNotification&);
    void Unlock(int index);

    Ref<PerkLockTile> unlockingTile;
    bool waitingForReply = false;
};
