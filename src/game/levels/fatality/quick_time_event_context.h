// Plays the hero's finishing move: the equipped weapon's timeline, with the props it puts on the enemy,
// and carries out what the timeline's markers ask for (wait for a blade contact, gore, a shot, the final
// hit that drops the money, the end). Then, or at once when the move fails, the enemy dies its ordinary
// death and FatalityEnd goes out.
#pragma once

#include <map>
#include <string>

#include "engine/scene/template.h"
#include "engine/timeline/timeline_director.h"
#include "engine/timeline/tracks.h"
#include "game/core/messages/fight_messages.h"
#include "game/core/messages/presentation_messages.h"

class CamerasBindings;
class EnemyStageProcessor;
class FatalityPreset;
class ItemWeapon;
class MoneySpawner;
class PlayerController;
class PlayerDeathBehaviour;

class QuickTimeEventContext : public Component, public INotificationReceiver {
public:
    static QuickTimeEventContext* Instance() { return instance; }

    const PlayerDeathBehaviour* enemyDefaultDeath = nullptr;
    bool scaleDownEnemies = true;
    float scaleDownTime = 1;
    Ref<EnemyStageProcessor> enemyStageProcessor;
    Ref<CamerasBindings> camerasBindings;
    Ref<MoneySpawner> moneySpawner;
    Ref<TimelineDirector> Director;
    // Follows the enemy while a move plays, for the cameras and effects that the timeline binds to it.
    Ref<GameObject> enemyMark;
    // The gore effects that markers name; a marker without a name takes the first.
    std::map<std::string, Template<>> goreEffects;

    Ref<PlayerController> Character;
    Ref<PlayerController> Enemy;
    Vec3 InitialPositon{0};
    Event<> OnQteFinished;

    GameObject* CharacterTransform() const;
    GameObject* EnemyTransform() const;
    ItemWeapon* PlayerWeapon() const { return playerWeapon; }
    bool IsPlaying() const { return playerWeapon != nullptr; }
    bool IsWaitingHit() const { return isWaitingHit; }
    bool NextHitIsGore() const { return nextHitIsGore; }

    // The reactions that the timelines' markers call.
    void WaitHit();
    void WaitGoreHit(const Template<>& effectPrefab);
    void GunShoot();
    void FinalHit();
    void FinishQuickTimeEvent();
    void SetQuickTimeEventPlayableSpeed(float speed);

    void OnNotify(const SignalEmitter& marker) override;

private:
    void Inject(const Container& container) override;
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnFatalityRun(const GameMessages::FatalityRun& options);
    void OnFatalityFail(const GameMessages::FatalityFail& data);
    void StartQuickTimeEvent(const FatalityPreset& preset);
    void RunEnemyDefaultDeath(bool force);
    void SetXray(bool enabled);
    void ClearHitWait();

    static inline QuickTimeEventContext* instance = nullptr;
    const FatalityPreset* currentFatalityPreset = nullptr;
    Ref<ItemWeapon> playerWeapon;
    bool isWaitingHit = false;
    bool nextHitIsGore = false;
    Template<> goreHitEffectPrefab;
    GameMessages::FatalityRun fatalityRunOptions;
};

// A shot of a finishing move that flies from the weapon's muzzle to `end` as a curve track drives `blend`.
class FatalityProjectile : public Component, public ICurveTarget {
public:
    Ref<GameObject> end;
    float blend = 0;
    Vec3 startPos{0};

    void SetCurveValue(float value) override { blend = value; }

private:
    void OnEnable() override;
    void Update() override;
};

// Switches the weapon's drawing layer on two timeline tokens, so that the X-ray camera sees it.
class PlayerItemLayerChanger : public Component {
public:
    Ref<QuickTimeEventContext> quickTimeEvent;
    const SignalMessage* setDefaultLayerMessage = nullptr;
    const SignalMessage* setTargetLayerMessage = nullptr;
    int defaultLayer = 0;
    int targetLayer = 0;

private:
    void Wake() override;
    void OnSignal(const GameMessages::TimelineSignalMessage& message);
};
