// Offers during a level: a reward shown in one of a few slots for a while, granted for a watched
// video. The service owns the slots, their cooldowns and expiry; each offer kind decides what it
// offers and keeps its place in the rotating order (lower goes sooner).
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"

class Inventory;
class RVRewardsOffer;

// Carried by an offer kind's token archetype, so that it can be shown in a slot.
class RVRewardItemBehaviour : public ItemArchetypeBehaviour {
public:
    std::string UIDisplay = "RewardDisplay";
    float displayTime = 12;
};

class RVRewardsOfferService : public Component {
public:
    struct RVSlot {
        double LastOfferTime = -1000;
        Ref<RVRewardsOffer> Offer;
        const InventoryItemArchetype* RVArchetype = nullptr;
        std::shared_ptr<InventoryItem> RewardItem;
        double ExpirationTime = 0;
        // Set while the slot's video plays: the offer doesn't run out under it.
        bool videoPending = false;

        bool IsAvailable() const;
        double NextFreeTime() const;
        const RVRewardItemBehaviour* Behavior() const;
        bool HasOffer() const { return RewardItem != nullptr; }
        void PutItem(RVRewardsOffer* offer, const InventoryItemArchetype* archetype,
                     std::shared_ptr<InventoryItem> reward, double expirationTime);
        void Clear();
    };

    // Applies to every slot, measured from its own LastOfferTime.
    static inline float RvSlotCooldownGlobal = 60;
    static double RVTime();

    Event<RVRewardsOffer*> OnRVStarted;
    Event<RVRewardsOffer*, bool> OnRVFinished;
    Event<RVSlot&> OnItemAdded;
    Event<RVSlot&> OnItemRemoved;

    Inventory* inventory = nullptr;

    void RegisterOffers(const std::vector<RVRewardsOffer*>& offers);
    void AddOffer(std::shared_ptr<InventoryItem> offerItem, const InventoryItemArchetype* offerArchetype,
                  RVRewardsOffer& offer);
    void UseReward(RVSlot& slot);
    void RemoveAllRewards();
    void ClearSlot(RVSlot& slot);

    int FreeSlotsCount() const;
    bool IsShown(const RVRewardsOffer& offer) const;
    RVSlot* NextFreeSlot();
    int MaxOrder() const;
    float RvSlotCooldown() const;
    float RvSlotAcceptCooldown() const;
    std::vector<RVSlot>& Slots() { return rvSlots; }
    // Before the first offer: the slots are the number of offers shown at once.
    void SetSlotCount(int count) { rvSlots.assign(count, RVSlot{}); }

    // Picks among the available kinds by order, then by chance, and offers it. `random` gives [0, 1].
    static void DefaultOffering(RVRewardsOfferService& service, const std::vector<RVRewardsOffer*>& offers,
                                const std::function<float()>& random = {});

private:
    void Inject(const Container& container) override;
    void Start() override;
    void Update() override;
    void OnRVSuccess(size_t slot, RVRewardsOffer* offer, const std::shared_ptr<InventoryItem>& reward);
    void OnRVFail(size_t slot, RVRewardsOffer* offer, const std::shared_ptr<InventoryItem>& reward);

    std::vector<RVSlot> rvSlots = std::vector<RVSlot>(3);
    std::vector<RVRewardsOffer*> allOffers;
    std::unordered_set<const InventoryItem*> granted;  // rewards paid, so a second answer pays nothing
};

class RVRewardsOffer : public Component {
public:
    std::string key = "RV_Untitled";
    const InventoryItemArchetype* rvArchetype = nullptr;
    int acceptOrderDelta = -10;
    int offerOrderDelta = 10;
    bool pauseOnStartedInFight = true;
    bool unPauseOnFinishedInFight = false;
    Ref<RVRewardsOfferService> rvRewardsOfferService;

    // Kept for one run of the game.
    static inline std::unordered_map<std::string, int> orders;
    static double CurrentTime() { return RVRewardsOfferService::RVTime(); }

    virtual std::shared_ptr<InventoryItem> GetNextRewardItem() = 0;
    virtual float Chance() const { return 1; }
    virtual bool IsOfferAvailable() const { return true; }
    virtual bool IsOrderContext() const { return false; }
    // Taken once a level: shown in one slot at a time.
    virtual bool IsOncePerLevel() const { return false; }
    virtual int GetContextOrder() const { return INT_MAX; }
    virtual void OnOffered() {}
    virtual void OnOfferAccepted(const std::shared_ptr<InventoryItem>&) {}
    virtual void OnOfferCanceled() {}

    bool IsAvailable() const { return IsOfferAvailable(); }
    void Offer();
    int GetOfferOrder() const;
    void SetOfferOrder(int order) const { orders[key] = order; }
    int GetOrder() const { return IsOrderContext() ? GetContextOrder() : GetOfferOrder(); }
    int GetDefaultOrder() const { return GetOfferOrder(); }
    void Accept(const std::shared_ptr<InventoryItem>& reward) { OnAccepted(reward); }
    void OnAccepted(const std::shared_ptr<InventoryItem>& reward);
    void Cancel() { OnOfferCanceled(); }
    void OnCanceled() { OnOfferCanceled(); }
};
