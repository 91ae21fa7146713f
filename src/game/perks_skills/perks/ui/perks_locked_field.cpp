/*
 * Sells the big lock tiles for money through messages. A tile's button click becomes an event that
 * the field answers with a spend request; a valid result destroys the tile, and each result to its
 * own request or money notification refreshes the prices and buttons. The tile being bought and
 * the waiting flag link a request to its result.
 */
#include "game/perks_skills/perks/ui/perks_locked_field.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"

void PerkLockTile::Start() {
    if (unlockButton) unlockButton->OnClicked.Add(this, [this] { OnPerkTileUnlockRequested(this); });
}

void PerkLockTile::SetCost(int cost) {
    if (costText) costText->text = std::to_string(cost);
}

void PerkLockTile::SetCanUnlock(bool canUnlock) {
    if (unlockButton) unlockButton->SetInteractable(canUnlock);
}

int PerksLockedField::UnlockedTilesCount() { return Profile::UnlockedTilesCount.Get(); }

// Each big tile covers a two by two block. With a size of 2, index 1 is big tile (1, 0) and gives
// (2, 0), (3, 0), (2, 1) and (3, 1).
std::vector<IVec2> PerksLockedField::GetSmallTiles(int bigIndex) const {
    const IVec2 big = GetBigTileCoords(bigIndex);
    return {
        {2 * big.x, 2 * big.y}, {2 * big.x + 1, 2 * big.y}, {2 * big.x, 2 * big.y + 1}, {2 * big.x + 1, 2 * big.y + 1}};
}

void PerksLockedField::Start() {
    GameLevel::Subscribe(this, &PerksLockedField::OnMoneyReceived);
    GameLevel::Subscribe(this, &PerksLockedField::OnSpendResult);
    for (const Ref<PerkLockTile>& tile : lockTiles)
        if (tile) tile->OnPerkTileUnlockRequested.Add(this, &PerksLockedField::OnUnlockRequested);
    UpdateCosts(Profile::Money.Get());
}

// Mirrors the subscriptions in Start; one added there needs its removal here.
void PerksLockedField::OnDestroy() {
    GameLevel::Unsubscribe(this, &PerksLockedField::OnMoneyReceived);
    GameLevel::Unsubscribe(this, &PerksLockedField::OnSpendResult);
}

void PerksLockedField::UpdateCosts(int currentMoney) {
    for (const Ref<PerkLockTile>& tile : lockTiles) {
        if (!tile) continue;
        // With the default numbers the price is 100 at an unlocked count of 0, 400 at 1 and 700 at
        // 2.
        tile->SetCost(UnlockCost());
        tile->SetCanUnlock(currentMoney >= UnlockCost());
    }
}

void PerksLockedField::OnUnlockRequested(PerkLockTile* tile) {
    unlockingTile = tile;
    // The reply comes while this request is out; any other spend is someone else's.
    waitingForReply = true;
    GameLevel::Publish(GameMessages::SpendMoneyRequest{.amount = UnlockCost()});
    // A result that arrives after this is ignored, so the tile opens only if the answer comes
    // within the Publish call.
    waitingForReply = false;
}

void PerksLockedField::OnSpendResult(const GameMessages::SpendMoneyResult& result) {
    if (!waitingForReply) return;
    if (result.isValid) {
        // A tile that is not found gives an index equal to the list's size, which Unlock logs and
        // rejects.
        const auto at = std::ranges::find(lockTiles, unlockingTile);
        Unlock(static_cast<int>(at - lockTiles.begin()));
    }
    UpdateCosts(Profile::Money.Get());
}

void PerksLockedField::OnMoneyReceived(const GameMessages::MoneyReceivedNotification&) {
    UpdateCosts(Profile::Money.Get());
}

void PerksLockedField::Unlock(int index) {
    if (index < 0 || index >= static_cast<int>(lockTiles.size()) || !lockTiles[static_cast<size_t>(index)]) {
        Log::Error("Tile with index {} already unlocked", index);
        return;
    }
    Destroy(lockTiles[static_cast<size_t>(index)]->object);
    // The slot is emptied, not erased, because a tile's index is its place in the list. Loops over
    // the tiles therefore have to skip empty entries.
    lockTiles[static_cast<size_t>(index)] = {};
}
