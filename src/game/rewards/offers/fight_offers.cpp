/*
 * Decides which rewarded video offers can be shown during a level and carries out their rewards.
 * Each offer follows the level through published messages and names a context point when it has
 * something to offer; a null point means that it has nothing now. The driver at the end registers
 * the offers with the offer service, asks it for a new round at intervals and clears the rewards
 * when the level ends. Accepting an offer first spends the token item that stood for it in the
 * inventory, then gives the real reward.
 */
#include "game/rewards/offers/fight_offers.h"

#include <algorithm>
#include <cfloat>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "engine/tween/tween.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/screen_base.h"
#include "game/core/settings/global_settings.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_hierarchy.h"
#include "game/fights/ranged/defend_drone.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/items/inventory/inventory.h"
#include "game/items/weapons/equipper.h"
#include "game/items/weapons/item_weapon.h"
#include "game/levels/data/level_stages.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/perks_skills/skills/player_skill_behaviour.h"

// --- shared -------------------------------------------------------------------------------------

void ContextualOffer::Inject(const Container& container) {
    // A reference that is already set wins; the container fills only the gaps.
    if (!inventory) inventory = container.Find<Inventory>();
    if (!rvRewardsOfferService) rvRewardsOfferService = container.Find<RVRewardsOfferService>();
}

void ContextualOffer::Wake() {
    GameLevel::Subscribe<GameMessages::StageProcessingStarted>(this, &ContextualOffer::OnStageStarted);
    GameLevel::Subscribe<GameMessages::LevelStageCompletedNotification>(
        this, [this](const GameMessages::LevelStageCompletedNotification& message) {
            // The cast counts enemy stages, and kinds derived from them, as they are completed;
            // other stages leave the index alone. The index feeds the order that GetContextOrder
            // works out.
            if (std::dynamic_pointer_cast<EnemyStage>(message.Stage)) ++enemyIndex;
        });
    GameLevel::Subscribe<GameMessages::LevelStartedNotification>(this,
                                                                 [this](const GameMessages::LevelStartedNotification&) {
                                                                     // The flag is set before the hook runs, so an
                                                                     // override of OnLevelStarted already sees the level
                                                                     // as in progress.
                                                                     levelInProgress = true;
                                                                     OnLevelStarted();
                                                                 });
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this,
                                                                [this](const GameMessages::LevelProcessingFinished&) {
                                                                    levelInProgress = false;
                                                                    OnLevelFinished();
                                                                });
}

void ContextualOffer::OnStageStarted(const GameMessages::StageProcessingStarted& message) {
    isBossStage = std::dynamic_pointer_cast<BossStage>(message.Stage) != nullptr;
    // The result screen belongs to no fight: what is offered there would be wiped or carried over.
    if (std::dynamic_pointer_cast<LevelCompletionStage>(message.Stage)) levelInProgress = false;
}

// Both are needed: levelInProgress drops as soon as the completion stage starts, before the
// level's processing has finished.
bool ContextualOffer::LevelRunning() const { return levelInProgress && GameplayControlService::IsLevelStarted(); }

bool ContextualOffer::IsOrderContext() const {
    // GetCurrentContextPoint is not const because it hands out a pointer into the offer's own
    // fields; the two const callers only read through it.
    return const_cast<ContextualOffer*>(this)->GetCurrentContextPoint() != nullptr;
}

int ContextualOffer::GetContextOrder() const {
    const OfferContextPoint* point = const_cast<ContextualOffer*>(this)->GetCurrentContextPoint();
    // An offer with no point gets INT_MAX, the largest order there is. Otherwise the point's
    // generator turns the number of enemies beaten into an order, and the fraction is cut off: 2.7
    // becomes 2.
    return point ? int(point->contextOrderGenerator.GetValue(enemyIndex)) : INT_MAX;
}

void ContextualOffer::OnOfferCanceled() {
    // The mark goes on the point that was offered, not on the current one, which may have changed
    // since, for instance when a boss stage began.
    if (offeredContextPoint) offeredContextPoint->isOfferCanceled = true;
}

void ContextualOffer::SpendToken(const std::shared_ptr<InventoryItem>& reward) {
    if (!inventory || !reward) return;
    // The very item is tried first. If the inventory does not hold that instance, the same count
    // of its archetype is removed instead, so the token is spent either way where there is one.
    // The save follows at once, so that the spending is kept.
    if (!inventory->RemoveItem(reward)) inventory->RemoveItem(reward->archetype, reward->count);
    inventory->Save();
}

// --- weapon -------------------------------------------------------------------------------------

void RVRewardWeaponOffer::Inject(const Container& container) {
    ContextualOffer::Inject(container);
    if (!enemyStageProcessor) enemyStageProcessor = container.Find<EnemyStageProcessor>();
}

void RVRewardWeaponOffer::Wake() {
    ContextualOffer::Wake();
    // Read once here; GetNextRewardItem later updates this copy and the profile together.
    showcasedCached = Profile::RVWeaponShowcased.Get();
}

// A board set on the offer comes before the global one, and the result may still be null, so
// callers check it.
MergeField* RVRewardWeaponOffer::Board() const { return mergeField ? mergeField.Get() : MergeField::Instance(); }

float RVRewardWeaponOffer::Chance() const { return GlobalSettings::RVWeaponChance.Get(); }

bool RVRewardWeaponOffer::IsOfferAvailable() const {
    const MergeField* board = Board();
    return board && board->HasFreeTiles() && LevelRunning();
}

OfferContextPoint* RVRewardWeaponOffer::GetCurrentContextPoint() {
    OfferContextPoint* point = isBossStage ? &bossContextPoint : &defaultContextPoint;
    // Once the ordinary or boss point is cancelled, the auto-upgrade point takes its place. Only
    // when that one is cancelled too does the offer go quiet.
    if (point->isOfferCanceled) point = &autoUpgradeContextPoint;
    return point->isOfferCanceled ? nullptr : point;
}

// Looks through the equipable items on the board's default tiles, then the item the processor has
// equipped, and returns the one that deals the most damage, or null when there are none.
const ItemObject* RVRewardWeaponOffer::BestPlayerWeapon() const {
    std::vector<const ItemCraft*> candidates;
    if (const MergeField* board = Board())
        for (const Ref<FieldTile>& tile : board->AllTiles())
            if (const ItemCraft* item = tile ? tile->PlacedItem() : nullptr;
                item && tile->CurrentItemType == FieldTile::ItemType::Default && item->itemObject &&
                item->itemObject->equipable)
                candidates.push_back(item);
    if (enemyStageProcessor && enemyStageProcessor->EquippedItem())
        candidates.push_back(enemyStageProcessor->EquippedItem());
    const ItemObject* best = nullptr;
    float bestDamage = -FLT_MAX;
    bool any = false;
    for (const ItemCraft* item : candidates) {
        const ItemWeapon* weapon = item->object->Get<ItemWeapon>();
        // An item without a weapon component gets the lowest damage there is, so any real weapon
        // beats it, yet it can still be returned when it is alone.
        const float damage = weapon ? weapon->GetDamage(DamageType::All) : -FLT_MAX;
        // The comparison is strict, so the first of equals stays: damages 5, 9, 9 give the second
        // item. The any flag lets the first candidate in even at -FLT_MAX, which would not exceed
        // the starting value.
        if (!any || damage > bestDamage) {
            best = item->itemObject;
            bestDamage = damage;
            any = true;
        }
    }
    return best;
}

// Picks a weapon by falling through in order: the one accepted before, the showcase weapon once
// per profile, a copy of the player's best if the point asks for it, then a random one from items.
// The list must not be empty when the earlier choices yield nothing, or this throws.
std::shared_ptr<InventoryItem> RVRewardWeaponOffer::GetNextRewardItem() {
    const ItemObject* weapon = nullptr;
    const OfferContextPoint* point = GetCurrentContextPoint();
    if (acceptedItem) {
        weapon = acceptedItem;
    } else if (!showcasedCached && showcaseItem) {
        // Marked as shown when the reward is made, not when it is accepted, so a showcase that is
        // turned down does not come back.
        showcasedCached = true;
        Profile::RVWeaponShowcased.Set(true);
        weapon = showcaseItem;
    } else if (point && point->clonePlayerBestWeapon) {
        weapon = BestPlayerWeapon();
    }
    if (!weapon) {
        if (items.empty()) throw std::logic_error("The weapon offer has no weapons to offer");
        // The min keeps a random value of exactly 1 inside the list: with 4 items, 0.5 gives index
        // 2, while 1 gives 4, which is cut to 3.
        weapon = items[std::min(items.size() - 1, size_t(Random::Value() * float(items.size())))];
    }
    // The token's archetype is one object for all this offer's rewards, so its icon is changed to
    // that of the latest weapon.
    if (rvArchetype) rvArchetype->uiIcon = weapon->icon;
    auto reward = std::make_shared<InventoryItem>(rvArchetype, 1);
    // The reward itself carries only the token archetype, so the weapon behind it is remembered
    // here. The link is weak and does not keep a reward alive; entries whose reward is gone are
    // dropped before a new one is added.
    std::erase_if(offeredWeapons, [](const auto& entry) { return entry.first.expired(); });
    offeredWeapons.emplace_back(reward, weapon);
    return reward;
}

const ItemObject* RVRewardWeaponOffer::WeaponOf(const std::shared_ptr<InventoryItem>& reward) const {
    for (const auto& [item, weapon] : offeredWeapons)
        if (item.lock() == reward) return weapon;
    return nullptr;
}

void RVRewardWeaponOffer::OnOfferAccepted(const std::shared_ptr<InventoryItem>& reward) {
    const ItemObject* weapon = WeaponOf(reward);
    SpendToken(reward);
    // A reward with no entry in offeredWeapons is still spent, but places nothing.
    if (!weapon) return;
    // Remembered before the placing is tried, so the same weapon is offered next time even if the
    // board turns out to be full. A cancelled offer clears it.
    acceptedItem = weapon;
    MergeField* board = Board();
    try {
        // Free tiles were checked when the offer was made, but may have gone since. The throw
        // sends this case down the same path as a failure inside PlaceRandom.
        if (!board || !board->HasFreeTiles()) throw std::runtime_error("the board is full");
        board->PlaceRandom(weapon);
    } catch (const std::exception& error) {
        // The player filled the board while the video played: the token is spent, the fight goes on.
        Log::Warning("The offered weapon found no tile: {}", error.what());
        return;
    }
    // The processor leaves a fight alone once a fighter has fallen, so that the finishing move or the
    // revive keeps the hero's weapon where it is.
    if (EnemyStageProcessor* processor = enemyStageProcessor.Get(); processor && processor->IsFighting())
        processor->StopFightingStartMerge(GameMessages::ItemDroppedToField::DropPlacement::Nothing, false);
}

void RVRewardWeaponOffer::OnOfferCanceled() {
    // With no offered point nothing was turned down, so the accepted weapon is kept as well.
    if (!offeredContextPoint) return;
    offeredContextPoint->isOfferCanceled = true;
    acceptedItem = nullptr;
}

// --- defend drone -------------------------------------------------------------------------------

void RVRewardDefendDroneOffer::Wake() {
    ContextualOffer::Wake();
    // Kept up to date all the time, because a drone may be called in halfway through a fight and
    // needs to be told the state.
    GameLevel::Subscribe<GameMessages::FightingStateChange>(
        this, [this](const GameMessages::FightingStateChange& message) { fighting = message.IsFighting; });
}

float RVRewardDefendDroneOffer::Chance() const { return GlobalSettings::RVDroneChance.Get(); }

OfferContextPoint* RVRewardDefendDroneOffer::GetCurrentContextPoint() {
    // One drone a level: accepting sets isOfferUsed, and the next level's start clears it.
    return isOfferUsed || defaultContextPoint.isOfferCanceled ? nullptr : &defaultContextPoint;
}

std::shared_ptr<InventoryItem> RVRewardDefendDroneOffer::GetNextRewardItem() {
    return std::make_shared<InventoryItem>(rvArchetype, 1);
}

void RVRewardDefendDroneOffer::OnOfferAccepted(const std::shared_ptr<InventoryItem>& reward) {
    SpendToken(reward);
    isOfferUsed = true;
    PlayerController* hero = PlayerController::player.Get();
    if (!hero || !defendDronePrefab) return;
    const Vec3 at = hero->object->Position() - Vec3(0, 0, 2);
    DefendDrone& drone = defendDronePrefab.Instantiate(nullptr, [&](GameObject& root) { root.SetPosition(at); });
    instance = &drone;
    // The new drone has missed the message that began the current fight, so it is handed one built
    // from the last state heard.
    drone.Activate(hero, GameMessages::FightingStateChange{.IsFighting = fighting});
}

void RVRewardDefendDroneOffer::OnLevelStarted() {
    ContextualOffer::OnLevelStarted();
    isOfferUsed = false;
}

void RVRewardDefendDroneOffer::OnLevelFinished() {
    // The drone belongs to its level and goes with it; the check covers a level in which none was
    // called.
    if (instance) Destroy(instance->object);
    instance = nullptr;
}

// --- rage cake ----------------------------------------------------------------------------------

float RVRewardRageCakeOffer::Chance() const { return GlobalSettings::RVRageCakeChance.Get(); }

OfferContextPoint* RVRewardRageCakeOffer::GetCurrentContextPoint() {
    return isOfferUsed || defaultContextPoint.isOfferCanceled ? nullptr : &defaultContextPoint;
}

std::shared_ptr<InventoryItem> RVRewardRageCakeOffer::GetNextRewardItem() {
    return std::make_shared<InventoryItem>(rvArchetype, 1);
}

void RVRewardRageCakeOffer::OnOfferAccepted(const std::shared_ptr<InventoryItem>& reward) {
    // Set before the hero is looked for, so the offer counts as used even when there is no hero to
    // feed.
    isOfferUsed = true;
    SpendToken(reward);
    PlayerController* hero = PlayerController::player.Get();
    if (!hero) return;
    const PlayerHierarchy* hierarchy = hero->object->GetInChildren<PlayerHierarchy>(Search::IncludeInactive);
    // The cake in the right hand lasts exactly as long as the weapon below stays hidden, so the
    // two swap places.
    if (cakePrefab && hierarchy && hierarchy->rightHand)
        Destroy(&cakePrefab.Instantiate(hierarchy->rightHand.Get()), eatCakeTime);
    if (const Equipper* equipper = hero->object->GetInChildren<Equipper>(Search::IncludeInactive);
        equipper && equipper->equippedItem) {
        Ref<GameObject> held = equipper->equippedItem->object;
        held->SetActive(false);
        // The lambda holds a Ref and checks it, since the weapon may be destroyed, by a merge for
        // example, before the cake is eaten. The delay runs in game time, so it stands still while
        // the game does.
        Tweens::DelayedCallInGameTime(this, eatCakeTime, [held] {
            if (held) held->SetActive(true);
        });
    }
    if (skill) {
        // The skill is given at level 0 and used at once, with no wait for the cake;
        // OnLevelFinished resets it.
        skill->Level = 0;
        skill->AddSkillBehaviour(*hero);
        skill->UseSkill();
    }
}

void RVRewardRageCakeOffer::OnLevelFinished() {
    enemyIndex = 0;
    isOfferUsed = false;
    if (skill) skill->ResetSkill();
}

// --- driver -------------------------------------------------------------------------------------

void RVRewardAfterFightOffer::Inject(const Container& container) {
    if (!rvRewardsOfferService) rvRewardsOfferService = container.Find<RVRewardsOfferService>();
    if (!enemyStageProcessor) enemyStageProcessor = container.Find<EnemyStageProcessor>();
}

void RVRewardAfterFightOffer::Wake() {
    if (!rvRewardsOfferService) {
        Log::Error("The video offers have no offer service");
        // Without the service nothing is subscribed, and Update leaves on the same check.
        return;
    }
    rvRewardsOfferService->RegisterOffers(offers);
    rvRewardsOfferService->OnRVStarted.Add(this, &RVRewardAfterFightOffer::OnStarted);
    rvRewardsOfferService->OnRVFinished.Add(this, &RVRewardAfterFightOffer::OnFinished);
    GameLevel::Subscribe<GameMessages::StageProcessingStarted>(
        this, [this](const GameMessages::StageProcessingStarted& message) {
            // Rewards are cleared as the result screen's stage starts, so that none can be taken
            // up there.
            if (std::dynamic_pointer_cast<LevelCompletionStage>(message.Stage) && rvRewardsOfferService)
                rvRewardsOfferService->RemoveAllRewards();
        });
    // A lost level has no completion stage: its offers go with it.
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this,
                                                                [this](const GameMessages::LevelProcessingFinished&) {
                                                                    if (rvRewardsOfferService)
                                                                        rvRewardsOfferService->RemoveAllRewards();
                                                                });
    // The first round waits for offerDelay, later ones for offerInterval.
    nextTry = Time::Now() + offerDelay;
}

void RVRewardAfterFightOffer::Update() {
    if (!rvRewardsOfferService || Time::Now() < nextTry) return;
    // nextTry is left as it is when the slots are full, so a round starts on the first update that
    // finds one free. With an interval of 10, a round at 100 makes the next due at 110; if a slot
    // frees only at 113, it runs then and the one after is due at 123.
    if (rvRewardsOfferService->FreeSlotsCount() <= 0) return;
    RVRewardsOfferService::DefaultOffering(*rvRewardsOfferService, offers);
    nextTry = Time::Now() + offerInterval;
}

bool RVRewardAfterFightOffer::IsPaused() const { return lightPauseScreen && lightPauseScreen->IsShowed; }

void RVRewardAfterFightOffer::OnStarted(RVRewardsOffer* offer) {
    // The pause is only for a video started in the middle of a fight, and only for offers that ask
    // for it.
    if (offer && offer->pauseOnStartedInFight && enemyStageProcessor && enemyStageProcessor->IsFighting() &&
        lightPauseScreen)
        lightPauseScreen->Show();
}

void RVRewardAfterFightOffer::OnFinished(RVRewardsOffer* offer, bool accepted) {
    // Only an accepted video lifts the pause by itself; after one that was not accepted the pause
    // screen stays up. IsPaused also makes sure that the screen exists before it is hidden.
    if (IsPaused() && accepted && offer && offer->unPauseOnFinishedInFight) lightPauseScreen->Hide();
}
