/*
 * Puts video offers on the merge board and turns a watched one into items. While the board is
 * open, Update calls Offer on each frame that passes its checks; Offer takes the lowest-order kind
 * that is ready, available and not yet shown, and puts its preview on a free tile. The tile's
 * overridden logic leads to OnOfferAccept, which requests the video, and success leads to Grant. A
 * pending video shares ownership of its slot, so it can still pay after Clear.
 */
#include "game/rewards/offers/merge_field_offers.h"

#include <algorithm>
#include <cfloat>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "engine/ui/world_graphics.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/settings/global_settings.h"
#include "game/items/board/field_tile.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/items/crafting/receipt_object.h"
#include "game/items/crafting/receipts_database.h"
#include "game/items/weapons/item_weapon.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/services/integration.h"

namespace {

// Unscaled time, so cooldowns keep their pace when game time is slowed or stopped.
double Now() { return Time::UnscaledNow(); }

ItemCraft& Spawn(const ItemObject& item, const FieldTile& tile) {
    const Vec3 at = tile.object->Position();
    return item.prefab.Instantiate(nullptr, [&](GameObject& root) { root.SetPosition(at); });
}

}  // namespace

// The parent is set before the local pose, which is relative to it. A count of 2 shows x2, while a
// single item hides the label.
void MergeFieldRVInfo::Place(FieldTile& tile, int count) {
    object->SetActive(true);
    object->SetParent(tile.object, Keep::LocalPose);
    object->SetLocalPosition(Vec3(0));
    object->SetLocalRotation(kNoRotation);
    object->SetLocalScale(1);
    if (label) {
        label->text = fmt::format("x{}", count);
        label->object->SetActive(count > 1);
    }
}

// --- kinds --------------------------------------------------------------------------------------

bool MergeFieldRVOffer::IsReady() const { return Now() >= LastOfferTime + currentCooldown; }

// The decline cooldown starts as soon as the offer appears, and Accept later replaces only its
// length. With the base class's 60 and 30 seconds, an offer shown at 100 is ready again at 160 if
// ignored and at 130 if accepted.
void MergeFieldRVOffer::Offer(int maxOrder) {
    Order = maxOrder;
    LastOfferTime = Now();
    currentCooldown = CooldownDecline();
}

void MergeFieldBaseItemsOffer::Inject(const Container& container) {
    if (!receiptsDatabase) receiptsDatabase = container.Find<ReceiptsDatabase>();
}

// Read when an offer is accepted, so a changed setting leaves a cooldown that is already running
// alone.
float MergeFieldBaseItemsOffer::CooldownAccept() const {
    return float(GlobalSettings::MergeFieldElementsRvSlotAcceptCooldown.Get());
}
float MergeFieldBaseItemsOffer::CooldownDecline() const {
    return float(GlobalSettings::MergeFieldElementsRvSlotCooldown.Get());
}

// GetNextItem uses the database unchecked, so it may be called only after this has returned true.
bool MergeFieldBaseItemsOffer::IsAvailable(const State& state) const {
    if (!receiptsDatabase) return false;
    return std::ranges::any_of(state.currentItems, [&](const ItemCraft* item) {
        return item && !receiptsDatabase->GetPossibleReceipts(item->itemObject).empty();
    });
}

MergeFieldRVOffer::ItemOffer MergeFieldBaseItemsOffer::GetNextItem(const State& state) {
    std::vector<ItemCraft*> shuffled = state.currentItems;
    // Shuffles from the back, swapping each place with a random one at or before it, so the item
    // whose recipe is used varies. The min covers a random value of 1, which would index past the
    // range.
    for (size_t i = shuffled.size(); i > 1; --i)
        std::swap(shuffled[i - 1], shuffled[std::min(i - 1, size_t(Random::Value() * float(i)))]);
    ItemOffer result;
    // One free tile is left over: with the default maximum, 5 free tiles give 2 and 2 give 1. A
    // single free tile gives 0, which Offer turns down.
    result.count = std::min(state.freeTilesCount - 1, maxRewardCount);
    for (const ItemCraft* item : shuffled) {
        const auto receipts = receiptsDatabase->GetPossibleReceipts(item->itemObject);
        if (receipts.empty()) continue;
        const ReceiptObject* receipt =
            receipts[std::min(receipts.size() - 1, size_t(Random::Value() * float(receipts.size())))];
        // The other half of the recipe: with A on the board and a recipe of A and B, B is offered.
        result.item = receipt->item1 == item->itemObject ? receipt->item2 : receipt->item1;
        break;
    }
    return result;
}

float MergeFieldAutoupgradeOffer::CooldownAccept() const {
    return float(GlobalSettings::MergeFieldWeaponRvSlotAcceptCooldown.Get());
}
float MergeFieldAutoupgradeOffer::CooldownDecline() const {
    return float(GlobalSettings::MergeFieldWeaponRvSlotCooldown.Get());
}

bool MergeFieldAutoupgradeOffer::IsAvailable(const State& state) const {
    const MergeField* board = mergeField ? mergeField.Get() : MergeField::Instance();
    if (!board || !board->GetAllReceipts().empty()) return false;
    // Without a weapon on the board, GetNextItem would return an ordinary item.
    return std::ranges::any_of(state.currentItems,
                               [](const ItemCraft* item) { return item && item->object->Get<ItemWeapon>(); });
}

MergeFieldRVOffer::ItemOffer MergeFieldAutoupgradeOffer::GetNextItem(const State& state) {
    ItemOffer result;
    float best = -FLT_MAX;
    for (const ItemCraft* item : state.currentItems) {
        const ItemWeapon* weapon = item->object->Get<ItemWeapon>();
        const float damage = weapon ? weapon->GetDamage(DamageType::All) : -FLT_MAX;
        // The first item is taken whatever it is, and a weapon then beats a non-weapon, which
        // counts as -FLT_MAX. The strict comparison keeps the earlier item on a tie: damages 5, 9,
        // 9 pick the second.
        if (!result.item || damage > best) {
            result.item = item->itemObject;
            best = damage;
        }
    }
    return result;
}

// --- service ------------------------------------------------------------------------------------

MergeField* MergeFieldRVOfferService::Board() const { return mergeField ? mergeField.Get() : MergeField::Instance(); }

void MergeFieldRVOfferService::Wake() {
    // Read once: a switch turned on later applies from the next start.
    enabled = GlobalSettings::IsMergeFieldRVEnabled.Get();
    if (!enabled) return;
    GameLevel::Subscribe<GameMessages::SetMergeFieldState>(this, [this](const GameMessages::SetMergeFieldState& state) {
        mergeFieldState = state;
        needOffer = state.IsAvailable;
        if (!state.IsAvailable) Clear();
    });
    GameLevel::Subscribe<GameMessages::ItemPlaced>(this, [this] { needOffer = true; });
}

void MergeFieldRVOfferService::Update() {
    // An offer doesn't reset needOffer, so Update keeps trying while the board is open; the
    // cooldowns and the limit of one slot per kind set the pace.
    if (!enabled || !needOffer) return;
    if (GameplayControlService::CurrentLevelIndex() < GlobalSettings::MergeFieldRvMinLevel.Get()) return;
    // Checked together on the frame of the offer: a board that closed meanwhile gets nothing.
    const MergeField* board = Board();
    if (!mergeFieldState.IsAvailable || !Integration::IsRvAvailable() || !board ||
        board->FreeTilesCount() < minFreeTiles)
        return;
    Offer();
}

// Undoes what Offer did to the tile, so that it can take a normal item again. The slot keeps its
// item and count, which Grant reads afterwards.
void MergeFieldRVOfferService::ReleaseTile(Slot& slot) {
    if (slot.offerItem.instance) Destroy(slot.offerItem.instance->object);
    slot.offerItem.instance = nullptr;
    if (slot.fieldRVInfo) Destroy(slot.fieldRVInfo->object);
    if (FieldTile* tile = slot.tile.Get()) {
        tile->SetPlacedItem(nullptr);
        tile->OverridenLogic = nullptr;
        tile->CurrentItemType = FieldTile::ItemType::Default;
    }
}

void MergeFieldRVOfferService::Clear() {
    for (const auto& slot : offeredSlots) ReleaseTile(*slot);
    offeredSlots.clear();
}

void MergeFieldRVOfferService::Offer() {
    MergeField* board = Board();
    if (!board) return;
    const MergeFieldRVOffer::State state{.freeTilesCount = board->FreeTilesCount(),
                                         .currentItems = board->GetPlayerItemsCraft()};
    // A copy is sorted, so the list keeps its own sequence, which settles ties in Order.
    std::vector<MergeFieldRVOffer*> sorted = offers;
    std::ranges::stable_sort(sorted, {}, [](const MergeFieldRVOffer* offer) { return offer->Order; });
    MergeFieldRVOffer* chosen = nullptr;
    for (MergeFieldRVOffer* offer : sorted) {
        const bool shown = std::ranges::any_of(offeredSlots, [&](const auto& slot) { return slot->offer == offer; });
        if (!shown && offer->IsReady() && offer->IsAvailable(state)) {
            chosen = offer;
            break;
        }
    }
    if (!chosen) return;
    MergeFieldRVOffer::ItemOffer itemOffer = chosen->GetNextItem(state);
    FieldTile* tile = board->GetFreeTile();
    // Leaving here costs the kind nothing, as its cooldown and order change only in chosen->Offer
    // below.
    if (!itemOffer.item || itemOffer.count < 1 || !tile) return;

    auto slot = std::make_shared<Slot>();
    slot->tile = tile;
    slot->offer = chosen;
    if (mergeFieldRVInfoPrefab) slot->fieldRVInfo = &mergeFieldRVInfoPrefab.Instantiate(tile->object);
    ItemCraft& preview = Spawn(*itemOffer.item, *tile);
    itemOffer.instance = &preview;
    slot->offerItem = itemOffer;
    // The kind goes first: placing announces the item, and the tutorials pass over previews.
    tile->CurrentItemType = FieldTile::ItemType::RV;
    board->Place(&preview, tile, 0, true, nullptr, rvItemScale);
    if (slot->fieldRVInfo) slot->fieldRVInfo->Place(*tile, itemOffer.count);
    int maxOrder = 0;
    for (const MergeFieldRVOffer* offer : offers) maxOrder = std::max(maxOrder, offer->Order);
    chosen->Offer(maxOrder);
    offeredSlots.push_back(slot);
    tile->OverridenLogic = [this, weak = std::weak_ptr<Slot>(slot)] {
        if (auto held = weak.lock()) OnOfferAccept(held);
    };
}

void MergeFieldRVOfferService::OnOfferAccept(const std::shared_ptr<Slot>& slot) {
    // The service may be gone when the video ends, so the callback checks a Ref. It holds the slot
    // by shared pointer, which keeps the reward through a Clear. Closing the video changes nothing
    // here, so the preview stays up for another try.
    Ref<MergeFieldRVOfferService> self = this;
    GameLevel::Publish(GameMessages::RequestRv{.SuccessCallback =
                                                   [self, slot] {
                                                       if (self) self->Grant(slot);
                                                   },
                                               .ClosedCallback = [] {},
                                               .Placement = "MergeField_RV_" + slot->offer->offerKey});
}

void MergeFieldRVOfferService::Grant(const std::shared_ptr<Slot>& slot) {
    // A watched video pays once, even when the board closed meanwhile and took the preview back.
    if (slot->granted) return;
    slot->granted = true;
    // The preview's tile is freed first so that a real item can take it. A slot missing from the
    // list was already released by Clear, and releasing it again could empty a tile that has since
    // been reused.
    if (const auto held = std::ranges::find(offeredSlots, slot); held != offeredSlots.end()) {
        ReleaseTile(*slot);
        offeredSlots.erase(held);
    }
    MergeField* board = Board();
    for (int i = 0; board && i < slot->offerItem.count; ++i) {
        FieldTile* tile = board->GetFreeTile();
        if (!tile) {
            Log::Warning("The board filled up before every offered item found a tile");
            break;
        }
        board->Place(&Spawn(*slot->offerItem.item, *tile), tile, true);
    }
    // Runs even when the board was gone or full: the video was watched, so the kind switches to
    // its accept cooldown.
    if (slot->offer) slot->offer->Accept();
}
