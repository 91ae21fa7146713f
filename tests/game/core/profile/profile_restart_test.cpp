#include "game/core/profile/profile.h"
#include "support/game_test.h"

namespace {

using ProfileRestartTest = GameTest;

// The store commits a frame's writes together; quitting commits the last frame's.
TEST_F(ProfileRestartTest, SlotsAndRecordsSurviveARestart) {
    Boot();
    Profile::Money.Set(1234);
    Profile::IsFatalityFirst.Set(false);
    Profile::SoundVolume.Set(0.25f);
    Profile::LastEntryTime.Set({132223104000000000});
    Profile::Skills().Data->SetLevel("Rage", 2);
    Profile::Skills().Save();
    RunFrames();
    Profile::Skins().Data->currentSkinID = 12;
    Profile::Skins().Save();
    // Quitting stores the time of leaving over the one set above.
    const int64_t leftAt = JsonDateTime::UtcNow().value;

    Boot();
    EXPECT_EQ(Profile::Money.Get(), 1234);
    EXPECT_FALSE(Profile::IsFatalityFirst.Get());
    EXPECT_FLOAT_EQ(Profile::SoundVolume.Get(), 0.25f);
    EXPECT_EQ(Profile::LastEntryTime.Get().value, leftAt);
    EXPECT_EQ(Profile::Skills().Data->GetLevel("Rage"), 2);
    EXPECT_EQ(Profile::Skins().Data->CurrentSkinID(), 12);
    EXPECT_EQ(Prefs::GetString("Skins"), R"({"currentSkinID":12,"availability":[]})");
}

}  // namespace
