#include "game/rewards/money/money_spawner.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/sound/sounds.h"
#include "game/fights/character/player_controller.h"
#include "game/levels/processing/money_on_death.h"

void MoneyPack::Wake() {
    if (Collider* trigger = attachedCollider) {
        trigger->isTrigger = true;
        trigger->OnTriggerEnter.Add(this, &MoneyPack::OnTouched);
    }
}

void MoneyPack::OnTouched(Collider& other) {
    PlayerController* hero = PlayerController::player;
    if (isCollected || !hero || hero->attachedCollider.Get() != &other) return;
    Collect();
}

void MoneyPack::Collect() {
    if (isCollected) return;
    isCollected = true;
    if (Collider* trigger = attachedCollider) trigger->isTrigger = false;
    Tweens::Kill(object);
    const Vec3 at = object->Position();
    if (MoneyReceiver* receiver = MoneyReceiver::Instance()) {
        object->SetParent(receiver->GetReceiveTransform(), Keep::WorldPose);
        Ref<MoneyPack> self = this;
        Tweens::LocalMove(object, Vec3(0), moveTime).SetEase(Ease::InQuad).OnComplete(this, [self, receiver] {
            // The receiver's trigger usually takes it first; this is for one that flew past.
            if (self && receiver) receiver->Receive(*self);
        });
    }
    if (const MultiAudioClip* sound = SoundPlayService::CommonGameSounds().moneyPickup) sound->Play(1);
    if (collectVFX) Destroy(&collectVFX.Instantiate(at), 5);
}

int MoneyReceiver::CurrentMoney() { return Profile::Money.Get(); }
void MoneyReceiver::SetMoney(int count) { Profile::Money.Set(count); }
// A balance at the top of an int stays there rather than wrapping round to a debt.
void MoneyReceiver::AddMoney(int count) {
    Profile::Money.Set(static_cast<int>(std::clamp<int64_t>(int64_t{Profile::Money.Get()} + count, INT_MIN, INT_MAX)));
}

void MoneyReceiver::Wake() {
    instance = this;
    if (Collider* trigger = receiveTrigger) {
        trigger->isTrigger = true;
        trigger->OnTriggerEnter.Add(this, &MoneyReceiver::OnEntered);
    }
}

void MoneyReceiver::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MoneyReceiver::Start() {
    GameLevel::Subscribe(this, &MoneyReceiver::OnSpendMoneyRequest);
    // Placed once, in front of the main camera that it rides on.
    object->SetLocalPosition({(viewportPosition.x - 0.5f) * viewportPosition.z * 0.6f,
                              (viewportPosition.y - 0.5f) * viewportPosition.z * 1.1f, viewportPosition.z});
}

void MoneyReceiver::OnEntered(Collider& other) {
    if (auto* pack = other.object->Get<MoneyPack>()) Receive(*pack);
}

void MoneyReceiver::Credit(MoneyPack& pack) {
    if (pack.isCredited) return;
    pack.isCredited = true;
    AddMoney(pack.count);
    GameLevel::Publish(GameMessages::MoneyReceivedNotification{.amount = pack.count});
}

void MoneyReceiver::Receive(MoneyPack& pack) {
    if (!pack.IsCollected() || pack.hasArrived) return;
    pack.hasArrived = true;
    if (GameObject* bounce = feedback) {
        Tweens::Kill(bounce);
        bounce->SetLocalScale(1.25f);
        Tweens::Scale(bounce, 1.0f, 0.25f).SetEase(Ease::OutBack);
    }
    Credit(pack);
    Destroy(pack.object);
}

void MoneyReceiver::OnSpendMoneyRequest(const GameMessages::SpendMoneyRequest& request) {
    const bool enough = CurrentMoney() >= request.amount;
    if (enough) SetMoney(CurrentMoney() - request.amount);
    GameLevel::Publish(GameMessages::SpendMoneyResult{.isValid = enough});
}

void MoneySpawner::Wake() {
    instance = this;
    moneyMultiplier.AddModifier(this, 1.0f);
}

void MoneySpawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MoneySpawner::OnEnable() {
    GameLevel::Subscribe(this, &MoneySpawner::OnEnemyDeath);
    // Ahead of the result window, which shows the level's earnings as it opens.
    GameLevel::Subscribe<GameMessages::LevelProcessingFinished>(this, &MoneySpawner::CreditDropped);
    GameLevel::Subscribe<GameMessages::GameResetedNotification>(this, &MoneySpawner::CreditDropped);
}

void MoneySpawner::OnDisable() {
    GameLevel::Unsubscribe(this, &MoneySpawner::OnEnemyDeath);
    GameLevel::Unsubscribe<GameMessages::LevelProcessingFinished>(this, &MoneySpawner::CreditDropped);
    GameLevel::Unsubscribe<GameMessages::GameResetedNotification>(this, &MoneySpawner::CreditDropped);
}

// A level's money is its result's as soon as the level ends: the last coins that the hero ran over as he
// ran out are still flying into the counter then, and would be paid after the result window had shown the
// level's earnings, and after a doubling had doubled them. Coins that he never reached, from an enemy felled
// after the fight was lost say, would lie on the road through the menu and pay into the next level's
// earnings; they are his all the same. What drops after the level's end is credited as the level is left.
void MoneySpawner::CreditDropped() {
    for (const Ref<MoneyPack>& each : std::exchange(dropped, {})) {
        MoneyPack* pack = each;
        if (!pack) continue;
        MoneyReceiver::Credit(*pack);
        if (!pack->IsCollected()) Destroy(pack->object);
    }
}

void MoneySpawner::OnEnemyDeath(const EnemyDeath& death) {
    GameObject* body = death.gameObject;
    if (!body) return;
    const MoneyOnDeath* money = body->GetInChildren<MoneyOnDeath>(Search::IncludeInactive);
    if (!money && body->Parent()) money = body->Parent()->GetInChildren<MoneyOnDeath>(Search::IncludeInactive);
    // The menu's showcase fighters carry none, and drop nothing.
    if (money) SpawnMoneyFrom(*money, 1);
}

void MoneySpawner::SetPosition(Vec3 position) {
    if (ParticleSystem* particles = moneyParticles) particles->object->SetPosition(position);
}

void MoneySpawner::SpawnMoney(int particlesCount, int moneyCount) {
    if (ParticleSystem* particles = moneyParticles) particles->Emit(particlesCount);
    GameLevel::Publish(MoneySpawned{.moneyCount = moneyCount, .particlesCount = particlesCount});
}

MoneySpawner::Drop MoneySpawner::Split(int count, int packsCount, float multiplier, float factor) {
    Drop drop;
    drop.packs = static_cast<int>(static_cast<float>(packsCount) * factor);
    drop.total = static_cast<int>(multiplier * (static_cast<float>(count) * factor));
    if (drop.packs >= 1) drop.per = drop.total / drop.packs;
    return drop;
}

void MoneySpawner::SpawnMoneyFrom(const MoneyOnDeath& moneyOnDeath, float factor) {
    const Drop drop = Split(moneyOnDeath.count, moneyOnDeath.packsCount, moneyMultiplier.Value(), factor);
    if (drop.packs < 1 || !moneyPackPrefab) return;
    PlayerController* hero = PlayerController::player;
    const Vec3 from = moneyOnDeath.object->Position() + Vec3(0, moneyDropStartHeight, 0);
    int remaining = drop.total;
    std::erase_if(dropped, [](const Ref<MoneyPack>& pack) { return !pack; });
    for (int i = 0; i < drop.packs; ++i) {
        MoneyPack& pack =
            moneyPackPrefab.Instantiate(from, FromEuler({0, static_cast<float>(Random::Range(0, 360)), 0}));
        dropped.emplace_back(&pack);
        const Vec3 heroAt = hero ? hero->object->Position() : from;
        const float duration = moneyDropDuration + moneyDropDurationStep * static_cast<float>(i);
        Tweens::MoveAxis(pack.object, 1, heroAt.y, duration).SetEase(heightCurve);
        Tweens::MoveAxis(pack.object, 2, heroAt.z + moneyDropOffset + moneyDropStep * static_cast<float>(i), duration)
            .SetEase(positionCurve);
        pack.count = i == drop.packs - 1 ? remaining : drop.per;
        remaining -= drop.per;
    }
}
