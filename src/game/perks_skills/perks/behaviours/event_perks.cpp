/*
 * Turns fight, board and level messages into bonuses whose strength comes from
 * CurrentLevelSettings. Install is the way in: it keeps the carrier where one is needed, attaches
 * what the perk adds to it and subscribes the handlers, while timed effects run from Update.
 * Damage and health messages can concern any character, so the handlers compare the receiver or
 * the character with the carrier first. Whatever a perk lists on its carrier, be it a modifier, a
 * processor or a chancer, has to be taken off again in OnDestroy.
 */
#include "game/perks_skills/perks/behaviours/event_perks.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/timescale_service.h"
#include "game/core/utilities/particle_intensity_control.h"
#include "game/fights/character/player_controller.h"
#include "game/fights/character/player_hierarchy.h"
#include "game/fights/damage/damage_chancer.h"
#include "game/fights/damage/damage_processor.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/elements_progression.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/items_factory.h"
#include "game/levels/data/level_data.h"
#include "game/levels/data/level_stages.h"

namespace {

// Takes the item off the list without destroying it, and does nothing if it is not there. A null
// item clears out the empty references instead.
template <class T>
void Unlist(std::vector<Ref<T>>& list, const DamageProcessor* item) {
    std::erase_if(list, [&](const Ref<T>& each) { return each.Get() == item; });
}

// A perk that sits on its carrier's chest, where its effects play.
void MoveOntoChest(GameObject& perk, const PlayerController& character) {
    GameObject* chest = character.chestBone.Get();
    if (!chest) return;
    perk.SetParent(chest, Keep::LocalPose);
    perk.SetLocalPosition(Vec3(0));
}

void ShowEffect(ParticleSystem* effect, bool shown) {
    // Leaving early when the state already matches lets PerkMagicShieldBehaviour call this every
    // frame without restarting the effect.
    if (!effect || effect->object->IsActive() == shown) return;
    effect->object->SetActive(shown);
    if (shown) effect->Play();
}

}  // namespace

void PerkVampirBehaviour::Install(PlayerController& character) {
    player = &character;
    GameLevel::Subscribe(this, &PerkVampirBehaviour::OnDamageResult);
}

void PerkVampirBehaviour::OnDamageResult(const GameMessages::DamageResult& result) {
    PlayerController* carrier = player.Get();
    if (!carrier || result.Receiver.Get() == carrier || !carrier->IsAlive()) return;
    // A hit of 40 at a setting of 0.05 heals 2.
    carrier->Heal(result.Amount * CurrentLevelSettings());
}

void PerkHealthAuraBehaviour::Wake() {
    if (!healParticle) return;
    healParticle->Stop();
    healParticle->Clear();
}

void PerkHealthAuraBehaviour::Install(PlayerController& character) {
    player = &character;
    MoveOntoChest(*object, character);
}

void PerkHealthAuraBehaviour::Update() {
    PlayerController* carrier = player.Get();
    // nextHealTime starts at -1, so the first heal comes with the first Update after Install
    // rather than one interval later.
    if (!carrier || Time::Now() <= nextHealTime) return;
    if (carrier->IsAlive()) {
        carrier->Heal(CurrentLevelSettings().x * carrier->MaxHealth());
        if (healParticle) {
            healParticle->object->SetActive(true);
            healParticle->Play();
        }
    }
    // Counted from now and not from the missed moment, so a long frame brings one heal and not
    // several. It also runs on while the carrier is down.
    nextHealTime = Time::Now() + CurrentLevelSettings().y;
}

void PerkBattleThirstBehaviour::Install(PlayerController& character) {
    player = &character;
    oldHealth = character.Health;
    const auto* bones = character.object->GetInChildren<PlayerHierarchy>(Search::IncludeInactive);
    if (effectPrefab && bones) {
        const auto pair = boostsSpeed ? std::array{bones->leftEye.Get(), bones->rightEye.Get()}
                                      : std::array{bones->leftHand.Get(), bones->rightHand.Get()};
        for (GameObject* bone : pair) {
            if (!bone) continue;
            ParticleIntensityControl& control = effectPrefab.Instantiate(bone);
            spawnedEffects.emplace_back(control.object);
            effectControls.emplace_back(&control);
        }
    }
    // Comes after the effects are spawned, so that they start at zero intensity.
    SetBoost(0);
    GameLevel::Subscribe(this, &PerkBattleThirstBehaviour::OnDamageResult);
    GameLevel::Subscribe(this, &PerkBattleThirstBehaviour::OnHealthChanged);
    GameLevel::Subscribe(this, &PerkBattleThirstBehaviour::OnLevelEnd);
}

void PerkBattleThirstBehaviour::SetBoost(float boost) {
    accumulatedBoost = boost;
    // The perk itself is the key at each change, and OnDestroy removes the modifier by that same
    // key.
    if (PlayerController* carrier = player.Get())
        (boostsSpeed ? carrier->AttacksSpeed : carrier->OutDamagePerksMultiplier).AddModifier(this, boost);
    // Scales the boost to a 0 to 1 intensity, 0.5 of a maxBoost of 2 being 0.25. maxBoost must not
    // be zero.
    for (const Ref<ParticleIntensityControl>& control : effectControls)
        if (control) control->SetIntensity(boost / maxBoost);
}

void PerkBattleThirstBehaviour::OnDamageResult(const GameMessages::DamageResult& result) {
    if (!player || result.Receiver.Get() == player.Get() ||
        (static_cast<int>(result.Flags) & static_cast<int>(DamageFlags::Background)) != 0)
        return;
    resetTimer = 0;
    // With a setting of 0.3 and a maxBoost of 1, successive hits give 0.3, 0.6, 0.9 and then 1.
    SetBoost(std::clamp(accumulatedBoost + CurrentLevelSettings(), 0.0f, maxBoost));
}

void PerkBattleThirstBehaviour::Update() {
    resetTimer += Time::Delta();
    // The test for a boost makes the reset run once, not on every frame after the time is up.
    if (resetTimer > maxTime && accumulatedBoost != 0) SetBoost(0);
}

void PerkBattleThirstBehaviour::OnHealthChanged(const CharacterHealthChanged& health) {
    if (health.Character.Get() != player.Get()) return;
    // Only a loss resets the boost. The old value follows heals too: after going from 50 up to 80,
    // a drop to 70 still counts as being hurt.
    if (health.CurrentAmount < oldHealth) SetBoost(0);
    oldHealth = health.CurrentAmount;
}

void PerkBattleThirstBehaviour::OnLevelEnd(const GameMessages::LevelProcessingFinished&) { SetBoost(0); }

void PerkBattleThirstBehaviour::OnDestroy() {
    // Picks the stat by boostsSpeed just as SetBoost does, so the flag must not change after
    // Install, or the modifier would be looked for on the wrong stat.
    if (PlayerController* carrier = player.Get())
        (boostsSpeed ? carrier->AttacksSpeed : carrier->OutDamagePerksMultiplier).RemoveModifier(this);
    // Every reload of the board installs the perk afresh: its effects must not stay behind.
    for (const Ref<GameObject>& effect : std::exchange(spawnedEffects, {}))
        if (effect) Destroy(effect.Get());
    effectControls.clear();
}

void PerkDamageProcessorMultiplierBehaviour::Install(PlayerController& character) {
    player = &character;
    auto& added = object->Add<DamageProcessorMultiplier>();
    added.damageType = damageType;
    // Read once, at Install; this class does not update the multiplier afterwards.
    added.damageMultiplier = CurrentLevelSettings();
    processor = &added;
    character.outDamageProcessorsList.emplace_back(&added);
}

void PerkDamageProcessorMultiplierBehaviour::OnDestroy() {
    if (player) Unlist(player->outDamageProcessorsList, static_cast<DamageProcessor*>(processor.Get()));
}

void PerkNinjaBehaviour::Install(PlayerController&) {
    GameLevel::Subscribe(this, &PerkNinjaBehaviour::OnEnemyDamaging);
}

void PerkNinjaBehaviour::OnEnemyDamaging(const EnemyDamaging&) {
    if (Random::Value() >= CurrentLevelSettings().x) return;
    auto* timescale = Scenes::Find<TimescaleService>();
    if (!timescale) return;
    // Its own key, so that overlapping slowdowns add up, and owned by the scene: it must end even if
    // the perk goes first.
    GameObject& key = GameObject::Create("temp go");
    timescale->Modifiers.AddModifier(&key, CurrentLevelSettings().y);
    // The call captures the service and a reference to the key but not the perk, so it can still
    // end the slowdown after the perk is destroyed.
    Tweens::DelayedCall(timescale, time, [timescale, keyId = Ref<GameObject>(&key)] {
        if (!keyId) return;
        timescale->Modifiers.RemoveModifier(keyId.Get());
        Destroy(keyId.Get());
    });
}

void PerkMagicShieldBehaviour::Install(PlayerController& character) {
    player = &character;
    MoveOntoChest(*object, character);
    // The processor is made once and stays on the perk's object. Raising and dropping the shield
    // only put it on the carrier's list and take it off.
    auto& added = object->Add<DamageProcessorTypeIndependent>();
    added.damageMultiplier = shieldFactor;
    processor = &added;
    GameLevel::Subscribe(this, &PerkMagicShieldBehaviour::OnDamageResult);
    ShowEffect(shieldExplosion.Get(), false);
    Raise();
}

void PerkMagicShieldBehaviour::Raise() {
    // Without this guard a second call would list the processor twice. A fallen carrier still gets
    // the processor, only not the bubble.
    if (shieldEnabled || !player) return;
    shieldEnabled = true;
    player->damageProcessorsList.emplace_back(processor);
    ShowEffect(shieldEffect.Get(), player->IsAlive());
    ShowEffect(shieldExplosion.Get(), false);
}

void PerkMagicShieldBehaviour::OnDamageResult(const GameMessages::DamageResult& result) {
    if (result.Receiver.Get() != player.Get() || !shieldEnabled || dropPending) return;
    // Later hits find the drop already pending, so they neither schedule another nor prolong the
    // tenth of a second.
    dropPending = true;
    // Hits in the next tenth of a second still meet the shield.
    Tweens::DelayedCall(this, 0.1f, [this] { Drop(); });
}

void PerkMagicShieldBehaviour::Drop() {
    dropPending = false;
    Tweens::Kill(this);
    if (!shieldEnabled) return;
    shieldEnabled = false;
    if (player) Unlist(player->damageProcessorsList, static_cast<DamageProcessor*>(processor.Get()));
    ShowEffect(shieldEffect.Get(), false);
    if (shieldExplosion) {
        shieldExplosion->object->SetActive(true);
        shieldExplosion->Play();
    }
    // Breaking at second 12 with a setting of 8 lets Update raise the shield once the clock is
    // past 20.
    enableShieldTime = Time::Now() + CurrentLevelSettings();
}

void PerkMagicShieldBehaviour::Update() {
    if (!shieldEnabled && enableShieldTime > 0 && Time::Now() > enableShieldTime) Raise();
    // No bubble round a fallen carrier; it is back if the carrier is.
    if (player) ShowEffect(shieldEffect.Get(), shieldEnabled && player->IsAlive());
}

void PerkMagicShieldBehaviour::OnDestroy() {
    // The delayed drop captures this perk, so it must be cancelled before the perk is gone.
    Tweens::Kill(this);
    if (player) Unlist(player->damageProcessorsList, static_cast<DamageProcessor*>(processor.Get()));
}

void PerkDamageChancerBehaviour::Install(PlayerController& character) {
    player = &character;
    auto& added = object->Add<DamageChancer>();
    added.damageType = damageType;
    // The chance is x and the amount is y, the reverse of the order in which the fields are named
    // here.
    added.chancerSettings = {.amount = CurrentLevelSettings().y, .chance = CurrentLevelSettings().x};
    chancer = &added;
    character.outDamageChancers.emplace_back(&added);
}

void PerkDamageChancerBehaviour::OnDestroy() {
    if (!player) return;
    // Unlist compares damage processors, so the chancers' list needs an erase of its own.
    std::erase_if(player->outDamageChancers,
                  [&](const Ref<DamageChancer>& each) { return each.Get() == chancer.Get(); });
}

void PerkGreedyDwarfBehaviour::Install(PlayerController&) {
    GameLevel::Subscribe(this, &PerkGreedyDwarfBehaviour::OnStageStarted);
}

void PerkGreedyDwarfBehaviour::OnStageStarted(const GameMessages::StageProcessingStarted& started) {
    // Stages of other kinds, and a null one, fail the cast before any roll is made, so the chance
    // is taken only at the start stage.
    if (!dynamic_cast<const LevelStageStart*>(started.Stage.get()) || Random::Value() >= spawnChance) return;
    auto* factory = Scenes::Find<ItemsFactory>();
    auto* board = Scenes::Find<MergeField>();
    if (!factory || !board) return;
    SeededRandom random;
    // A full board takes what it can; the rest is lost with the board's shake.
    for (const ItemObject* item : factory->GenerateRandomItems(random, CurrentLevelSettings())) {
        // Caught inside the loop, so that one item without a tile does not stop the attempts for
        // those after it.
        try {
            board->PlaceRandom(item);
        } catch (const GameExceptions::InventoryFullException&) {
            // The board has destroyed the copy and shaken; each item that finds no tile is heard.
        }
    }
}

void PerkMasterCrafterBehaviour::Install(PlayerController&) {
    GameLevel::Subscribe(this, &PerkMasterCrafterBehaviour::OnMerged);
}

void PerkMasterCrafterBehaviour::OnMerged(const GameMessages::Merged& merged) {
    // The roll runs up to maxChance rather than 1, so a setting of 0.2 with a maxChance of 0.5
    // succeeds about 40 percent of the time.
    const float roll = Random::Range(0.0f, maxChance);
    ItemCraft* result = merged.Result.Get();
    // A result of level 2 is the highest that can still be raised, to level 3.
    if (!result || roll >= CurrentLevelSettings() || result->level > 2) return;
    // Only as far as the kind's own table goes, and with the damage of the level it shows.
    if (!result->itemObject->CanLevelUp(result->level)) return;
    result->PromoteTo(result->level + 1);
}

void PerkScientistBehaviour::Install(PlayerController&) {
    GameLevel::Subscribe(this, &PerkScientistBehaviour::OnProcessingDataCreated);
    GameLevel::Subscribe(this, &PerkScientistBehaviour::OnLevelEnd);
}

void PerkScientistBehaviour::OnProcessingDataCreated(const GameMessages::ProcessingDataCreated& created) {
    if (!created.Data) return;
    // An initial progression of 0.2 at a setting of 0.5 gives a bonus of 0.1 and a start of 0.3.
    // The bonus is kept apart so that OnLevelEnd can store just that part.
    bonus = created.Data->InitialElemenetProgression * CurrentLevelSettings();
    created.Data->InitialElemenetProgression += bonus;
}

void PerkScientistBehaviour::OnLevelEnd(const GameMessages::LevelProcessingFinished& finished) {
    // Taken and zeroed before the checks, so a lost level or one without a reward element uses the
    // bonus up and cannot pass it on to the next.
    const float extra = std::exchange(bonus, 0.0f);
    const LevelProcessingData* data = finished.ProcessingData.get();
    if (!data || !data->IsCompletedSuccessfully || !data->levelData || !data->levelData->RewardElement) return;
    const ElementProgressionInfo* element = data->levelData->RewardElement;
    element->SetCurrentProgress(element->CurrentProgress() + extra);
}
