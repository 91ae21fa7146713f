// Money during a level. The spawner drops a dead enemy's money as a row of pickups ahead of the hero,
// scaled by a multiplier that perks raise; a pickup that the hero touches flies into the receiver,
// which holds the balance, credits the pickup and answers spending requests. Whatever the level dropped is
// credited by the time its result is read: the coins still flying into the counter as the level ends fly on
// already counted, and those that still lie on the road go, so that none stays in the menu or pays later.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/template.h"
#include "game/core/stackable_value.h"

class Collider;
class MoneyOnDeath;
class ParticleSystem;
struct EnemyDeath;

namespace GameMessages {
struct SpendMoneyRequest;
}

class MoneyPack : public Component {
public:
    Ref<Collider> attachedCollider;
    float moveTime = 0.5f;
    Template<> collectVFX;
    int count = 0;

    bool IsCollected() const { return isCollected; }
    // The hero touched it: off into the receiver.
    void Collect();

private:
    friend class MoneyReceiver;

    void Wake() override;
    void OnTouched(Collider& other);

    bool isCollected = false;
    bool isCredited = false;  // its money is in the balance, whether or not it has arrived
    bool hasArrived = false;
};

class MoneyReceiver : public Component {
public:
    static MoneyReceiver* Instance() { return instance; }

    Vec3 viewportPosition{0.12f, 0.95f, 4};  // of the main camera: x and y from 0 to 1, z the distance
    Ref<GameObject> feedback;                // bounces on every credited pickup
    Ref<Collider> receiveTrigger;

    static int CurrentMoney();
    static void SetMoney(int count);
    // Any sign; nothing is published.
    static void AddMoney(int count);
    GameObject* GetReceiveTransform() const { return object; }
    // Puts a pickup's money into the balance and says so, once however often it is asked.
    static void Credit(MoneyPack& pack);
    // A pickup that has arrived: credited, and gone.
    void Receive(MoneyPack& pack);

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    void OnSpendMoneyRequest(const GameMessages::SpendMoneyRequest& request);
    void OnEntered(Collider& other);

    static inline MoneyReceiver* instance = nullptr;
};

class MoneySpawner : public Component {
public:
    static MoneySpawner* Instance() { return instance; }

    Template<MoneyPack> moneyPackPrefab;
    float moneyDropOffset = 1;
    float moneyDropStep = 0.5f;
    float moneyDropDurationStep = 0.1f;
    float moneyDropStartHeight = 1;
    float moneyDropDuration = 0.5f;
    Curve positionCurve = Curve::Linear({{0, 0}, {1, 1}});
    Curve heightCurve = Curve::Linear({{0, 0}, {1, 1}});
    StackableFloat moneyMultiplier;
    Ref<ParticleSystem> moneyParticles;  // may be absent

    StackableFloat& MoneyMultiplier() { return moneyMultiplier; }
    // A burst of coins that pays nothing by itself: the pickups do.
    void SetPosition(Vec3 position);
    void SpawnMoney(int particlesCount, int moneyCount);

    struct Drop {
        int packs = 0;
        int total = 0;
        int per = 0;  // every pickup but the last; the last takes the rest
    };
    static Drop Split(int count, int packsCount, float multiplier, float factor);

    void SpawnMoneyFrom(const MoneyOnDeath& moneyOnDeath, float factor);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEnemyDeath(const EnemyDeath& death);
    // Credits every pickup dropped so far; those still on the road go, those flying land.
    void CreditDropped();

    std::vector<Ref<MoneyPack>> dropped;
    static inline MoneySpawner* instance = nullptr;
};
