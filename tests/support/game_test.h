// A fixture with the real game: its scenes, its data, and a save in a folder of its own.
//
//     Boot([] { Profile::CurrentLevelIndex.Set(7); });
//     Drive("tap StartButton");
//     ASSERT_TRUE(RunUntil([&] { return Find<EnemyStageProcessor>().IsFighting(); }));
#pragma once

#include <sstream>

#include "drive/driver.h"
#include "support/engine_test.h"

class GameTest : public FrameTest {
protected:
    GameTest();

    // Starts the game, or quits it and starts it again on the same save, and runs until the gameplay
    // scene has had its first frame. `prepare` runs before anything reads the save or the services.
    void Boot(const std::function<void()>& prepare = {});
    // The same, but stops with the boot scene awake and no frame run.
    void Launch(const std::function<void()>& prepare = {});
    // Boots with that level index saved: into the menu, or for 0 into the first level.
    void BootAtLevel(int levelIndex);

    // Runs driver commands, a line each; one that fails ends the test. Returns what they print.
    std::string Drive(const std::string& script);
    // A new save's first level by pointer, up to its last enemy's fall: the stone axe made and handed over,
    // and each of the three enemies felled by the kill key once the axe has reached it.
    static constexpr const char* kFirstLevelThreeKills =
        "wait 4\ndrag Stone Wood\nwait 0.5\n"
        "drag StoneAxe Hero\nwait 1.5\nkey K\nwait 4.5\n"
        "drag StoneAxe Hero\nwait 1.5\nkey K\nwait 4.5\n"
        "drag StoneAxe Hero\nwait 1.5\nkey K\n";

    // Into the next fight: taps the menu's start button where it shows, takes the first gift of a chest that
    // opens the level, arms the hero and runs until the fight is on.
    void StartFight();
    // With the board open before a fight: hands the hero the board's first weapon, and where there is
    // none merges a pair into one first, as a player would. Gives up after that many rounds; true once
    // the hero holds something.
    bool ArmHero(int rounds = 4);
    // Drags together, by a finger, the first pair on the board that a recipe takes, one that makes a weapon
    // first. The board's items are drawn at random, so it may find none.
    void MergeFirstPair();

    // The scene's one T, active or not.
    template <class T>
    static T& Find() {
        return *Ref(Scenes::Find<T>(Search::IncludeInactive));
    }

    Driver& CurrentDriver();
    Engine& CurrentEngine() override { return CurrentDriver().CurrentGame().engine; }

    TemporaryDirectory directory;
    // Both count only before the first boot.
    GameOptions options;
    bool acceptPrivacy = true;

private:
    std::function<void()> prepareNextBoot;
    std::ostringstream output;
    std::unique_ptr<Driver> driver;
};
