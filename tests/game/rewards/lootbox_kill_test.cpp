// A game killed at a random moment of opening a lootbox: after the restart the lootbox is either still
// in its slot with nothing paid, or gone with its contents paid once. The store commits a frame's
// writes together, and the opening grants and empties the slot in one frame.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sstream>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "game/core/app.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"
#include "support/engine_test.h"

namespace {

constexpr int kGemId = 1002;
constexpr int kGemsBefore = 50;
// A crystal box that was ready long ago and holds only what it always gives: money and 3 to 12 gems.
constexpr const char* kReadyCrystalBox =
    R"({"lootboxDatas":[{"id":102,"config":{"lootboxID":102,"lootboxName":"CRYSTAL BOX",)"
    R"("lootboxColor":[0.54,0.42,1,1],"dropChance":0.3,"openTime":10800,"gemsOpenCost":40,"canOpenForRV":true,)"
    R"("itemsCount":[{"Chance":1,"Count":0}],"moneyConfig":null,"gemsConfig":null,"perksConfig":null,)"
    R"("elementConfig":null,"skillsConfig":null,"keysConfig":null},"isValid":true,"isStartedOpening":true,)"
    R"("startOpenTime":{"value":1},"endOpenTime":{"value":2},"overrideOpenTime":0},null,null]})";

int SavedGems() {
    const Json inventory = Json::Parse(Prefs::GetString("INVENTORY", R"({"Data":[]})"));
    int gems = 0;
    for (const Json& entry : inventory["Data"].Items()) {
        const Json item = Json::Parse(entry.AsString());
        if (item["ArchetypeId"].AsInt() == kGemId) gems += item["Count"].AsInt();
    }
    return gems;
}

bool SlotHoldsTheBox() { return !Json::Parse(Prefs::GetString("Lootboxes_Json"))["lootboxDatas"].Items()[0].IsNull(); }

class LootboxKillTest : public testing::Test {
protected:
    // A game on the test's save, in the menu.
    std::unique_ptr<Driver> Boot(int seed) {
        GameOptions options;
        options.engine = {.dataDirectory = directory.path, .seed = uint32_t(seed), .pinnedClock = 1'800'000'000};
        options.beforeBoot = [] { Prefs::SetInt(QuorvaleSDK::PrivacyPolicyConstants::GdprKey, 1); };
        auto driver = std::make_unique<Driver>(options, answers);
        driver->CurrentGame();
        if (!driver->RunUntil([] { return Scenes::Current().index == App::kGameplayScene; }, 30))
            throw ScriptFailure("The gameplay scene did not open");
        return driver;
    }

    // The box back in its slot, and the gems as they were.
    void PrepareRound() {
        const auto driver = Boot(0);
        Prefs::SetString("Lootboxes_Json", kReadyCrystalBox);
        Prefs::SetString("INVENTORY",
                         fmt::format(R"({{"Data":["{{\"Count\":{},\"ArchetypeId\":{}}}"]}})", kGemsBefore, kGemId));
        Prefs::SetInt("FirstLootbox", 0);
        Prefs::SetInt("LootboxTutorialFinished", 1);
        driver->RunFrames(1);
    }

    TemporaryDirectory directory;
    std::ostringstream answers;
};

TEST_F(LootboxKillTest, AKillAtAnyMomentOfAnOpeningNeitherLosesNorDoublesItsContents) {
    std::mt19937 random(7);
    int opened = 0, kept = 0;
    // The first round times the opening up to its saved frame. Every fourth round is killed at random
    // after that frame, the others at random within twice its time from the tap, so that the moments
    // fall before, during and after the save on any machine.
    long span = 0;
    for (int round = 0; round < 16; ++round) {
        PrepareRound();
        int ready[2], saved[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            close(saved[0]);
            try {
                const auto driver = Boot(round + 1);
                LootboxDataService& service = *Ref(Scenes::Find<LootboxDataService>(Search::IncludeInactive));
                driver->RunFrames(2);  // the box is found ready
                close(ready[1]);
                service.TapSlot(0);
                driver->RunFrames(1);
                close(saved[1]);
                for (;;) driver->RunFrames(1);
            } catch (...) {
                _exit(100);
            }
        }
        close(ready[1]);
        close(saved[1]);
        char unused = 0;
        ASSERT_EQ(read(ready[0], &unused, 1), 0);
        if (round % 4 == 0) {
            const auto began = std::chrono::steady_clock::now();
            ASSERT_EQ(read(saved[0], &unused, 1), 0);
            const auto took = std::chrono::steady_clock::now() - began;
            if (round == 0)
                span = std::max<long>(1, std::chrono::duration_cast<std::chrono::microseconds>(took).count());
            usleep(static_cast<useconds_t>(random() % (span + 1)));
        } else {
            usleep(static_cast<useconds_t>(random() % (2 * span + 1)));
        }
        close(ready[0]);
        close(saved[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " ended by itself";

        const auto driver = Boot(100 + round);
        ASSERT_EQ(Log::ErrorCount(), 0) << "round " << round;
        const int gems = SavedGems();
        if (SlotHoldsTheBox()) {
            EXPECT_EQ(gems, kGemsBefore) << "round " << round << ": still in its slot, so nothing is paid";
            ++kept;
        } else {
            EXPECT_GE(gems, kGemsBefore + 3) << "round " << round << ": gone, so it paid";
            EXPECT_LE(gems, kGemsBefore + 12) << "round " << round << ": paid once only";
            ++opened;
        }
        // Either way the game goes on: a box still there opens now, and pays what it holds.
        driver->RunFrames(2);
        if (SlotHoldsTheBox()) {
            Ref(Scenes::Find<LootboxDataService>(Search::IncludeInactive))->TapSlot(0);
            driver->RunFrames(1);
            EXPECT_FALSE(SlotHoldsTheBox());
            EXPECT_GE(SavedGems(), kGemsBefore + 3);
        }
    }
    // The random moments fell both before the opening was saved and after it.
    EXPECT_GE(opened, 4);
    EXPECT_GT(kept, 0);
}

}  // namespace
