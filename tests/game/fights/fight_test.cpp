/*
 * Sets up the fight that the tests share and records what it says on the bus. The constructor
 * creates the services, subscribes to the messages, then spawns a hero and an enemy and empties
 * the logs. The helpers act as the game would, by publishing requests and input or by equipping a
 * weapon, and the handlers fill the logs that tests read. Those logs grow until ClearHeard is
 * called, so a test that counts messages should clear them first.
 */
#include "fight_test.h"

#include "content/characters/character_templates.h"
#include "content/fights/fight_templates.h"
#include "game/core/layers.h"
#include "game/fights/damage/damage_service.h"
#include "game/fights/effects/spells_service.h"
#include "game/fights/tactics/player_ai.h"
#include "game/items/weapons/equipper.h"

FightTest::FightTest() {
    GameObject& services = GameObject::Create("Services");
    // The level comes before the services and subscriptions, which work through it.
    services.Add<GameLevel>();
    services.Add<DamageService>().missPrefab = content::MissMarkerTemplate();
    services.Add<SpellsService>();
    GameLevel::Subscribe<GameMessages::DamageResult>(
        &listener, [this](const GameMessages::DamageResult& result) { results.push_back(result); });
    GameLevel::Subscribe<CharacterHealthChanged>(
        &listener, [this](const CharacterHealthChanged& report) { healthReports.push_back(report); });
    GameLevel::Subscribe<PlayerDamaging>(&listener,
                                         [this](const PlayerDamaging& window) { heroWindows.push_back(window); });
    GameLevel::Subscribe<EnemyDamaging>(&listener,
                                        [this](const EnemyDamaging& window) { enemyWindows.push_back(window); });
    GameLevel::Subscribe<EnemyDeath>(&listener, [this] { ++enemyDeaths; });
    GameLevel::Subscribe<PlayerDeath>(&listener, [this] { ++heroDeaths; });
    hero = &Spawn("hero", 0);
    enemy = &Spawn("enemy_meadow", 3);
    // Gives both fighters time to start up; whatever they report meanwhile is then dropped, so a
    // test begins with empty logs.
    RunFrames(2);
    ClearHeard();
}

PlayerController& FightTest::Spawn(std::string_view name, float z) {
    PlayerController& fighter = content::CharacterTemplate(name).Instantiate(Vec3(0, 0, z));
    return fighter;
}

void FightTest::StartFight(bool fighting) {
    GameLevel::Publish(GameMessages::FightingStateChange{.IsFighting = fighting});
}

// The damage type is left at its default, so a test that needs another must publish its own
// request. The force factor of 1 leaves the push unscaled.
void FightTest::Hit(PlayerController* dealer, PlayerController& receiver, float amount, DamageFlags flags,
                    bool ignoreBlock) {
    GameLevel::Publish(GameMessages::DamageRequest{.Dealer = dealer,
                                                   .Receiver = &receiver,
                                                   .Amount = amount,
                                                   .ForceFactor = 1,
                                                   .IgnoreBlock = ignoreBlock,
                                                   .Point = receiver.object->Position(),
                                                   .Flags = flags});
}

bool FightTest::PressAttackUntilHit(double seconds) {
    // Earlier hits stay in the log, and only those from this index on count. Clearing the log
    // during the run would make the index stale.
    const size_t before = results.size();
    return RunUntil(
        [&] {
            // Pressed again at each check, so a press that comes to nothing doesn't end the
            // attempt.
            GameLevel::Publish(PlayerInputAttack{});
            for (size_t i = before; i < results.size(); ++i)
                if (results[i].Receiver.Get() == enemy && results[i].Dealer.Get() == hero) return true;
            return false;
        },
        seconds);
}

void FightTest::ClearHeard() {
    // Only the records go; the subscriptions stay and keep filling them.
    results.clear();
    healthReports.clear();
    heroWindows.clear();
    enemyWindows.clear();
    enemyDeaths = heroDeaths = 0;
}

ItemWeapon& FightTest::Arm(PlayerController& fighter, float damage, int weaponType) {
    // The fighter must have an Equipper, as the sword hangs on its one-handed pivot.
    GameObject& sword = fighter.object->Require<Equipper>().oneHandedPivot->AddChild("Sword");
    GameObject& tip = sword.AddChild("Tip", {0, 0.7f, 0});  // a blade runs along its y
    auto& weapon = sword.Add<ItemWeapon>();
    weapon.collisionPoints = std::vector<Ref<GameObject>>{&tip};
    weapon.collisionRadius = 0.2f;
    weapon.damageAmount = damage;
    weapon.weaponType = weaponType;
    // Both masks are filled whoever holds the weapon; playerWeapon, taken from the fighter's side,
    // tells the two uses apart.
    weapon.enemyCollisionMask = LayerBit(Layers::kEnemy);
    weapon.playerCollisionMask = LayerBit(Layers::kHero);
    weapon.playerWeapon = !fighter.isEnemy;
    // Equipping comes last, when damage, type, masks and collision points are all set.
    weapon.Equip(fighter.playerAnimator);
    return weapon;
}

void FightTest::Calm(PlayerController& fighter) {
    // A fighter without this AI is left as it is. The component is disabled, not removed, so a
    // test can switch it on again.
    if (auto* ai = fighter.object->Get<PlayerAI>()) ai->SetEnabled(false);
}
