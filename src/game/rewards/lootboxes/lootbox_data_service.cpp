/*
 * Holds the owned lootboxes in a fixed number of slots and takes each one from its drop, through
 * its timer, to its opening. Update watches the timers, while taps and popup buttons start a
 * timer, spend gems or ask for a rewarded video; the paths that open a lootbox all end in
 * OpenLootbox. A drop that finds no free slot is stashed, and AddLootbox throws; the stashed
 * lootbox then waits for ReplaceSlot, for an opening by video, or for the return to the menu,
 * which discards it. Changes to the slots and timers are saved as they happen.
 */
#include "game/rewards/lootboxes/lootbox_data_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "engine/scene/scene.h"
#include "game/core/app.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/cloud_remote_config.h"
#include "game/core/settings/global_settings.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/data/fill_missing.h"
#include "game/rewards/lootboxes/lootbox_open_service.h"

using ResultTypes = GameMessages::LootboxReplacingUpdate::ResultTypes;

void LootboxDataService::Inject(const Container& container) {
    FillMissing(container, inventory);
    FillMissing(container, lootboxOpenService);
}

void LootboxDataService::Wake() {
    // The setupper gets its types and default configurations before Load, which asks it for the
    // configuration of a lootbox saved without one.
    lootboxConfigSetupper.lootboxes = &lootboxes;
    if (lootboxConfigSetupper.defaultConfigs.empty())
        for (const LootboxObject& type : lootboxes)
            lootboxConfigSetupper.defaultConfigs.push_back(
                std::make_shared<LootboxConfig>(LootboxConfigSetupper::GetConfig(type)));
    // The cooldown also runs from waking, so RVButton does nothing until it has passed once.
    nextLootboxBoostTime = Time::UnscaledNow() + lootboxBoostCooldown;
    currentLootboxes.assign(slotsCount, nullptr);
    Load();
    // Load clears the flag only when it restores a lootbox. This call passes the current value,
    // which writes nothing to the profile but brings slotsRoot into line when no slot was filled.
    SetFirstLootbox(IsFirstLootbox());
    GameLevel::Subscribe<GameMessages::LootboxReplaceRequest>(this, [this] { ReplaceSlot(); });
    GameLevel::Subscribe(this, &LootboxDataService::OnReturnToMenu);
}

// Both subscriptions end with the service, so a reloaded scene's service is the only one that hears.
// A game that runs without the cloud configuration (as tests of the service do) leaves it out.
void LootboxDataService::Start() {
    if (!Scenes::Find<CloudRemoteConfig>(Search::IncludeInactive)) return;
    // When the remote configuration has already loaded, its event may be past, so the handler is
    // called directly instead of being subscribed.
    if (App::IsRemoteConfigLoaded()) OnGaRemoteConfigLoaded();
    else App::OnRemoteConfigLoaded().Add(this, &LootboxDataService::OnGaRemoteConfigLoaded);
    // Applied once now, for a block that is already there, and again whenever the cloud
    // configuration reports that it is ready.
    UpdateFromRemote();
    CloudRemoteConfig::Instance().OnRemoteConfigReady.Add(this, &LootboxDataService::UpdateFromRemote);
}

void LootboxDataService::OnGaRemoteConfigLoaded() {
    if (CloudRemoteConfig::Instance().RemoteConfigReady()) UpdateFromRemote();
}

void LootboxDataService::UpdateFromRemote() {
    if (!GlobalSettings::UseCloudRemoteConfig.Get()) {
        if (Application::IsDevelopmentBuild()) Log::Info("Cloud configuration is off: the lootboxes keep their own");
        return;
    }
    lootboxConfigSetupper.ApplyRemoteText(CloudRemoteConfig::Block("lootboxes"));
}

void LootboxDataService::OnDestroy() { currentLootboxes.clear(); }

bool LootboxDataService::IsFirstLootbox() { return Profile::IsFirstLootbox.Get(); }

// The profile is written only on a change, but the slots' visibility is set on each call: they are
// hidden while the first lootbox is still to come.
void LootboxDataService::SetFirstLootbox(bool value) {
    if (Profile::IsFirstLootbox.Get() != value) Profile::IsFirstLootbox.Set(value);
    if (slotsRoot) slotsRoot->SetActive(!value);
}

void LootboxDataService::Load() {
    auto& record = Profile::Lootboxes();
    record.Load();
    currentLootboxes.assign(slotsCount, nullptr);
    if (record.Data) {
        // A saved array of another length keeps the slots it has room for.
        const auto& saved = record.Data->lootboxDatas;
        // Lootboxes keep their index. With four slots, a saved array of three leaves the last slot
        // empty, and of a saved array of five the fifth is not loaded.
        for (size_t i = 0; i < saved.size() && i < currentLootboxes.size(); ++i) {
            std::shared_ptr<LootboxData> lootbox = saved[i];
            if (!lootbox) continue;
            // Only one that took its slot is shown there; any other would hold the slot out of reach.
            if (!lootbox->isValid) {
                Log::Error("A saved lootbox that never took its slot leaves slot {} empty", i);
                continue;
            }
            if (!lootbox->config) lootbox->config = lootboxConfigSetupper.GetConfig(lootbox->id);
            if (!lootbox->config) {
                Log::Error("A saved lootbox of the unknown kind {} leaves slot {} empty", lootbox->id, i);
                continue;
            }
            currentLootboxes[i] = std::move(lootbox);
            SetFirstLootbox(false);
        }
    }
    OnSlotsChanged();
}

// Empty slots are saved as nulls, which keeps the positions. The stashed lootbox is not part of
// the record.
void LootboxDataService::Save() const {
    auto& record = Profile::Lootboxes();
    record.Data = LootboxArray{currentLootboxes};
    record.Save();
}

// The started check matters because a timer that never started has an end time far in the past and
// would count as finished. The CanBeOpened check keeps the event to one per lootbox. A timer that
// ran out while the game was closed is noticed at the first update after loading.
void LootboxDataService::Update() {
    for (const auto& lootbox : currentLootboxes)
        if (lootbox && lootbox->isStartedOpening && !lootbox->CanBeOpened() && lootbox->GetRemainingSeconds() <= 0)
            lootbox->SetCanBeOpened(true);
}

std::vector<LootboxSlots::Kind> LootboxDataService::Kinds() const {
    std::vector<Kind> kinds;
    for (const LootboxObject& type : lootboxes) kinds.push_back({type.id, type.dropChance});
    return kinds;
}

// The new lootbox is in no slot yet, and for an unknown id it has no configuration; AddLootbox
// deals with both.
std::shared_ptr<LootboxData> LootboxDataService::Create(int id) const {
    auto lootbox = std::make_shared<LootboxData>();
    lootbox->id = id;
    lootbox->config = lootboxConfigSetupper.GetConfig(id);
    return lootbox;
}

// Gives the lowest free index, or -1 when the slots are full: with slots 0 and 2 taken it returns
// 1.
int LootboxDataService::GetFreeLootboxSlotIndex() const {
    const auto free = std::ranges::find(currentLootboxes, nullptr);
    return free == currentLootboxes.end() ? -1 : static_cast<int>(free - currentLootboxes.begin());
}

// Compares by identity, not by kind, since several slots may hold the same kind. A lootbox outside
// the slots, such as the stashed one, gives -1.
int LootboxDataService::IndexOf(const LootboxData& lootbox) const {
    const auto slot = std::ranges::find_if(currentLootboxes, [&](const auto& held) { return held.get() == &lootbox; });
    return slot == currentLootboxes.end() ? -1 : static_cast<int>(slot - currentLootboxes.begin());
}

// Callers must expect NoFreeLootboxSlot. The lootbox is kept in stashedLootbox before the throw,
// replacing one stashed earlier, so the player can still choose a slot for it.
void LootboxDataService::AddLootbox(std::shared_ptr<LootboxData> lootbox) {
    if (!lootbox) return;
    if (!lootbox->config) lootbox->config = lootboxConfigSetupper.GetConfig(lootbox->id);
    if (!lootbox->config) {
        Log::Error("A lootbox of the unknown kind {} is passed over", lootbox->id);
        return;
    }
    const int i = GetFreeLootboxSlotIndex();
    if (i == -1) {
        stashedLootbox = std::move(lootbox);
        throw GameExceptions::NoFreeLootboxSlot();
    }
    // Set before saving, because Load rejects a saved lootbox without this mark.
    lootbox->isValid = true;
    currentLootboxes[i] = std::move(lootbox);
    SetFirstLootbox(false);
    // Remembered so that OnReturnToMenu can announce the arrival once the menu is shown.
    newSlot = i;
    OnSlotsChanged();
    GameLevel::Publish(GameMessages::LootboxAdded{});
    Save();
}

// An index out of range is ignored, and OpenLootbox relies on that: it passes IndexOf's -1 for a
// lootbox that is in no slot.
void LootboxDataService::RemoveLootbox(int index) {
    if (index < 0 || index >= static_cast<int>(currentLootboxes.size())) return;
    currentLootboxes[index] = nullptr;
    OnSlotsChanged();
    Save();
}

// A lootbox whose time is up no longer blocks the next timer, even while it still sits unopened in
// its slot.
bool LootboxDataService::CanStartOpening() const {
    return std::ranges::none_of(currentLootboxes, [](const auto& lootbox) {
        return lootbox && lootbox->isStartedOpening && !lootbox->CanBeOpened();
    });
}

void LootboxDataService::TapSlot(int index) {
    if (index < 0 || index >= static_cast<int>(currentLootboxes.size())) return;
    // A copy of the pointer, so the lootbox outlives its removal from the slot during OpenLootbox.
    const std::shared_ptr<LootboxData> lootbox = currentLootboxes[index];
    if (!lootbox || !lootbox->isValid) return;
    // While replacing, a tap just selects the slot, and another tap may change the choice;
    // ReplaceSlot acts on it when the request message comes. The result type says whether the
    // lootbox there would be opened first or simply replaced.
    if (isReplacing) {
        replacingSlot = index;
        OnSlotSelected(index);
        GameLevel::Publish(GameMessages::LootboxReplacingUpdate{
            .resultType = lootbox->CanBeOpened() ? ResultTypes::OpenAndReplace : ResultTypes::Replace});
        return;
    }
    if (lootboxOpenClip) lootboxOpenClip->Play();
    if (lootbox->CanBeOpened()) {
        OpenLootbox(lootbox);
        return;
    }
    OnShowPopup(lootbox, CanStartOpening());
}

// Ignores a lootbox that has left its slot since the popup was shown.
void LootboxDataService::DefaultButton(std::shared_ptr<LootboxData> lootbox) {
    if (!lootbox || IndexOf(*lootbox) == -1) return;
    OnHidePopup();
    if (lootbox->CanBeOpened()) {
        OpenLootbox(lootbox);
        return;
    }
    // One timer at a time: the popup's start button is off while another runs, and this checks again.
    if (lootbox->isStartedOpening || !CanStartOpening()) return;
    lootbox->StartOpening();
    Save();
    OnSlotsChanged();
    OnLootboxStartOpening();
}

// The price falls in proportion to the time left. At 30 gems for 3600 seconds, a lootbox not yet
// started costs 30, one with 1200 seconds left costs 10, and one with 30 seconds left comes to
// 0.25 and is raised to the minimum of 1. The first check also keeps an opening time of 0 out of
// the division.
int LootboxDataService::GetLootboxOpenCost(const LootboxData& lootbox) const {
    if (!lootbox.config || lootbox.config->openTime <= 0) return 1;
    const float t = lootbox.isStartedOpening ? static_cast<float>(lootbox.GetRemainingSeconds())
                                             : static_cast<float>(lootbox.config->openTime);
    const float cost =
        static_cast<float>(lootbox.config->gemsOpenCost) * t / static_cast<float>(lootbox.config->openTime);
    return std::max(1, RoundToEven(cost));
}

// The price is worked out at the press, so it follows the time left at that moment. With too few
// gems nothing is spent, and the shop opens at its gems instead.
void LootboxDataService::GemsButton(std::shared_ptr<LootboxData> lootbox) {
    if (!lootbox || !inventory) return;
    const int cost = GetLootboxOpenCost(*lootbox);
    if (inventory->GetItemsCount(gemArchetype) < cost) {
        OnHidePopup();
        OnOpenShop();
        GameLevel::Publish(GameMessages::OpenShop{.Position = ShopPosition::GEMS});
        return;
    }
    inventory->RemoveItem(gemArchetype, cost);
    OpenLootbox(lootbox);
    OnHidePopup();
}

// The cooldown is checked here and not in BoostLootboxRV. It restarts only when a video has
// succeeded, so a failed one costs the player no waiting.
void LootboxDataService::RVButton(std::shared_ptr<LootboxData> lootbox) {
    if (!lootbox || Time::UnscaledNow() < nextLootboxBoostTime) return;
    BoostLootboxRV(lootbox);
}

void LootboxDataService::BoostLootboxRV(std::shared_ptr<LootboxData> lootbox) {
    if (!lootbox || !lootbox->config) return;
    boostingLootbox = std::move(lootbox);
    // This choice only names the placement. OnBoostSucceeded compares again, since time passes
    // during the video: with a boost of 1800 seconds, 1810 left at the request may be 1780 at the
    // reward, and the lootbox then opens at once.
    const bool boosts = boostingLootbox->GetRemainingSeconds() > lootboxBoostSeconds;
    // The reward may arrive after the service is gone; the callback tests this reference before
    // using it.
    Ref<LootboxDataService> self = this;
    GameLevel::Publish(GameMessages::RequestRv{
        .SuccessCallback =
            [self] {
                if (self) self->OnBoostSucceeded();
            },
        .Placement = (boosts ? "Boost Lootbox " : "Open Now Lootbox ") + boostingLootbox->config->lootboxName});
}

void LootboxDataService::OnBoostSucceeded() {
    if (!boostingLootbox) return;
    nextLootboxBoostTime = Time::UnscaledNow() + lootboxBoostCooldown;
    if (boostingLootbox->GetRemainingSeconds() > lootboxBoostSeconds) {
        // Moves the end earlier and leaves the start alone: with a boost of 1800 seconds, 5000
        // left become 3200. The new end is saved at once, so the reward survives a restart.
        boostingLootbox->endOpenTime = boostingLootbox->endOpenTime.AddSeconds(-lootboxBoostSeconds);
        Save();
        OnShowPopup(boostingLootbox, false);
        return;
    }
    OnHidePopup();
    // Cleared before the opening, so a repeated success finds nothing to act on.
    const std::shared_ptr<LootboxData> lootbox = std::exchange(boostingLootbox, nullptr);
    // The waiting lootbox, opened from the result screen, has no slot to take any more.
    if (lootbox == stashedLootbox) {
        stashedLootbox = nullptr;
        isReplacing = false;
        replacingSlot = -1;
        OnSlotSelected(-1);
    }
    OpenLootbox(lootbox);
}

// The result points into the service's own list, so it holds only as long as that list is not
// changed.
const LootboxObject* LootboxDataService::GetLootboxPrefab(int id) const {
    const auto type = std::ranges::find(lootboxes, id, &LootboxObject::id);
    return type == lootboxes.end() ? nullptr : &*type;
}

// Gives the caller a separate copy of the type, or null for an unknown kind, with the known ids
// logged to help find the mismatch.
std::shared_ptr<LootboxObject> LootboxDataService::GetLootboxInstance(const LootboxData& lootbox) {
    const auto type = std::ranges::find(lootboxes, lootbox.id, &LootboxObject::id);
    if (type == lootboxes.end()) {
        Log::Error("Lootbox with id [{}] is not found", lootbox.id);
        for (const LootboxObject& known : lootboxes) Log::Error("We have lootbox with id [{}]", known.id);
        return nullptr;
    }
    if (lootbox.config) LootboxConfigSetupper::Setup(*type, *lootbox.config, false);
    return std::make_shared<LootboxObject>(*type);
}

// The isOpened mark keeps a lootbox from being granted twice, whichever button or callback comes
// second. It is set only after the checks have passed, so an attempt that fails them leaves the
// lootbox in its slot and still unopened.
void LootboxDataService::OpenLootbox(std::shared_ptr<LootboxData> lootbox) {
    if (!lootbox || lootbox->isOpened) return;
    const LootboxObject* type = GetLootboxPrefab(lootbox->id);
    if (!type || !world) {
        Log::Error("Lootbox of kind {} can't be opened: {}", lootbox->id, type ? "nothing to roll it" : "unknown kind");
        return;
    }
    const int seed = Random::Range(0, 10000);
    // The configuration the lootbox dropped with is applied to a copy, so it does not change the
    // shared type for other lootboxes of that kind.
    auto copy = std::make_shared<LootboxObject>(*type);
    if (lootbox->config) LootboxConfigSetupper::Setup(*copy, *lootbox->config, true);
    Lootbox contents{copy->itemsGenerator.Generate(seed, *world), copy};
    lootbox->isOpened = true;
    // Granted, saved and taken out of its slot in one frame, which the store commits together.
    if (lootboxOpenService) lootboxOpenService->OpenLootbox(std::move(contents));
    RemoveLootbox(IndexOf(*lootbox));
}

// A request without a stashed lootbox or a selected slot does nothing.
void LootboxDataService::ReplaceSlot() {
    if (!stashedLootbox || replacingSlot < 0 || replacingSlot >= static_cast<int>(currentLootboxes.size())) return;
    bool opened = false;
    if (const auto chosen = currentLootboxes[replacingSlot]; chosen && chosen->CanBeOpened()) {
        OpenLootbox(chosen);
        opened = true;
    }
    // After a successful opening the slot is already empty; this call clears a lootbox that was
    // not ready, which is given up without its contents. It must come before AddLootbox, which
    // would otherwise find no free slot and throw. With four full slots and slot 2 chosen, slot 2
    // becomes the first free one and takes the waiting lootbox.
    RemoveLootbox(replacingSlot);
    const std::shared_ptr<LootboxData> waiting = std::exchange(stashedLootbox, nullptr);
    AddLootbox(waiting);
    isReplacing = false;
    replacingSlot = -1;
    OnSlotSelected(-1);
    GameLevel::Publish(
        GameMessages::LootboxReplaced{.resultType = opened ? ResultTypes::OpenAndReplace : ResultTypes::Replace});
}

// Ends a pending replacement: a lootbox still stashed is dropped for good, as it was never saved.
// The exchange resets newSlot, so an arrival is announced once.
void LootboxDataService::OnReturnToMenu(const GameMessages::ReturnToMenuIntention&) {
    if (newSlot != -1) OnNewSlotArrival(std::exchange(newSlot, -1));
    replacingSlot = -1;
    OnSlotSelected(-1);
    isReplacing = false;
    stashedLootbox = nullptr;
}
