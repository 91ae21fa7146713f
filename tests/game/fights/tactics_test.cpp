#include <gmock/gmock.h>

#include "fight_test.h"
#include "game/fights/fight_assets.h"
#include "game/fights/tactics/player_ai.h"

namespace {

class TacticsTest : public FightTest {
protected:
    // An enemy of its own with the tactic, built the way the enemy builder does.
    PlayerController& Fighter(const EnemyBehaviour& tactic) {
        Hit(hero, *enemy, 1000);
        PlayerController& fighter = Spawn("enemy_meadow", 3);
        fighter.object->Require<PlayerAI>().enemyBehaviour = &tactic;
        fighter.SetStartHealth(10000);
        RunFrames(2);
        ClearHeard();
        opens.clear();
        return fighter;
    }

    TacticsTest() {
        GameLevel::Subscribe<EnemyDamaging>(&listener, [this](const EnemyDamaging& window) {
            if (window.start) opens.push_back(Time::Now());
        });
    }

    // A rage attack passes through the first attack of its set on its way, which opens a window of its
    // own a moment before; an attack is a run of openings that close together.
    int Attacks() const {
        int attacks = 0;
        for (size_t i = 0; i < opens.size(); ++i)
            if (i == 0 || opens[i] - opens[i - 1] > 0.2) ++attacks;
        return attacks;
    }

    std::vector<double> opens;
};

TEST_F(TacticsTest, AnAssassinSeriesEndsEvenWhenItsLengthIsNothing) {
    EnemyAssassinBehaviour never;
    never.SetupConfig({.seriesMin = 0, .seriesMax = 0, .seriesIntervalMin = 2, .seriesIntervalMax = 2});
    Fighter(never);
    StartFight();
    RunSeconds(7.4);  // the first series at 3.5 s, the next at 5.5 s and the one after at 7.5 s
    EXPECT_GE(Attacks(), 1);
    EXPECT_LE(Attacks(), 2);
}

TEST_F(TacticsTest, AnAssassinLoosesItsWholeSeriesAsFastAsTheComboAllows) {
    EnemyAssassinBehaviour three;
    three.SetupConfig({.seriesMin = 3, .seriesMax = 4, .seriesIntervalMin = 10, .seriesIntervalMax = 10});
    PlayerController& assassin = Fighter(three);
    StartFight();
    RunSeconds(11.5 + 3);
    EXPECT_EQ(Attacks(), 3);
    EXPECT_TRUE(assassin.IsAlive());
}

// Each blow of a series starts before the last has faded out, and one rage attack follows another:
// every one of them must still reach the hero.
TEST_F(TacticsTest, AnArmedAssassinLandsEveryBlowOfItsSeries) {
    EnemyAssassinBehaviour four;
    four.SetupConfig({.seriesMin = 4, .seriesMax = 4, .seriesIntervalMin = 10, .seriesIntervalMax = 10});
    PlayerController& assassin = Fighter(four);
    Arm(assassin, 5);
    StartFight();
    RunSeconds(11.5 + 3);
    const auto landed = std::count_if(results.begin(), results.end(), [&](const auto& result) {
        return result.Receiver.Get() == hero && result.Dealer.Get() == &assassin;
    });
    EXPECT_EQ(Attacks(), 4);
    EXPECT_EQ(landed, 4);
}

TEST_F(TacticsTest, AGuardHidesBehindItsShieldOpensBeforeItsBlowAndStopsOnceTheShieldIsGone) {
    PlayerController& guard = Fighter(FightAssets::Get().enemyGuard);
    StartFight();
    RunSeconds(0.6);
    EXPECT_TRUE(guard.InBlock());
    bool opened = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            opened = opened || !guard.InBlock();
            return Attacks() > 0;
        },
        6));
    EXPECT_TRUE(opened);
    ASSERT_TRUE(RunUntil([&] { return guard.InBlock(); }, 2));

    GameLevel::Publish(EnemySetWeaponType{.shieldSetup = true, .hasShield = false, .owner = &guard});
    EXPECT_FALSE(guard.InBlock());
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        ASSERT_FALSE(guard.InBlock());
    }
    GameLevel::Publish(SetEnemyMovement{.isEnemyRun = false});
    EXPECT_TRUE(guard.InBlock());
}

TEST_F(TacticsTest, ABrawlerAnswersOnlyOrdinaryHitsWithRage) {
    EnemyDefaultBehaviour certain;
    certain.SetupConfig({.attackMinInterval = 30, .attackMaxInterval = 30, .attackChanceBase = 1});
    PlayerController& brawler = Fighter(certain);
    const struct {
        bool critical;
        DamageFlags flags;
        bool answers;
    } hits[] = {
        {true, DamageFlags::None, false}, {false, DamageFlags::Background, false}, {false, DamageFlags::None, true}};
    for (const auto& [critical, flags, answers] : hits) {
        GameLevel::Publish(GameMessages::DamageRequest{.Dealer = hero,
                                                       .Receiver = &brawler,
                                                       .Amount = 1,
                                                       .ForceFactor = 1,
                                                       .IsCritical = critical,
                                                       .Flags = flags});
        EXPECT_EQ(brawler.NextAttackIsRage(), answers) << critical << static_cast<int>(flags);
    }
}

TEST_F(TacticsTest, AnAiSwitchedBackOnFollowsTheFightItMissed) {
    EnemyDefaultBehaviour eager;
    eager.SetupConfig({.attackMinInterval = 0.3f, .attackMaxInterval = 0.3f, .attackChanceBase = 0});
    PlayerController& brawler = Fighter(eager);
    auto& ai = brawler.object->Require<PlayerAI>();
    StartFight();
    RunSeconds(2.5);
    ASSERT_GT(Attacks(), 0);

    ai.SetEnabled(false);  // an ice prison
    StartFight(false);
    ai.SetEnabled(true);
    opens.clear();
    RunSeconds(3);
    EXPECT_EQ(Attacks(), 0);

    ai.SetEnabled(false);
    StartFight();
    ai.SetEnabled(true);
    RunSeconds(3);
    EXPECT_GT(Attacks(), 0);
}

}  // namespace
