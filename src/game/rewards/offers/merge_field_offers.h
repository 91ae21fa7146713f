// Offers on the open merge board: a shrunken preview on a free tile, with a count, that a video
// turns into that many real items. One kind offers the missing ingredient of a recipe, the other a
// copy of the strongest weapon when nothing can be merged.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "game/core/messages/board_messages.h"

class FieldTile;
class ItemCraft;
class ItemObject;
class MergeField;
class ReceiptsDatabase;
class WorldLabel;

// The count label over a preview.
class MergeFieldRVInfo : public Component {
public:
    Ref<WorldLabel> label;

    void Place(FieldTile& tile, int count);
    void Hide() { object->SetActive(false); }
};

class MergeFieldRVOffer : public Component {
public:
    struct State {
        int freeTilesCount = 0;
        std::vector<ItemCraft*> currentItems;
    };
    struct ItemOffer {
        int count = 1;
        const ItemObject* item = nullptr;
        Ref<ItemCraft> instance;
    };

    std::string offerKey = "Offer_Key";
    double LastOfferTime = 0;
    float currentCooldown = 0;
    int Order = 0;

    bool IsReady() const;
    virtual ItemOffer GetNextItem(const State& state) = 0;
    virtual bool IsAvailable(const State&) const { return true; }
    virtual float CooldownAccept() const { return 30; }
    virtual float CooldownDecline() const { return 60; }
    void Offer(int maxOrder);
    void Accept() { currentCooldown = CooldownAccept(); }
};

class MergeFieldBaseItemsOffer : public MergeFieldRVOffer {
public:
    int maxRewardCount = 2;
    Ref<ReceiptsDatabase> receiptsDatabase;

    ItemOffer GetNextItem(const State& state) override;
    bool IsAvailable(const State& state) const override;
    float CooldownAccept() const override;
    float CooldownDecline() const override;

private:
    void Inject(const Container& container) override;
};

class MergeFieldAutoupgradeOffer : public MergeFieldRVOffer {
public:
    Ref<MergeField> mergeField;  // the board's instance when not set

    ItemOffer GetNextItem(const State& state) override;
    bool IsAvailable(const State& state) const override;
    float CooldownAccept() const override;
    float CooldownDecline() const override;
};

class MergeFieldRVOfferService : public Component {
public:
    struct Slot {
        MergeFieldRVOffer::ItemOffer offerItem;
        Ref<FieldTile> tile;
        Ref<MergeFieldRVInfo> fieldRVInfo;
        MergeFieldRVOffer* offer = nullptr;
        bool granted = false;
    };

    Template<MergeFieldRVInfo> mergeFieldRVInfoPrefab;
    int minFreeTiles = 2;
    std::vector<MergeFieldRVOffer*> offers;
    float rvItemScale = 0.83f;
    Ref<MergeField> mergeField;  // the board's instance when not set

    const std::vector<std::shared_ptr<Slot>>& OfferedSlots() const { return offeredSlots; }
    void Clear();
    void Offer();
    void OnOfferAccept(const std::shared_ptr<Slot>& slot);

private:
    void Wake() override;
    void Update() override;
    MergeField* Board() const;
    void Grant(const std::shared_ptr<Slot>& slot);
    void ReleaseTile(Slot& slot);

    std::vector<std::shared_ptr<Slot>> offeredSlots;
    GameMessages::SetMergeFieldState mergeFieldState;
    bool needOffer = false;
    bool enabled = false;
};
