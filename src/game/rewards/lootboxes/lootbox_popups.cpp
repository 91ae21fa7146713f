/*
 * Fills and drives the two lootbox popups. The slot popup opens and closes on the service's
 * events, holds its lootbox from Display until Hide, and hands button presses back to the service
 * with that lootbox. UpdateButtonsAndTexts picks the layout when the state changes, while Update
 * keeps the timer, price and video button current. The replace popup takes its wording from a
 * message and answers a press with a request message.
 */
#include "game/rewards/lootboxes/lootbox_popups.h"

#include "engine/base/format.h"
#include "engine/scene/clock.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/sounds.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_slot.h"
#include "game/services/integration.h"

namespace {

// Shows or hides the whole object the component sits on. A null pointer is skipped, so callers can
// pass optional parts straight from Get().
void SetShown(Component* component, bool shown) {
    if (component) component->object->SetActive(shown);
}
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void LootboxInfoElementUI::Display(const PossibleLoot& loot) {
    const InventoryItemArchetype* archetype = loot.archetype;
    const auto* info = archetype ? archetype->GetBehaviour<ItemLootboxInfoData>() : nullptr;
    if (icon && archetype) icon->sprite = archetype->uiIcon;
    if (title) title->text = info ? info->title : "ITEM";
    // Loot that isn't guaranteed may not come at all, so its range starts at 0: min 2 and max 5
    // reads "0-5", or "2-5" when guaranteed, in the default format.
    if (amount)
        amount->text =
            Format(info ? info->amountFormat : std::string("{0}-{1}"), loot.isGuaranteed ? loot.min : 0, loot.max);
}

void LootboxInSlotPopup::Init() {
    ScreenBase::Hide();
    for (Button* close : closeButtons)
        if (close) close->OnClicked.Add(this, [this] { Hide(); });
    if (startOpenButton)
        startOpenButton->OnClicked.Add(this, [this] {
            Sounds::Common().buttonClick->Play();
            if (service) service->DefaultButton(currentLootbox);
        });
    if (openNowButton)
        openNowButton->OnClicked.Add(this, [this] {
            Sounds::Common().buttonClick->Play();
            if (service) service->RVButton(currentLootbox);
        });
    if (openNowGemsButton)
        openNowGemsButton->OnClicked.Add(this, [this] {
            Sounds::Common().buttonClick->Play();
            if (service) service->GemsButton(currentLootbox);
        });
    if (service) {
        service->OnShowPopup.Add(this, &LootboxInSlotPopup::Display);
        service->OnHidePopup.Add(this, [this] {
            if (IsShowed) Hide();
        });
    }
}

// Shows the lootbox in place of whichever was shown before; canOpen tells whether its opening may
// be started now. Without a lootbox, or when the service has no instance for it, nothing is shown.
void LootboxInSlotPopup::Display(const std::shared_ptr<LootboxData>& lootbox, bool canOpen) {
    if (!service || !lootbox) return;
    currentLootboxInstance = service->GetLootboxInstance(*lootbox);
    if (!currentLootboxInstance) return;
    canStart = canOpen;
    if (startOpenButton) startOpenButton->SetInteractable(canOpen);
    if (lootboxImage) lootboxImage->sprite = Sprite("model:" + currentLootboxInstance->model);
    if (titleText) titleText->text = currentLootboxInstance->lootboxName;
    ScreenBase::Show();
    // Unsubscribed before the swap: the old lootbox would otherwise keep calling this popup, and
    // showing the same one twice would subscribe twice.
    if (currentLootbox) currentLootbox->OnCanBeOpened.RemoveAll(this);
    currentLootbox = lootbox;
    currentLootbox->OnCanBeOpened.Add(this, &LootboxInSlotPopup::UpdateButtonsAndTexts);

    for (LootboxInfoElementUI* line : createdElements)
        if (line) ::Destroy(line->object);
    createdElements.clear();
    if (!currentLootbox->isStartedOpening && timeText)
        timeText->text = TimespanToString(currentLootbox->GetDurationSeconds());
    UpdateButtonsAndTexts();
    if (service->world && lootboxInfoElementUITemplate && infoLines.size() >= 2) {
        const auto loot = currentLootboxInstance->itemsGenerator.GetPossibleLoot(*service->world);
        for (const PossibleLoot& entry : loot) {
            // The count is read before the new line is added, so entries 0 to 2 go in the first
            // row and the rest in the second: five entries make rows of three and two.
            GameObject* row = createdElements.size() < 3 ? infoLines[0].Get() : infoLines[1].Get();
            LootboxInfoElementUI& line = lootboxInfoElementUITemplate.Instantiate(row);
            line.Display(entry);
            createdElements.emplace_back(&line);
        }
        SetShown(infoLines[1].Get(), loot.size() > 3);
    }
    // Zero makes the next Update check the video at once instead of waiting out the second left
    // from the previous check.
    nextCheckRVTime = 0;
}

// Tells whether one boost would cover all the time left, or the full duration when the opening
// hasn't started. An exact match counts: with a boost of 1800 seconds, 1800 is true and 1801
// false.
bool LootboxInSlotPopup::IsLootboxOpensByRV() const {
    if (!currentLootbox || !service) return false;
    const double seconds =
        currentLootbox->isStartedOpening ? currentLootbox->GetRemainingSeconds() : currentLootbox->GetDurationSeconds();
    return seconds <= service->lootboxBoostSeconds;
}

void LootboxInSlotPopup::UpdateButtonsAndTexts() {
    if (!currentLootbox || !currentLootboxInstance) return;
    const bool ready = currentLootbox->CanBeOpened();
    // canStart was fixed when the popup was shown; a lootbox that has become ready since can be
    // pressed regardless.
    const bool startable = canStart || ready;
    if (startOpenButton) startOpenButton->SetInteractable(startable);
    if (openNowButton) openNowButton->SetInteractable(true);
    if (openNowButtonText)
        openNowButtonText->text = IsLootboxOpensByRV()
                                      ? openNowText
                                      : Format(boostText, TimespanToString(service ? service->lootboxBoostSeconds : 0));
    const bool videos = currentLootboxInstance->canOpenForRV;
    if (currentLootbox->isStartedOpening && ready) {
        SetShown(fullSizeButtonText.Get(), true);
        if (fullSizeButtonText) fullSizeButtonText->text = openNowText;
        SetShown(bigTimerRoot.Get(), false);
        SetShown(openNowButton.Get(), false);
        SetShown(startOpenButton.Get(), true);
        SetShown(openNowGemsButton.Get(), false);
        SetShown(buttonText.Get(), false);
        SetShown(timeText.Get(), false);
    } else if (currentLootbox->isStartedOpening) {
        SetShown(fullSizeButtonText.Get(), true);
        if (fullSizeButtonText) fullSizeButtonText->text = currentOpenText;
        SetShown(bigTimerRoot.Get(), true);
        SetShown(startOpenButton.Get(), false);
        // Still running: the start button is gone and gems are offered, with the video beside them
        // if the type allows it.
        SetShown(openNowButton.Get(), videos);
        SetShown(openNowGemsButton.Get(), true);
        SetShown(buttonText.Get(), false);
        SetShown(timeText.Get(), false);
    } else {
        // Not started yet: the video is offered only when it would cover the whole duration, and
        // it then takes the place of the gems button. A longer lootbox shows gems without the
        // video.
        const bool video = videos && IsLootboxOpensByRV();
        SetShown(openNowButton.Get(), video);
        SetShown(bigTimerRoot.Get(), false);
        SetShown(openNowGemsButton.Get(), !video);
        SetShown(fullSizeButtonText.Get(), !startable);
        if (fullSizeButtonText) fullSizeButtonText->text = otherOpenText;
        SetShown(buttonText.Get(), startable);
        if (buttonText) buttonText->text = startOpenText;
        SetShown(timeText.Get(), startable);
        SetShown(startOpenButton.Get(), startable);
    }
}

void LootboxInSlotPopup::Update() {
    if (!IsShowed || !currentLootbox || !service) return;
    if (currentLootbox->isStartedOpening && !currentLootbox->CanBeOpened() && bigTimerText)
        bigTimerText->text = TimespanToString(currentLootbox->GetRemainingSeconds());
    if (gemsCostText) gemsCostText->text = std::to_string(service->GetLootboxOpenCost(*currentLootbox));
    const double now = Time::UnscaledNow();
    if (now < nextCheckRVTime) return;
    // During the wait between boosts nextCheckRVTime isn't moved, so this part runs on each Update
    // and the countdown keeps pace. After the wait, availability is asked about once a second.
    if (now < service->NextLootboxBoostTime()) {
        SetShown(rvButtonTimerOverlay.Get(), true);
        if (rvButtonTimerText) rvButtonTimerText->text = fmt::format("{:.0f}", service->NextLootboxBoostTime() - now);
        if (openNowButton) openNowButton->SetInteractable(false);
        return;
    }
    SetShown(rvButtonTimerOverlay.Get(), false);
    if (openNowButton) openNowButton->SetInteractable(Integration::IsRvAvailable());
    nextCheckRVTime = now + 1;
}

void LootboxInSlotPopup::Hide(float duration, float delay) {
    ScreenBase::Hide(duration, delay);
    Forget();
}

// Ends the tie to the lootbox, so that it no longer calls a hidden popup and isn't kept alive by
// it. Can run with nothing shown.
void LootboxInSlotPopup::Forget() {
    if (currentLootbox) currentLootbox->OnCanBeOpened.RemoveAll(this);
    currentLootbox = nullptr;
    currentLootboxInstance = nullptr;
}

void LootboxReplacePopup::Wake() {
    if (replaceButton)
        replaceButton->OnClicked.Add(this, [this] {
            Sounds::Common().buttonClick->Play();
            GameLevel::Publish(GameMessages::LootboxReplaceRequest{});
            Hide();
        });
    if (closeButton) closeButton->OnClicked.Add(this, [this] { Hide(); });
    Hide();
    GameLevel::Subscribe(this, &LootboxReplacePopup::OnReplaceUpdate);
}

// Any result but OpenAndReplace is worded as a plain loss of the chosen lootbox.
void LootboxReplacePopup::OnReplaceUpdate(const GameMessages::LootboxReplacingUpdate& update) {
    const bool opens = update.resultType == GameMessages::LootboxReplacingUpdate::ResultTypes::OpenAndReplace;
    if (replaceInfoText) replaceInfoText->text = opens ? lootboxOpenAndReplaceInfo : lootboxReplaceInfo;
    if (replaceButtonText) replaceButtonText->text = opens ? lootboxOpenAndReplaceButtonInfo : lootboxReplaceButtonInfo;
    Show();
}

void LootboxReplacePopup::Display(const LootboxData& lootbox) {
    const LootboxObject* type = service ? service->GetLootboxPrefab(lootbox.id) : nullptr;
    if (!type) return;
    if (coloringLootboxImage) coloringLootboxImage->sprite = Sprite("model:" + type->model);
    if (titleText) titleText->text = type->lootboxName;
}
