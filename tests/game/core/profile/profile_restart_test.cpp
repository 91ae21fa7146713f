#include "game/core/profile/profile.h"
#include "support/game_test.h"

namespace {

using ProfileRestartTest = GameTest;

// The store commits a frame's writes together; quitting commits the last frame's. Quitting also
// stamps the time of leaving, which the offline earnings count from on the next start.
TEST_F(ProfileRestartTest, SlotsAndRecordsSurviveARestart) {
    Boot();
    Profile::Money.Set(1234);
    Profile::IsFatalityFirst.Set(false);
    Profile::SoundVolume.Set(0.25f);
    Profile::LastEntryTime.Set({132223104000000000});
    Profile::Skills().Data->SetLevel("Rage", 2);
    Profile::Skills().Save();
    RunFrames();
    // The ninja: a skin the game has, so the restarted game wears it rather than the default.
    Profile::Skins().Data->currentSkinID = 13;
    Profile::Skins().Save();
    const int64_t quitAt = JsonDateTime::UtcNow().value;

    Boot();
    EXPECT_EQ(Profile::Money.Get(), 1234);
    EXPECT_FALSE(Profile::IsFatalityFirst.Get());
    EXPECT_FLOAT_EQ(Profile::SoundVolume.Get(), 0.25f);
    EXPECT_GE(Profile::LastEntryTime.Get().value, quitAt);
    EXPECT_LE(Profile::LastEntryTime.Get().value, JsonDateTime::UtcNow().value);
    EXPECT_EQ(Profile::Skills().Data->GetLevel("Rage"), 2);
    EXPECT_EQ(Profile::Skins().Data->CurrentSkinID(), 13);
    EXPECT_EQ(Prefs::GetString("Skins"), R"({"currentSkinID":13,"availability":[]})");
}

}  // namespace
