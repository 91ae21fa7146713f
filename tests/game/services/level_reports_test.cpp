#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/levels/data/level_data.h"
#include "services_test.h"

namespace {

std::shared_ptr<LevelData> Level(int index, LevelData::LevelTypes type = LevelData::LevelTypes::DEFAULT) {
    auto level = std::make_shared<LevelData>();
    level->LevelIndex = index;
    level->LevelType = type;
    level->RandomGenerator = std::make_shared<SeededRandom>(index);
    // A run that outlasts the test, so that only the test ends the level.
    auto run = std::make_shared<LevelCompletionStage>();
    run->FinishRunDuration = 1000;
    level->Stages.push_back(run);
    return level;
}

void Start(const std::shared_ptr<LevelData>& level) {
    GameLevel::Publish(GameMessages::LevelStartedNotification{.Data = level});
}

void Finish(const std::shared_ptr<LevelData>& level, bool isCompleted) {
    auto outcome = std::make_shared<LevelProcessingData>();
    outcome->levelData = level;
    outcome->IsCompletedSuccessfully = isCompleted;
    GameLevel::Publish(GameMessages::LevelProcessingFinished{.ProcessingData = outcome});
}

}  // namespace

class LevelReportsTest : public ServicesTest {
protected:
    // In the menu: a new player's first level would start by itself and be reported too.
    void SetUp() override {
        Boot({}, [] { Profile::CurrentLevelIndex.Set(3); });
        RunSeconds(1);
        GameLevel::Subscribe<GameMessages::ReviewRequest>(
            &listener, [this](const GameMessages::ReviewRequest& asked) { requests.push_back(asked.Status); });
    }

    Object listener;
    std::vector<GameMessages::ReviewRequest::RequestStatus> requests;
};

// Levels are counted from 1 for the vendors; bonus levels are not reported at all.
TEST_F(LevelReportsTest, NormalLevelsAreReportedFromOne) {
    Start(Level(0));
    Finish(Level(0), true);
    Start(Level(1, LevelData::LevelTypes::BONUS));
    Finish(Level(1, LevelData::LevelTypes::BONUS), true);
    Start(Level(1));
    Finish(Level(1), false);

    std::vector<std::string> reports;
    for (const ServiceCall& call : CallsTo("AppMetrica"))
        if (call.event.starts_with("game_")) reports.push_back(call.event + " " + call.params.Dump());
    EXPECT_EQ(reports, (std::vector<std::string>{
                           R"(game_start_level {"level_number":1,"level_id":"1"})",
                           R"(game_complete_level {"level_number":1,"level_id":"1"})",
                           R"(game_start_level {"level_number":2,"level_id":"2"})",
                           R"(game_fail_level {"level_number":2,"level_id":"2"})",
                       }));
}

// Once a run at most, and only back in the menu after a level past the second.
TEST_F(LevelReportsTest, TheRatingScreenIsOfferedOnceInTheMenuAfterTheThirdLevel) {
    Start(Level(1));
    Finish(Level(1), true);
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunFrames(3);
    EXPECT_TRUE(requests.empty());

    Start(Level(2));
    Finish(Level(2), false);
    RunFrames(10);
    EXPECT_TRUE(requests.empty()) << "not before the player is back in the menu";
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunFrames(3);
    ASSERT_EQ(requests.size(), 1u);
    Start(Level(3));
    Finish(Level(3), true);
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunFrames(3);
    EXPECT_EQ(requests, (std::vector{GameMessages::ReviewRequest::RequestStatus::REQUESTED}));

    EXPECT_FALSE(WasCalled("Phone", "request_review"));
    GameLevel::Publish(GameMessages::ReviewRequest{.Status = GameMessages::ReviewRequest::RequestStatus::ACCEPTED});
    EXPECT_TRUE(WasCalled("Phone", "request_review"));
}

// A player who declined is asked again in the next run; one who went to rate the game is not.
TEST_F(LevelReportsTest, OnlyAnAcceptedRatingKeepsTheScreenAwayInLaterRuns) {
    using Status = GameMessages::ReviewRequest::RequestStatus;
    const auto nextRunAsks = [this] {
        requests.clear();
        SetUp();  // on the same save
        Start(Level(2));
        Finish(Level(2), true);
        GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
        RunFrames(3);
        return !requests.empty();
    };
    GameLevel::Publish(GameMessages::ReviewRequest{.Status = Status::DECLINED});
    EXPECT_TRUE(nextRunAsks());
    GameLevel::Publish(GameMessages::ReviewRequest{.Status = Status::ACCEPTED});
    EXPECT_FALSE(nextRunAsks());
    EXPECT_FALSE(nextRunAsks()) << "nor in any run after";
}
