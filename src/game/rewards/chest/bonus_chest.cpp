/*
 * Runs a bonus chest that offers three items, of which the player takes one. Init picks the items
 * and hooks up the buttons, Open lifts the lid and so lets the choices count, and OnItemChoose
 * puts the chosen item on the merge field, after an RV where the button asks for one. Conclude
 * then clears the other two and FinishChest closes the stage. The flags isOpened and isFinished
 * bound the time in which a choice counts, while IsUsedOrDisabled blocks single buttons within it.
 */
#include "game/rewards/chest/bonus_chest.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/receipts_database.h"
#include "game/services/integration.h"

namespace {

// After a choice: the lid shuts, then the choices go, then the chest shrinks away.
constexpr float kChoicesFadeDelay = 0.4f;
// The shrinking starts at 1 and ends at 1.4, well short of the 5 after which FinishChest has the
// chest destroyed.
constexpr float kShrinkDelay = 1;
constexpr float kShrinkTime = 0.4f;

}  // namespace

void BonusChestButton::SetForRV(bool value) {
    const Sprite& face = value ? rvSprite : defaultSprite;
    // An unset sprite leaves the image as it is, so a button without a face for one state does not
    // go blank.
    if (Image* image = mainImage; image && face != Sprite()) image->sprite = face;
    if (GameObject* icon = rvIcon) icon->SetActive(value);
    if (GameObject* shine = blink) shine->SetActive(value);
    isForRV = value;
}

void BonusChestButton::SetInteractable(bool interactable) {
    if (Button* button = uiButton) button->SetInteractable(interactable);
}

// Recipes and automatic upgrades settle it at once; otherwise every pair is tried once. Two equal
// items of equal level count only if that level can still rise, so a board full of different or
// topmost items gives false.
bool BoardHasAnyMerge(const MergeField& field) {
    if (!field.GetAllReceipts().empty() || !field.GetAllAutoUpgrades().empty()) return true;
    const std::vector<ItemCraft*> crafts = field.GetPlayerItemsCraft();
    for (size_t i = 0; i < crafts.size(); ++i)
        for (size_t j = i + 1; j < crafts.size(); ++j)
            if (crafts[i]->itemObject == crafts[j]->itemObject && crafts[i]->level == crafts[j]->level &&
                crafts[i]->itemObject->CanLevelUp(crafts[i]->level))
                return true;
    return false;
}

// A null item means that the chest picks one. Meant to run once for each chest, as every run adds
// the click handlers again. The draws from random come in a fixed order, first, second, then third
// choice, and changing it changes what a given seed offers.
void BonusChest::Init(const ItemObject* item1, const ItemObject* item2, const ItemObject* item3, SeededRandom& random) {
    if (Button* button = continueButton) {
        button->OnClicked.Add(this, &BonusChest::FinishChest);
        button->object->SetActive(false);
    }
    buttons[0]->SetForRV(false);
    buttons[1]->SetForRV(false);
    buttons[2]->SetForRV(true);
    // The choices come up with the lid: three greyed buttons under a shut chest say nothing.
    for (const auto& button : buttons) button->object->SetActive(false);

    const MergeField* field = MergeField::Instance();
    const ReceiptsDatabase* book = ReceiptsDatabase::Instance();
    playerItems.clear();
    receipts.clear();
    if (field)
        for (const ItemObject* item : field->GetPlayerItems())
            if (std::find(playerItems.begin(), playerItems.end(), item) == playerItems.end())
                playerItems.push_back(item);
    if (book) {
        for (const ItemObject* item : playerItems)
            for (const ReceiptObject* recipe : book->GetAvailableReceipts(item)) receipts.push_back(recipe);
        // With nothing on the board that leads to a recipe, the basic ones stand in.
        if (receipts.empty()) receipts = book->GetAvailableBasicReceipts();
    }

    // The drawn recipe leaves the list, so that the second choice does not come from the same
    // entry.
    if (!item1) item1 = PickFromReceipts(random, true);
    PlaceItemToButton(0, item1);
    // The kit replaces even an item2 passed in by the caller, and uses up no draw.
    if (UseHealthKit) item2 = medkit;
    else if (!item2) item2 = PickFromReceipts(random, false);
    PlaceItemToButton(1, item2);
    if (!item3 && !adItems.empty()) item3 = adItems[random.Next(0, static_cast<int>(adItems.size()))];
    PlaceItemToButton(2, item3);

    for (int i = 0; i < 3; ++i) {
        buttons[i]->uiButton->OnClicked.Add(this, [this, i] { OnItemChoose(i); });
        // The model is shown on the field's layer when there is a field, and otherwise keeps its
        // own.
        if (ItemCraft* item = buttons[i]->Item)
            MergeField::SetGameObjectHierarchyLayer(item->object,
                                                    field ? field->itemInFieldLayer : item->object->layer);
    }
}

// Without any recipe at all, the chest falls back on the video items.
const ItemObject* BonusChest::PickFromReceipts(SeededRandom& random, bool removePicked) {
    if (receipts.empty()) return adItems.empty() ? nullptr : adItems[random.Next(0, static_cast<int>(adItems.size()))];
    const int k = random.Next(0, static_cast<int>(receipts.size()));
    const ReceiptObject* recipe = receipts[k];
    const bool hasFirst = std::find(playerItems.begin(), playerItems.end(), recipe->item1) != playerItems.end();
    // Offers the half the player lacks: for a recipe of A and B, holding A gives B and holding
    // only B gives A. Holding neither, as with basic recipes, gives A, and holding both gives B.
    const ItemObject* item = hasFirst ? recipe->item2 : recipe->item1;
    // The last recipe is kept, so that a second pick still has one to draw from.
    if (removePicked && receipts.size() >= 2) receipts.erase(receipts.begin() + k);
    return item;
}

void BonusChest::PlaceItemToButton(int index, const ItemObject* item) {
    // The button then keeps no item, and TryPlaceChosen turns its choice down.
    if (!item) return;
    ItemCraft& craft = item->prefab.Instantiate(itemPlace[index]);
    craft.object->SetLocalPose(craft.tileLocalPosition, kNoRotation);
    craft.object->SetLocalScale(craft.cellScale * itemScale);
    buttons[index]->Item = &craft;
}

void BonusChest::Open() {
    if (openPrepareSFX) openPrepareSFX->Play(1);
    if (GameObject* top = lid) Tweens::LocalRotate(top, FromEuler({0, 0, 110}), openDuration).SetEase(Ease::OutBack);
    // Timed to the lid's own turn, so the choices appear as it finishes.
    Tweens::DelayedCallInGameTime(this, openDuration, [this] { AnimationEvent_ActuallyOpened(); });
}

void BonusChest::AnimationEvent_ActuallyOpened() {
    // A second call must not play the sound or raise the event again.
    if (isOpened) return;
    isOpened = true;
    for (const auto& button : buttons)
        if (button) button->object->SetActive(true);
    if (openSFX) openSFX->Play(1);
    OnActuallyOpened();
}

void BonusChest::Update() {
    const bool rvReady = Application::IsEditor() || Integration::IsRvAvailable();
    for (const auto& button : buttons) {
        if (!button) continue;
        // Nothing counts before the lid is up: an early choice would lock equipping in the next fight.
        const bool usable = isOpened && !isFinished && !button->IsUsedOrDisabled;
        // An RV button wakes only while an RV is available, or once its own has been shown. This
        // is set anew every frame, so other methods need only change the flags.
        button->SetInteractable(usable && (!button->IsForRV() || button->IsRVDispalyed || rvReady));
    }
}

bool BonusChest::TryPlaceChosen(int index) {
    ItemCraft* item = buttons[index]->Item;
    MergeField* field = MergeField::Instance();
    if (!item || !field) return false;
    try {
        // The item leaves the chest before it is placed, or it would be destroyed along with the
        // chest.
        item->object->SetParent(nullptr);
        field->PlaceRandom(item, false, nullptr, true);
        return true;
    } catch (const GameExceptions::InventoryFullException&) {
        // The board was full: the item goes back to its place, so that the player can merge
        // something and tap again.
        item->object->SetParent(itemPlace[index]);
        item->object->SetLocalPose(item->tileLocalPosition, kNoRotation);
        // A full board on which nothing merges could never take the item: let the player go on.
        if (!BoardHasAnyMerge(*field) && continueButton) {
            for (const auto& button : buttons) button->IsUsedOrDisabled = true;
            continueButton->object->SetActive(true);
        }
        return false;
    }
}

// Expects the chosen item to be on the field already. The chosen button keeps its pointer, while
// the others are cleared as their models are destroyed.
void BonusChest::Conclude(int index) {
    for (int i = 0; i < 3; ++i) {
        buttons[i]->IsUsedOrDisabled = true;
        buttons[i]->SetInteractable(false);
        if (i == index) continue;
        if (ItemCraft* other = buttons[i]->Item) Destroy(other->object);
        buttons[i]->Item = nullptr;
    }
    FinishChest();
}

void BonusChest::OnItemChoose(int index) {
    if (!isOpened || isFinished || index < 0 || index > 2) return;
    BonusChestButton& button = *buttons[index];
    if (button.IsUsedOrDisabled) return;
    if (!button.IsForRV() || button.IsRVDispalyed) {
        if (TryPlaceChosen(index)) Conclude(index);
        return;
    }
    // Blocked before the request goes out, so that no other item can be taken while the RV is
    // pending.
    BlockOthers(index, true);
    // The answer may come after the chest is gone, so the callbacks hold a Ref they can test and
    // not a bare this.
    Ref<BonusChest> self = this;
    GameLevel::Publish(GameMessages::RequestRv{
        .SuccessCallback =
            [self, index] {
                if (self) self->OnRvRewarded(index);
            },
        .ClosedCallback =
            [self, index] {
                if (self) self->OnRvFailed(index);
            },
        .Placement = "CHEST",
    });
}

void BonusChest::BlockOthers(int index, bool blocked) {
    for (int i = 0; i < 3; ++i)
        if (i != index) buttons[i]->IsUsedOrDisabled = blocked;
}

// A reward that comes after the chest has finished would place a destroyed model and end the stage twice.
void BonusChest::OnRvRewarded(int index) {
    if (isFinished) return;
    // Marked before placing: if the board is full, the next tap places the item without another
    // RV, and a closing callback that follows is ignored by OnRvFailed.
    buttons[index]->IsRVDispalyed = true;
    if (TryPlaceChosen(index)) Conclude(index);
}

void BonusChest::OnRvFailed(int index) {
    // Closing also follows a reward, and then the other choices must stay blocked. Only an RV
    // closed without one frees them.
    if (isFinished || buttons[index]->IsRVDispalyed) return;
    BlockOthers(index, false);
}

void BonusChest::FinishChest() {
    if (isFinished) return;
    // Set before the message is published, so that a listener calling back into the chest finds it
    // finished.
    isFinished = true;
    GameLevel::Publish(ChestItemChoosedNotification{});
    Destroy(object, 5);
    if (GameObject* top = lid) Tweens::LocalRotate(top, kNoRotation, 0.4f);
    for (const auto& button : buttons)
        if (button) button->SetInteractable(false);
    if (continueButton) continueButton->object->SetActive(false);
    // The choices fold away and the shut chest shrinks off the road, where it would stand between the
    // hero and the next fighter until it goes.
    Tweens::DelayedCallInGameTime(this, kChoicesFadeDelay, [this] {
        for (const auto& button : buttons)
            if (button) button->object->SetActive(false);
    });
    Tweens::Scale(object, 0.0f, kShrinkTime).SetDelay(kShrinkDelay);
}

// Call it after Init, which sets the first two buttons back to free ones.
void BonusChest::MakeAllItemsForRV() {
    for (const auto& button : buttons) button->SetForRV(true);
}
