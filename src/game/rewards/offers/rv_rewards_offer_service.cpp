/*
 * Runs the reward slots from the choice of a kind to its payout. DefaultOffering picks a kind and
 * calls its Offer, which passes a reward to AddOffer to fill a free slot. Update then withdraws
 * the offer when it expires, or UseReward requests a video, answered in OnRVSuccess or OnRVFail.
 * The slots share one static cooldown and the kinds a static map of orders. The reward's pointer
 * shows whether a slot still holds the offer that an answer belongs to.
 */
#include "game/rewards/offers/rv_rewards_offer_service.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/settings/global_settings.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/progress/gameplay_control_service.h"

double RVRewardsOfferService::RVTime() { return Time::UnscaledNow(); }

bool RVRewardsOfferService::RVSlot::IsAvailable() const { return RVTime() >= NextFreeTime() && !HasOffer(); }

// Counted from when the offer appeared, not from when the slot emptied. The shared cooldown moves
// all slots at once: one filled at 100 is due at 160 with a cooldown of 60, but at 130 once that
// becomes 30.
double RVRewardsOfferService::RVSlot::NextFreeTime() const { return LastOfferTime + RvSlotCooldownGlobal; }

const RVRewardItemBehaviour* RVRewardsOfferService::RVSlot::Behavior() const {
    return RVArchetype ? RVArchetype->GetBehaviour<RVRewardItemBehaviour>() : nullptr;
}

void RVRewardsOfferService::RVSlot::PutItem(RVRewardsOffer* offer, const InventoryItemArchetype* archetype,
                                            std::shared_ptr<InventoryItem> reward, double expirationTime) {
    Offer = offer;
    RVArchetype = archetype;
    RewardItem = std::move(reward);
    ExpirationTime = expirationTime;
    videoPending = false;
}

void RVRewardsOfferService::RVSlot::Clear() {
    Offer = nullptr;
    RVArchetype = nullptr;
    RewardItem = nullptr;
    videoPending = false;
}

void RVRewardsOfferService::Inject(const Container& container) {
    if (!inventory) inventory = container.Find<Inventory>();
}

void RVRewardsOfferService::Start() {
    // Backdated so that the slots start out free with any cooldown up to 1000 seconds.
    for (RVSlot& slot : rvSlots) slot.LastOfferTime = RVTime() - 1000;
    RvSlotCooldownGlobal = RvSlotCooldown();
}

float RVRewardsOfferService::RvSlotCooldown() const { return float(GlobalSettings::RvSlotCooldown.Get()); }
float RVRewardsOfferService::RvSlotAcceptCooldown() const { return float(GlobalSettings::RvSlotAcceptCooldown.Get()); }

void RVRewardsOfferService::RegisterOffers(const std::vector<RVRewardsOffer*>& offers) {
    if (!allOffers.empty()) {
        Log::Error("Offers already registered");
        return;
    }
    allOffers = offers;
}

int RVRewardsOfferService::FreeSlotsCount() const {
    return int(std::count_if(rvSlots.begin(), rvSlots.end(), [](const RVSlot& slot) { return slot.IsAvailable(); }));
}

bool RVRewardsOfferService::IsShown(const RVRewardsOffer& offer) const {
    return std::ranges::any_of(rvSlots, [&](const RVSlot& slot) { return slot.HasOffer() && slot.Offer == &offer; });
}

RVRewardsOfferService::RVSlot* RVRewardsOfferService::NextFreeSlot() {
    for (RVSlot& slot : rvSlots)
        if (slot.IsAvailable()) return &slot;
    return nullptr;
}

int RVRewardsOfferService::MaxOrder() const {
    // Starting from INT_MIN keeps negative orders right: -10 and -20 give -10, where a start of 0
    // would give 0.
    int result = INT_MIN;
    for (const RVRewardsOffer* offer : allOffers) result = std::max(result, offer->GetDefaultOrder());
    return allOffers.empty() ? 0 : result;
}

void RVRewardsOfferService::AddOffer(std::shared_ptr<InventoryItem> offerItem,
                                     const InventoryItemArchetype* offerArchetype, RVRewardsOffer& offer) {
    // These quiet exits come before the argument checks, so a bad reward or archetype throws only
    // when a slot could have taken it.
    if (GameplayControlService::CurrentLevelIndex() < GlobalSettings::RVOfferMinLevel.Get() ||
        !GlobalSettings::IsRVOffersEnabled.Get())
        return;
    RVSlot* slot = NextFreeSlot();
    if (!slot) return;
    if (!offerItem || offerItem->count < 1)
        throw std::invalid_argument(std::string("Count should be greater than zero. Offer type: ") +
                                    typeid(offer).name());
    const RVRewardItemBehaviour* behaviour =
        offerArchetype ? offerArchetype->GetBehaviour<RVRewardItemBehaviour>() : nullptr;
    if (!behaviour)
        throw std::invalid_argument(std::string(offerArchetype ? offerArchetype->name : "none") +
                                    " offerArchetype should have RVRewardItemBehaviour");
    slot->PutItem(&offer, offerArchetype, std::move(offerItem), RVTime() + behaviour->displayTime);
    slot->LastOfferTime = RVTime();
    // Ends the accept cooldown that UseReward may have put in force.
    RvSlotCooldownGlobal = RvSlotCooldown();
    OnItemAdded(*slot);
}

void RVRewardsOfferService::UseReward(RVSlot& slot) {
    if (!slot.HasOffer() || slot.videoPending) return;
    RVRewardsOffer* offer = slot.Offer.Get();
    OnRVStarted(offer);
    // The callbacks keep an index and check its range, since SetSlotCount can replace the slots
    // and leave a reference dangling. The slot passed in must be an element of rvSlots.
    const size_t index = size_t(&slot - rvSlots.data());
    // This copy keeps the reward alive and identifies it when the answer comes, as the slot may
    // hold another by then.
    std::shared_ptr<InventoryItem> reward = slot.RewardItem;
    slot.videoPending = true;
    Ref<RVRewardsOfferService> self = this;
    Ref<RVRewardsOffer> offerRef = offer;
    const std::string placement = "RVRewards Offer Service [" + (offer ? offer->key : std::string()) + "]";
    GameLevel::Publish(GameMessages::RequestRv{.SuccessCallback =
                                                   [self, index, offerRef, reward] {
                                                       if (self) self->OnRVSuccess(index, offerRef.Get(), reward);
                                                   },
                                               .ClosedCallback =
                                                   [self, index, offerRef, reward] {
                                                       if (self) self->OnRVFail(index, offerRef.Get(), reward);
                                                   },
                                               .Placement = placement});
    // Applies whether the video is finished or closed, until the next AddOffer.
    RvSlotCooldownGlobal = RvSlotAcceptCooldown();
}

// A video answers once: success, or closed; a late reward after a close still pays, once.
void RVRewardsOfferService::OnRVSuccess(size_t index, RVRewardsOffer* offer,
                                        const std::shared_ptr<InventoryItem>& reward) {
    if (index >= rvSlots.size()) return;
    RVSlot& slot = rvSlots[index];
    const bool held = slot.RewardItem == reward;
    // The slot has let go of this reward, as after a close. The insert succeeds only once, so the
    // first late success pays and a repeated one stops here.
    if (!held && !granted.insert(reward.get()).second) return;
    if (held) granted.insert(reward.get());
    // The token must be in the inventory before OnAccepted, where a kind may take it out again
    // with SpendToken.
    if (inventory) inventory->AddItem(reward);
    if (offer) offer->OnAccepted(reward);
    OnRVFinished(offer, true);
    // A slot that has moved on may show another offer, which must stay.
    if (held) ClearSlot(slot);
}

void RVRewardsOfferService::OnRVFail(size_t index, RVRewardsOffer* offer,
                                     const std::shared_ptr<InventoryItem>& reward) {
    if (index >= rvSlots.size()) return;
    RVSlot& slot = rvSlots[index];
    // A close that follows a success, or concerns a reward the slot no longer holds, must not
    // count as a decline.
    if (granted.count(reward.get()) || slot.RewardItem != reward) return;
    if (offer) offer->OnOfferCanceled();
    OnRVFinished(offer, false);
    ClearSlot(slot);
}

void RVRewardsOfferService::ClearSlot(RVSlot& slot) {
    // Emptied before the event, so listeners find no offer in the slot.
    slot.Clear();
    OnItemRemoved(slot);
}

// Skips OnOfferCanceled, so the kinds don't take this as a decline. A video still running can pay
// through the late path of OnRVSuccess.
void RVRewardsOfferService::RemoveAllRewards() {
    for (RVSlot& slot : rvSlots)
        if (slot.HasOffer()) ClearSlot(slot);
}

void RVRewardsOfferService::Update() {
    for (RVSlot& slot : rvSlots) {
        if (!slot.HasOffer() || slot.videoPending) continue;
        RVRewardsOffer* offer = slot.Offer.Get();
        // Running out of time and becoming unavailable both count as a decline.
        if (RVTime() >= slot.ExpirationTime || !offer || !offer->IsOfferAvailable()) {
            if (offer) offer->OnOfferCanceled();
            ClearSlot(slot);
        }
    }
}

void RVRewardsOfferService::DefaultOffering(RVRewardsOfferService& service, const std::vector<RVRewardsOffer*>& offers,
                                            const std::function<float()>& random) {
    auto roll = [&] { return random ? random() : Random::Value(); };
    std::vector<RVRewardsOffer*> context, plain;
    for (RVRewardsOffer* offer : offers) {
        if (!offer || !offer->IsAvailable()) continue;
        (offer->IsOrderContext() ? context : plain).push_back(offer);
    }
    // Checked before choosing, because a kind's Offer raises its order even when AddOffer finds no
    // slot.
    if (service.FreeSlotsCount() <= 0) return;
    std::vector<RVRewardsOffer*> candidates = context.empty() ? plain : context;
    if (candidates.empty()) return;
    int lowest = INT_MAX;
    for (RVRewardsOffer* offer : candidates) lowest = std::min(lowest, offer->GetOrder());
    std::erase_if(candidates, [lowest](RVRewardsOffer* offer) { return offer->GetOrder() != lowest; });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](RVRewardsOffer* a, RVRewardsOffer* b) { return a->Chance() < b->Chance(); });
    float total = 0;
    for (RVRewardsOffer* offer : candidates) total += offer->Chance();
    // Each candidate owns a stretch as long as its chance. With chances 1 and 3, a roll of 0.5
    // gives 2, which is past the first; the remaining 1 falls within the second's 3.
    float r = roll() * total;
    RVRewardsOffer* chosen = nullptr;
    for (RVRewardsOffer* offer : candidates) {
        if (r < offer->Chance()) {
            chosen = offer;
            break;
        }
        r -= offer->Chance();
    }
    // Reached when all chances are 0 or the roll is 1. A second roll then picks evenly, and the
    // min keeps a roll of 1 in range.
    if (!chosen) {
        const size_t pick = std::min(candidates.size() - 1, size_t(roll() * float(candidates.size())));
        chosen = candidates[pick];
    }
    // A kind taken once a level waits for its slot to clear: twice side by side, taking either would
    // withdraw the other as if the player had turned it down.
    if (chosen->IsOncePerLevel() && service.IsShown(*chosen)) return;
    chosen->Offer();
}

void RVRewardsOffer::Offer() {
    if (rvRewardsOfferService) rvRewardsOfferService->AddOffer(GetNextRewardItem(), rvArchetype, *this);
    OnOffered();
    // Raised by the delta, and at least to the highest registered order. With the default delta
    // and a highest order of 25, a kind at 0 goes to 25 and the one at 25 goes to 35.
    int order = GetOfferOrder() + offerOrderDelta;
    if (rvRewardsOfferService) order = std::max(order, rvRewardsOfferService->MaxOrder());
    SetOfferOrder(order);
}

// A key's first use stores 0. Kinds with the same key share one order.
int RVRewardsOffer::GetOfferOrder() const { return orders.try_emplace(key, 0).first->second; }

// With the default deltas, accepting takes back one offering's step: 25 becomes 15, so the kind
// comes round sooner.
void RVRewardsOffer::OnAccepted(const std::shared_ptr<InventoryItem>& reward) {
    SetOfferOrder(GetOfferOrder() + acceptOrderDelta);
    OnOfferAccepted(reward);
}
