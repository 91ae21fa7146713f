/*
 * Draws one lootbox slot and passes taps on it to the service by index. A change in the service's
 * slots leads to Display, which swaps the lootbox and its subscriptions; the lootbox's own events
 * lead to Refresh, which picks colour and text. Update does no more than keep a running timer
 * current.
 */
#include "game/rewards/lootboxes/lootbox_slot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"

// Seconds appear only below an hour: 3725 gives "1 h. 2 m." and 125 gives "2 m. 5 s.". Fractions
// are cut, so 59.9 reads "59 s.".
std::string TimespanToString(double seconds) {
    // Far beyond any lootbox's timer, which the clock may put it at, the count stops rather than overflows.
    constexpr double kLongest = 1e15;
    // Clamped before the cast, since converting a double too large for long long is undefined.
    // Negative times count as 0.
    const auto total = static_cast<long long>(std::min(std::max(0.0, seconds), kLongest));
    const long long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
    std::string text = hours > 0 ? fmt::format("{} h.", hours) : "";
    if (!text.empty()) text += " ";
    if (minutes > 0) text += fmt::format("{} m.", minutes);
    if (hours == 0) {
        if (!text.empty()) text += " ";
        if (rest != 0) text += fmt::format("{} s.", rest);
    }
    if (hours == 0 && minutes == 0 && rest == 0) text = "0 s.";
    return text;
}

void LootboxSlot::Wake() {
    if (button)
        button->OnClicked.Add(this, [this] {
            if (BlockInput || !service) return;
            service->TapSlot(index);
        });
    if (selection) selection->SetActive(false);
    if (service) {
        service->OnSlotsChanged.Add(this, [this] { Display(service->CurrentLootboxes()[index]); });
        service->OnSlotSelected.Add(this, &LootboxSlot::OnSelected);
        Display(static_cast<int>(service->CurrentLootboxes().size()) > index ? service->CurrentLootboxes()[index]
                                                                             : nullptr);
    }
}

void LootboxSlot::Display(std::shared_ptr<LootboxData> shown) {
    // The same lootbox can be handed back when the slots change, so the old handlers go first;
    // otherwise they would pile up.
    if (lootbox) {
        lootbox->OnCanBeOpened.RemoveAll(this);
        lootbox->OnStartOpening.RemoveAll(this);
    }
    lootbox = std::move(shown);
    if (infoRoot) infoRoot->SetActive(lootbox != nullptr);
    if (lootboxIcon) lootboxIcon->object->SetActive(lootbox != nullptr);
    if (emptyRoot) emptyRoot->SetActive(lootbox == nullptr);
    if (lootbox) {
        if (const LootboxObject* type = service ? service->GetLootboxPrefab(lootbox->id) : nullptr; type && lootboxIcon)
            lootboxIcon->sprite = Sprite("model:" + type->model);
        lootbox->OnCanBeOpened.Add(this, [this] { Refresh(); });
        lootbox->OnStartOpening.Add(this, [this] { Refresh(); });
    }
    Refresh();
}

void LootboxSlot::Refresh() {
    // An empty slot is neither ready nor running, so its highlight goes off before the early
    // return.
    const bool ready = lootbox && lootbox->CanBeOpened();
    const bool running = lootbox && lootbox->isStartedOpening && !ready;
    if (backgroundImage) backgroundImage->SetActive(ready);
    if (blink) blink->SetActive(ready);
    if (!lootbox) return;
    // A ready lootbox and one not yet started both read "OPEN"; the colour tells them apart.
    if (infoImage) infoImage->gradient = ready ? infoReadyColor : running ? infoTimerColor : infoOpenColor;
    if (infoText && !running) infoText->text = "OPEN";
    if (infoText && running) infoText->text = TimespanToString(lootbox->GetRemainingSeconds());
}

void LootboxSlot::Update() {
    if (lootbox && lootbox->isStartedOpening && !lootbox->CanBeOpened() && infoText)
        infoText->text = TimespanToString(lootbox->GetRemainingSeconds());
}

// Slots hear of each selection, so a number that isn't this slot's own switches its mark off.
void LootboxSlot::OnSelected(int selected) {
    if (selection) selection->SetActive(selected == index);
}
