// The three kinds offered during a level: a weapon on the board, a drone that shoots beside the
// hero, and a cake that fires the hero's rage. While a context point applies, a kind's order starts at
// -100 and grows with each enemy beaten, ahead of every plain order; a point declined once stays
// declined for the run.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "game/core/utilities/numbers_generator.h"
#include "game/rewards/offers/rv_rewards_offer_service.h"

class DefendDrone;
class EnemyStageProcessor;
class ItemObject;
class MergeField;
class PlayerSkillBehaviour;
class ScreenBase;

namespace GameMessages {
struct FightingStateChange;
struct LevelProcessingFinished;
struct LevelStageCompletedNotification;
struct LevelStartedNotification;
struct StageProcessingStarted;
}  // namespace GameMessages

struct OfferContextPoint {
    LinearLongsGenerator contextOrderGenerator;
    bool isOfferCanceled = false;
    bool clonePlayerBestWeapon = false;  // the weapon kind only

    static OfferContextPoint WithFactor(double factor) {
        OfferContextPoint point;
        point.contextOrderGenerator.BaseValue = -100;
        point.contextOrderGenerator.Factor = factor;
        return point;
    }
};

// What the three kinds share: the enemies beaten in this level and the context point of the last offer.
class ContextualOffer : public RVRewardsOffer {
public:
    Inventory* inventory = nullptr;

    virtual OfferContextPoint* GetCurrentContextPoint() = 0;
    bool IsOrderContext() const override;
    int GetContextOrder() const override;
    void OnOffered() override { offeredContextPoint = GetCurrentContextPoint(); }
    void OnOfferCanceled() override;
    int EnemyIndex() const { return enemyIndex; }

protected:
    void Inject(const Container& container) override;
    void Wake() override;
    virtual void OnLevelStarted() { enemyIndex = 0; }
    virtual void OnLevelFinished() {}
    // Takes the token the service just added back out of the inventory.
    void SpendToken(const std::shared_ptr<InventoryItem>& reward);
    // From a level's start until its completion stage or its end, win or lose.
    bool LevelRunning() const;

    bool isBossStage = false;
    int enemyIndex = 0;
    OfferContextPoint* offeredContextPoint = nullptr;
    bool levelInProgress = false;

private:
    void OnStageStarted(const GameMessages::StageProcessingStarted& message);
};

class RVRewardWeaponOffer : public ContextualOffer {
public:
    const ItemObject* showcaseItem = nullptr;
    std::vector<const ItemObject*> items;
    OfferContextPoint defaultContextPoint = OfferContextPoint::WithFactor(15);
    OfferContextPoint bossContextPoint = OfferContextPoint::WithFactor(15);
    OfferContextPoint autoUpgradeContextPoint = OfferContextPoint::WithFactor(15);
    Ref<EnemyStageProcessor> enemyStageProcessor;
    Ref<MergeField> mergeField;  // the board's instance when not set

    std::shared_ptr<InventoryItem> GetNextRewardItem() override;
    float Chance() const override;
    bool IsOfferAvailable() const override;
    OfferContextPoint* GetCurrentContextPoint() override;
    void OnOfferAccepted(const std::shared_ptr<InventoryItem>& reward) override;
    void OnOfferCanceled() override;

    const ItemObject* AcceptedItem() const { return acceptedItem; }
    // The weapon of an offer, kept with its reward so that two shown offers each grant their own.
    const ItemObject* WeaponOf(const std::shared_ptr<InventoryItem>& reward) const;

protected:
    void Inject(const Container& container) override;
    void Wake() override;

private:
    MergeField* Board() const;
    const ItemObject* BestPlayerWeapon() const;

    const ItemObject* acceptedItem = nullptr;
    bool showcasedCached = false;
    std::vector<std::pair<std::weak_ptr<InventoryItem>, const ItemObject*>> offeredWeapons;
};

class RVRewardDefendDroneOffer : public ContextualOffer {
public:
    Template<DefendDrone> defendDronePrefab;
    OfferContextPoint defaultContextPoint = OfferContextPoint::WithFactor(19);

    std::shared_ptr<InventoryItem> GetNextRewardItem() override;
    float Chance() const override;
    bool IsOfferAvailable() const override { return !isOfferUsed && LevelRunning(); }
    bool IsOncePerLevel() const override { return true; }
    OfferContextPoint* GetCurrentContextPoint() override;
    void OnOfferAccepted(const std::shared_ptr<InventoryItem>& reward) override;
    DefendDrone* Instance() const { return instance.Get(); }

protected:
    void Wake() override;
    void OnLevelStarted() override;
    void OnLevelFinished() override;

private:
    bool isOfferUsed = false;
    bool fighting = false;
    Ref<DefendDrone> instance;
};

class RVRewardRageCakeOffer : public ContextualOffer {
public:
    PlayerSkillBehaviour* skill = nullptr;  // a rage skill, owned by the scene's data
    Template<> cakePrefab;
    OfferContextPoint defaultContextPoint = OfferContextPoint::WithFactor(19);
    float eatCakeTime = 0.95f;

    std::shared_ptr<InventoryItem> GetNextRewardItem() override;
    float Chance() const override;
    bool IsOfferAvailable() const override { return !isOfferUsed && LevelRunning(); }
    bool IsOncePerLevel() const override { return true; }
    OfferContextPoint* GetCurrentContextPoint() override;
    void OnOfferAccepted(const std::shared_ptr<InventoryItem>& reward) override;

protected:
    void OnLevelStarted() override {}
    void OnLevelFinished() override;

private:
    bool isOfferUsed = false;
};

// Registers the kinds and, all game long, fills a free slot every few seconds; pauses a fight while
// its video plays.
class RVRewardAfterFightOffer : public Component {
public:
    std::vector<RVRewardsOffer*> offers;
    float offerDelay = 0.5f;
    float offerInterval = 3;
    Ref<RVRewardsOfferService> rvRewardsOfferService;
    Ref<EnemyStageProcessor> enemyStageProcessor;
    Ref<ScreenBase> lightPauseScreen;

    bool IsPaused() const;

private:
    void Inject(const Container& container) override;
    void Wake() override;
    void Update() override;
    void OnStarted(RVRewardsOffer* offer);
    void OnFinished(RVRewardsOffer* offer, bool accepted);

    double nextTry = -1;  // game time
};
