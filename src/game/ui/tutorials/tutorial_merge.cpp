/*
 * Guides a hand over the merge board until the player has had each hint. Start listens for the
 * level start alone; the right level adds the other subscriptions, placements decide the two ends,
 * and LateUpdate passes their current positions to the hand while both exist. The first hint
 * searches the board again for a pair after a placement and ends with its level, while the other
 * collects its ends from the placements themselves and ends with a merge. Ending drops the
 * subscriptions and sets the profile flag that Start checks.
 */
#include "game/ui/tutorials/tutorial_merge.h"

#include <algorithm>

#include "game/core/bot_switch.h"
#include "game/core/game_level.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/receipt_object.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/ui/tutorials/tutorial_hand.h"

namespace {

enum HandState { kIdle = 0, kSwipe = 1, kMerged = 2 };

// Offer previews sit on the board but are not the player's to merge.
bool IsOfferPreview(const GameMessages::ItemPlaced& message) {
    // A message with no tile, or with a tile that has no FieldTile, counts as an ordinary item.
    const GameObject* tile = message.tile;
    const FieldTile* field = tile ? tile->Get<FieldTile>() : nullptr;
    return field && field->CurrentItemType == FieldTile::ItemType::RV;
}

// Between levels the board is put away, and the hint with it.
bool IsBoardOpen() {
    // No board counts as closed, but a board without a root object counts as open.
    const MergeField* board = MergeField::Instance();
    const GameObject* root = board ? board->fieldRoot.Get() : nullptr;
    return board && (!root || root->IsActive());
}

// Both positions are read on each call, so the swipe keeps up with items that move. With an end
// missing, the hand gets no new order.
void SwipeBetween(TutorialHand* hand, GameObject* start, GameObject* end) {
    if (hand && start && end) hand->Swipe(start->Position(), end->Position());
}

}  // namespace

// The second level's hint.

bool TutorialMergeSecond::IsTutorialFinished() { return Profile::TutorialMergeSecondFinished.Get(); }
void TutorialMergeSecond::SetTutorialFinished(bool finished) { Profile::TutorialMergeSecondFinished.Set(finished); }

void TutorialMergeSecond::Start() {
    // Comes before the exits, so that the hint is off the screen even when it will not run.
    Hide();
    if (IsTutorialFinished() || BotSwitch::IsOn() || !GlobalSettings::IsMergeSecondTutorialEnabled.Get()) {
        SetEnabled(false);
        return;
    }
    // Past its level, it stays quiet, and its flag unset.
    if (GameplayControlService::CurrentLevelIndex() > tutorialLevel) return;
    GameLevel::Subscribe(this, &TutorialMergeSecond::OnLevelStarted);
}

void TutorialMergeSecond::OnLevelStarted(const GameMessages::LevelStartedNotification&) {
    // Levels count from zero, so 1 is the second. The listening flag keeps a level that is
    // announced again before its end from adding the subscriptions twice.
    if (GameplayControlService::CurrentLevelIndex() != tutorialLevel || BotSwitch::IsOn() || listening) return;
    listening = true;
    GameLevel::Subscribe(this, &TutorialMergeSecond::OnLevelFinished);
    GameLevel::Subscribe(this, &TutorialMergeSecond::OnItemPlaced);
    GameLevel::Subscribe(this, &TutorialMergeSecond::OnPlayerMovement);
    GameLevel::Subscribe(this, &TutorialMergeSecond::OnFightingStateChange);
    // The level lays out its first items before it announces itself.
    PointAtAPair();
}

void TutorialMergeSecond::OnItemPlaced(const GameMessages::ItemPlaced& message) {
    if (!IsOfferPreview(message)) PointAtAPair();
}

// Chooses both ends anew from what lies on the board. Recipes go before equal items: the upgrade
// pairs are read only when no recipe is listed, and only the first entry of either list is used.
// Half a pair counts as none and hides the hint. The hand itself moves in LateUpdate.
void TutorialMergeSecond::PointAtAPair() {
    const MergeField* board = MergeField::Instance();
    if (!board) return;
    ItemCraft* start = nullptr;
    ItemCraft* end = nullptr;
    if (const auto receipts = board->GetAllReceipts(); !receipts.empty()) {
        std::vector<ItemCraft*> items = board->GetPlayerItemsCraft();
        const ReceiptObject& receipt = *receipts.front();
        // The inner lambda copies asset, because it outlives the call whose parameter that is.
        const auto made = [](const ItemObject* asset) {
            return [asset](const ItemCraft* item) { return item->itemObject == asset; };
        };
        if (auto first = std::ranges::find_if(items, made(receipt.item1)); first != items.end()) {
            start = *first;
            // Taken out of the local list so that one piece cannot fill both places: for a recipe
            // of A and A with only A and B on the board, the second search finds nothing. The
            // erase invalidates first, hence start is read before it.
            items.erase(first);
            if (auto second = std::ranges::find_if(items, made(receipt.item2)); second != items.end()) end = *second;
        }
    } else if (const auto pairs = board->GetAllAutoUpgrades(); !pairs.empty()) {
        start = pairs.front().first;
        end = pairs.front().second;
    }
    if (!start || !end) {
        Hide();
        return;
    }
    handStartPos = start->object;
    handEndPos = end->object;
    if (mergeRoot) mergeRoot->SetActive(true);
}

void TutorialMergeSecond::OnPlayerMovement(const SetPlayerMovement& message) {
    if (!message.isMoving && tutorialAnimator) tutorialAnimator->SetState(kSwipe);
}

// Only the start of a fight matters. Its end does not bring the hint back; the next placement that
// finds a pair does.
void TutorialMergeSecond::OnFightingStateChange(const GameMessages::FightingStateChange& change) {
    if (!change.IsFighting) return;
    if (tutorialAnimator) tutorialAnimator->SetState(kIdle);
    Hide();
}

void TutorialMergeSecond::LateUpdate() {
    if (!IsHintShown()) return;
    // Hide drops both ends as well, so the hint needs another placement to return.
    if (!IsBoardOpen()) return Hide();
    GameObject* start = handStartPos;
    GameObject* end = handEndPos;
    // A merge destroys both ends: then the board may hold another pair.
    if (!start || !end) return PointAtAPair();
    SwipeBetween(tutorialAnimator, start, end);
}

void TutorialMergeSecond::OnLevelFinished(const GameMessages::LevelProcessingFinished&) {
    if (tutorialAnimator) tutorialAnimator->SetState(kIdle);
    Hide();
    // OnLevelStarted goes too, so this component does not begin the hint again. The flag is set
    // whether or not the player merged anything, but a level that is never finished does not use
    // the hint up.
    GameLevel::Unsubscribe(this, &TutorialMergeSecond::OnLevelStarted);
    GameLevel::Unsubscribe(this, &TutorialMergeSecond::OnLevelFinished);
    GameLevel::Unsubscribe(this, &TutorialMergeSecond::OnItemPlaced);
    GameLevel::Unsubscribe(this, &TutorialMergeSecond::OnPlayerMovement);
    GameLevel::Unsubscribe(this, &TutorialMergeSecond::OnFightingStateChange);
    listening = false;
    SetTutorialFinished(true);
}

void TutorialMergeSecond::Hide() {
    if (mergeRoot) mergeRoot->SetActive(false);
    handStartPos = nullptr;
    handEndPos = nullptr;
}

// The fourth level's hint.

bool TutorialMergeDifferent::IsTutorialFinished() { return Profile::TutorialMergeDifferentFinished.Get(); }
void TutorialMergeDifferent::SetTutorialFinished(bool finished) {
    Profile::TutorialMergeDifferentFinished.Set(finished);
}

void TutorialMergeDifferent::Start() {
    if (mergeRoot) mergeRoot->SetActive(false);
    if (IsTutorialFinished() || BotSwitch::IsOn()) {
        SetEnabled(false);
        return;
    }
    GameLevel::Subscribe(this, &TutorialMergeDifferent::OnLevelStarted);
}

void TutorialMergeDifferent::OnLevelStarted(const GameMessages::LevelStartedNotification&) {
    // The end of the level is not subscribed to: once begun, this hint listens until a merge.
    if (GameplayControlService::CurrentLevelIndex() != tutorialLevel || BotSwitch::IsOn() || listening) return;
    listening = true;
    GameLevel::Subscribe(this, &TutorialMergeDifferent::OnMerged);
    GameLevel::Subscribe(this, &TutorialMergeDifferent::OnItemPlaced);
    GameLevel::Subscribe(this, &TutorialMergeDifferent::OnPlayerMovement);
    // The level lays out its first items before it announces itself: those count as placed.
    if (const MergeField* board = MergeField::Instance())
        for (const FieldTile* tile : board->AllTiles())
            if (ItemCraft* item = tile->PlacedItem()) OnItemPlaced({.tile = tile->object, .item = item->object});
}

// Ends are taken in order of placement: with A, A, B the first A is the start, the second is
// passed over as the same item, and B becomes the end. The root shows from the first item on,
// though the hand has nothing to swipe to before the end is known.
void TutorialMergeDifferent::OnItemPlaced(const GameMessages::ItemPlaced& message) {
    if (IsOfferPreview(message)) return;
    const GameObject* placed = message.item;
    const ItemCraft* craft = placed ? placed->Get<ItemCraft>() : nullptr;
    if (!craft) return;
    // An end that a merge or a cleared board took away is no end.
    if (!handStartPos) {
        handStartPos = message.item;
        firstItem = craft->itemObject;
    } else if (!handEndPos && craft->itemObject != firstItem) {
        handEndPos = message.item;
    }
    if (mergeRoot) mergeRoot->SetActive(true);
}

void TutorialMergeDifferent::OnPlayerMovement(const SetPlayerMovement& message) {
    if (!message.isMoving && tutorialAnimator) tutorialAnimator->SetState(kSwipe);
}

void TutorialMergeDifferent::LateUpdate() {
    // IsHintShown has already tested mergeRoot for null. The ends are kept here, so the next
    // placement can show the same pair again.
    if (IsHintShown() && !IsBoardOpen()) mergeRoot->SetActive(false);
    SwipeBetween(tutorialAnimator, handStartPos, handEndPos);
}

// Whatever was merged ends the hint, not just the pair it pointed at.
void TutorialMergeDifferent::OnMerged(const GameMessages::Merged&) {
    if (tutorialAnimator) tutorialAnimator->SetState(kMerged);
    if (mergeRoot) mergeRoot->SetActive(false);
    GameLevel::Unsubscribe(this, &TutorialMergeDifferent::OnLevelStarted);
    GameLevel::Unsubscribe(this, &TutorialMergeDifferent::OnPlayerMovement);
    GameLevel::Unsubscribe(this, &TutorialMergeDifferent::OnMerged);
    GameLevel::Unsubscribe(this, &TutorialMergeDifferent::OnItemPlaced);
    listening = false;
    SetTutorialFinished(true);
}
