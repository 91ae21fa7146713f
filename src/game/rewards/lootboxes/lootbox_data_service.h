// Owns the player's lootbox slots. A lootbox that a level drops takes the first free slot, or waits for
// the player to replace one when all are full. One opening timer runs at a time; every frame the
// service marks the lootboxes whose timer has run out. A lootbox opens when ready, for gems, or for a
// rewarded video, which otherwise takes two hours off its timer. The slots are saved after each change,
// and an opening grants the contents and empties the slot in the same frame, so that a kill at any
// moment neither loses a lootbox's contents nor pays them twice.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/levels/data/lootbox_slots.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/lootboxes/lootbox_object.h"

class Inventory;
class InventoryItemArchetype;
class LootboxOpenService;
class MultiAudioClip;

namespace GameMessages {
struct ReturnToMenuIntention;
}

// The result of one opening: what it gave, and the copy of its type that the opening screen shows.
struct Lootbox {
    std::vector<LootboxReward> Rewards;
    std::shared_ptr<LootboxObject> LootboxPrefab;
};

class LootboxDataService : public Component, public LootboxSlots {
public:
    static constexpr int kDefaultSlotsCount = 3;

    // Designer data.
    int slotsCount = kDefaultSlotsCount;
    std::vector<LootboxObject> lootboxes;  // the type templates
    const InventoryItemArchetype* gemArchetype = nullptr;
    int lootboxBoostSeconds = 7200;  // what one video takes off a running timer
    int lootboxBoostCooldown = 30;   // unscaled seconds between two video boosts from the popup
    const LootboxWorld* world = nullptr;
    Ref<GameObject> slotsRoot;                        // hidden until the first lootbox ever takes a slot
    const MultiAudioClip* lootboxOpenClip = nullptr;  // a tap on a filled slot

    Ref<Inventory> inventory;
    Ref<LootboxOpenService> lootboxOpenService;
    LootboxConfigSetupper lootboxConfigSetupper;

    // For the slot widgets and the popup.
    Event<> OnSlotsChanged;
    Event<> OnLootboxStartOpening;
    Event<const std::shared_ptr<LootboxData>&, bool> OnShowPopup;  // the lootbox, and whether it may start
    Event<> OnHidePopup;
    Event<> OnOpenShop;           // gems were short
    Event<int> OnNewSlotArrival;  // the slot that took a lootbox during the level, on the way to the menu
    Event<int> OnSlotSelected;    // in replace mode; -1 clears the mark

    // LootboxSlots, for the levels.
    std::vector<Kind> Kinds() const override;
    std::shared_ptr<LootboxData> Create(int id) const override;
    void AddLootbox(std::shared_ptr<LootboxData> lootbox) override;
    void SetReplacing(bool value) override { isReplacing = value; }

    bool IsReplacing() const { return isReplacing; }
    static bool IsFirstLootbox();
    const std::vector<std::shared_ptr<LootboxData>>& CurrentLootboxes() const { return currentLootboxes; }
    const std::shared_ptr<LootboxData>& StashedLootbox() const { return stashedLootbox; }
    int ReplacingSlot() const { return replacingSlot; }
    double NextLootboxBoostTime() const { return nextLootboxBoostTime; }

    // The player's taps.
    void TapSlot(int index);
    // The popup's main button: opens a ready lootbox, else starts its timer.
    void DefaultButton(std::shared_ptr<LootboxData> lootbox);
    void GemsButton(std::shared_ptr<LootboxData> lootbox);
    // Refused during the cooldown.
    void RVButton(std::shared_ptr<LootboxData> lootbox);
    // Asks for a video that boosts the lootbox, or opens it when one video is enough.
    void BoostLootboxRV(std::shared_ptr<LootboxData> lootbox);
    // Empties the chosen slot for the waiting lootbox, opening the slot's lootbox first if it is ready.
    void ReplaceSlot();

    bool CanBeOpenedRV(const LootboxData& lootbox) const { return lootbox.GetDurationSeconds() <= lootboxBoostSeconds; }
    // Whether no other lootbox's timer is running.
    bool CanStartOpening() const;
    const LootboxObject* GetLootboxPrefab(int id) const;
    // A copy of the type with the lootbox's configuration applied, which also becomes the template's.
    std::shared_ptr<LootboxObject> GetLootboxInstance(const LootboxData& lootbox);
    int GetLootboxOpenCost(const LootboxData& lootbox) const;
    void OpenLootbox(std::shared_ptr<LootboxData> lootbox);
    void RemoveLootbox(int index);
    int GetFreeLootboxSlotIndex() const;
    int IndexOf(const LootboxData& lootbox) const;

    void Save() const;
    void Load();

private:
    void Inject(const Container& container) override;
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnReturnToMenu(const GameMessages::ReturnToMenuIntention& message);
    void OnBoostSucceeded();
    // The cloud's "lootboxes" block, when the cloud configuration is switched on.
    void UpdateFromRemote();
    void OnGaRemoteConfigLoaded();
    void SetFirstLootbox(bool value);

    std::vector<std::shared_ptr<LootboxData>> currentLootboxes;
    std::shared_ptr<LootboxData> stashedLootbox;
    std::shared_ptr<LootboxData> boostingLootbox;
    bool isReplacing = false;
    int replacingSlot = -1;
    int newSlot = -1;
    double nextLootboxBoostTime = 0;
};
