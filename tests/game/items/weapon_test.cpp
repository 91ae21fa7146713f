/*
 * Checks a weapon's sweep, its damage figures and the looks that follow its ammo and equip events,
 * and with them the tracker that averages a moving object's speed. The fixture sets one enemy box
 * and one blade in a level and keeps a copy of the damage requests sent over the level's bus. A
 * sweep covers the way from the blade's earlier position to its present one, so the tests place
 * the blade, run a frame and then ask for the hit. The tracker tests use a bare engine and feed
 * positions, angles and time steps by hand.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_level.h"
#include "game/core/layers.h"
#include "game/items/crafting/item_auto_upgrade.h"
#include "game/items/weapons/item_weapon.h"
#include "game/items/weapons/motion_tracker.h"
#include "game/items/weapons/weapon_presentation.h"
#include "support/engine_test.h"

namespace {

// A hero's blade swept through a box on the enemies' layer.
class WeaponSweepTest : public EngineTest {
protected:
    WeaponSweepTest() {
        GameObject::Create("GameLevel").Add<GameLevel>();
        GameObject& target = GameObject::Create("Target", nullptr);
        target.layer = Layers::kEnemy;
        target.SetPosition({0, 1, 2});
        // Centred on z 2 and 0.4 deep, the box has its faces at z 1.8 and z 2.2.
        target.Add<BoxCollider>().size = Vec3(0.4f);
        GameObject& blade = GameObject::Create("Blade");
        weapon = &blade.Add<ItemWeapon>();
        weapon->playerWeapon = true;
        weapon->enemyCollisionMask = LayerBit(Layers::kEnemy);
        weapon->collisionRadius = 0.05f;
        GameLevel::Subscribe<GameMessages::DamageRequest>(&listener, [this](const auto& hit) { hits.push_back(hit); });
        RunFrames();
    }

    // Moves the blade by one frame's worth and sweeps that motion.
    bool SwingTo(Vec3 position, float strength) {
        weapon->object->SetPosition(position);
        RunFrames();
        return weapon->CheckCollision(strength, false);
    }

    Ref<ItemWeapon> weapon;
    Object listener;
    // One entry for each request since the last clear, so the size also shows whether one swing
    // dealt two blows.
    std::vector<GameMessages::DamageRequest> hits;
};

TEST_F(WeaponSweepTest, TheSweepHitsWhatTheBladePassedThroughAndScalesTheBlow) {
    struct Case {
        float damage, bonus, strength;
        bool reloadingGun;
        float amount;
    };
    // Strength adds a tenth of the damage per point: in the second row 10 grows by half to 15, and
    // strength 4 adds 6. In the third 10 + 4 = 14, and 14 x 0.7 = 9.8.
    const Case cases[] = {
        {10, 0, 0, false, 10},     // a plain blow
        {10, 0.5f, 4, false, 21},  // 15 + 15 x 0.4
        {10, 0, 4, true, 9.8f},    // a gun used as a club while it reloads hits at 0.7
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.amount);
        hits.clear();
        const UpgradeLevel level{.damageBonusPercent = each.bonus};
        weapon->damageAmount = each.damage;
        weapon->upgradeLevel = &level;
        weapon->isGun = each.reloadingGun;
        weapon->isReloading = each.reloadingGun;
        weapon->reloadedTime = 1e9;
        // Each case starts again from z 0. The frame run here makes that the earlier position, or
        // the way back from z 3 would count as a swing through the box.
        weapon->object->SetPosition({0, 1, 0});
        RunFrames();
        EXPECT_FALSE(SwingTo({0, 1, 0.5f}, each.strength));  // short of the box
        // The blade ends at z 3, well past the far face, so a test of its end position alone would
        // find nothing.
        EXPECT_TRUE(SwingTo({0, 1, 3}, each.strength));      // through it
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].Amount, each.amount, 1e-4);
        EXPECT_NEAR(hits[0].Direction.z, 1, 1e-4);
        EXPECT_NEAR(hits[0].Point.z, 2.2f, 1e-3);  // the box's face nearest the blade
        weapon->upgradeLevel = nullptr;
    }
}

TEST_F(WeaponSweepTest, ABladeThatRestsInsideItsTargetStillHits) {
    weapon->object->SetPosition({0, 1, 2});
    // The first frame takes in the jump to the box's centre; by the second the blade is at rest.
    RunFrames(2);
    EXPECT_TRUE(weapon->CheckCollision(0, false));
    ASSERT_EQ(hits.size(), 1u);
    // A blade at rest has a motion of length zero, and a direction made by dividing by that length
    // would be NaN.
    EXPECT_FALSE(std::isnan(hits[0].Direction.x));
    // This check finds the same target but sends no request, so the count below stays at one.
    EXPECT_TRUE(weapon->CheckCollisionNoDamage(false).has_value());
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(WeaponSweepTest, AnEmptyListOfPointsNeverHitsAndBadgesCountOnlyTheirOwnType) {
    weapon->damageType = DamageType::Fire;
    EXPECT_FLOAT_EQ(weapon->GetDamage(DamageType::Fire), 10);
    EXPECT_FLOAT_EQ(weapon->GetDamage(DamageType::All), 10);
    EXPECT_FLOAT_EQ(weapon->GetDamage(DamageType::Frost), 0);

    GameObject& shieldObject = GameObject::Create("Shield");
    auto& shield = shieldObject.Add<ItemWeapon>();
    // The fixture's blade leaves this list unset and still hits. A list that is given but empty
    // leaves no point to sweep, so the shield misses although it stands in the middle of the box.
    shield.collisionPoints = std::vector<Ref<GameObject>>{};
    shield.enemyCollisionMask = LayerBit(Layers::kEnemy);
    shield.playerWeapon = true;
    shieldObject.SetPosition({0, 1, 2});
    RunFrames(2);
    EXPECT_FALSE(shield.CheckCollision(1, false));
}

TEST(MotionTrackerTest, APausedFrameTakesNoSampleAndAShortLifeAveragesOverFive) {
    Engine engine({});
    GameObject& object = GameObject::Create("Thrown");
    MotionTracker tracker;
    tracker.Reset(object);
    object.SetPosition({1, 0, 0});
    tracker.Track(object, 0.1f);  // 10 m/s
    object.SetPosition({1, 5, 0});
    tracker.Track(object, 0);  // paused: a jump with no time is no speed
    EXPECT_FALSE(std::isinf(tracker.Velocity().y));
    // One sample of 10 m/s is divided by all five places, filled or not, which gives 2 m/s.
    EXPECT_NEAR(tracker.Velocity().x, 10.0f / 5, 1e-4);
    EXPECT_NEAR(tracker.Velocity().y, 0, 1e-4);
}

TEST(MotionTrackerTest, ATurnPastWhereTheAnglesWrapIsMeasuredTheShortWayRound) {
    Engine engine({});
    GameObject& object = GameObject::Create("Held");
    struct Case {
        Vec3 from, to;       // Euler degrees, a tenth of a second apart
        Vec3 meanPerSecond;  // one sample of the five
    };
    // A turn from 0.5 to -0.5 degrees is -1 degree in 0.1 s, so -10 a second, and a fifth of that
    // is -2. Taken the long way round it would be 359 degrees and a wildly wrong speed.
    for (const Case& turn :
         {Case{{0, 0, 0.5f}, {0, 0, -0.5f}, {0, 0, -2}}, Case{{0, 359.5f, 0}, {0, 0.5f, 0}, {0, 2, 0}},
          Case{{0.5f, 0, 0}, {-0.5f, 0, 0}, {-2, 0, 0}}, Case{{0, 90, 0}, {0, 90, 0}, {0, 0, 0}}}) {
        object.SetEuler(turn.from);
        MotionTracker tracker;
        tracker.Reset(object);
        object.SetEuler(turn.to);
        tracker.Track(object, 0.1f);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(tracker.AngularVelocity()[axis], turn.meanPerSecond[axis], 0.01f)
                << "axis " << axis << " turning from " << turn.from.x << "," << turn.from.y << "," << turn.from.z;
    }
}

TEST_F(WeaponSweepTest, ABallistaShowsItsBoltBetweenShotsAndAnEquipEffectCanPlayOnce) {
    // As a template builds them: wired first, woken after.
    const auto addLook = [this]<class Look>(std::type_identity<Look>) -> Look& {
        GameObject& holder = weapon->object->AddChild("Look");
        // Kept inactive so that the look does not wake before its weapon and renderers are set;
        // the caller activates it once its own fields are filled.
        holder.SetActive(false);
        auto& look = holder.Add<Look>();
        look.itemWeapon = weapon;
        return look;
    };
    auto& bolt = weapon->object->AddChild("Bolt").Add<MeshRenderer>();
    auto& looks = addLook(std::type_identity<BallistaShootingAnimation>());
    looks.readyRenderers.emplace_back(&bolt);
    looks.object->SetActive(true);
    weapon->baseAmmoCount = 3;
    RunFrames();
    auto shoot = [&] {
        ++weapon->ammoUsedCount;
        weapon->OnAmmoChanged();
    };
    // Two of three rounds are used here, so after each shot there is another bolt to show.
    for (int shot = 0; shot < 2; ++shot) {
        shoot();
        EXPECT_FALSE(bolt.IsEnabled());
        RunSeconds(0.35);
        EXPECT_TRUE(bolt.IsEnabled());
    }
    shoot();
    // Longer than the 0.35 s after which the bolt came back above, so it stays hidden for want of
    // ammo and not for want of time.
    RunSeconds(0.5);
    EXPECT_FALSE(bolt.IsEnabled());  // empty until the reload
    weapon->ReloadAmmo();
    // No frame has run since the reload, so the bolt must return within that call.
    EXPECT_TRUE(bolt.IsEnabled());

    for (const bool once : {true, false}) {
        auto& glow = weapon->object->AddChild("Glow").Add<MeshRenderer>();
        glow.SetEnabled(false);
        auto& effect = addLook(std::type_identity<ItemEquipEffect>());
        effect.triggerOnce = once;
        effect.enableRenderers.emplace_back(&glow);
        effect.object->SetActive(true);
        RunFrames();
        weapon->OnEquipped();
        RunSeconds(0.4);
        EXPECT_TRUE(glow.IsEnabled());
        // Switched off by hand, so that a glow seen after the second equip can only come from that
        // equip.
        glow.SetEnabled(false);
        weapon->OnEquipped();
        RunSeconds(0.4);
        EXPECT_EQ(glow.IsEnabled(), !once);
        // The weapon is shared by both turns, so this turn's effect must be gone before the next
        // one equips it.
        DestroyImmediately(effect.object);
    }
}

}  // namespace
