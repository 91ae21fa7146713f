/*
 * Boots the game with a saved music volume and checks that the scene's container holds the live
 * services, then loads the scene again to see that they are replaced and not doubled.
 */
#include "app/installers.h"

#include "engine/audio/audio_mixer.h"
#include "game/core/app.h"
#include "game/core/game_level.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/game_settings.h"
#include "game/core/timescale_service.h"
#include "game/items/inventory/inventory.h"
#include "support/game_test.h"

namespace {

using InstallersTest = GameTest;

TEST_F(InstallersTest, EachSceneBindsItsOwnServicesOnceAndAppliesTheSavedVolumes) {
    Boot([] { Profile::MusicVolume.Set(0.5f); });
    const Container& container = Scenes::Current().container;
    EXPECT_EQ(container.Find<GameLevel>(), GameLevel::Instance());
    ASSERT_EQ(Scenes::FindAll<TimescaleService>().size(), 1u);
    EXPECT_EQ(container.Find<TimescaleService>(), Scenes::FindAll<TimescaleService>().front());
    // Held as a Ref, which turns false once its object is destroyed; the check after the reload
    // relies on that.
    const Ref<Inventory> inventory = container.Find<Inventory>();
    ASSERT_TRUE(inventory);
    EXPECT_FLOAT_EQ(AudioMixer::Get().GetFloat("MusicVolume"), GameSettings::GetDB(0.5f));
    // No sound volume was saved, so the mixer is expected at 0 dB, which leaves the level
    // unchanged.
    EXPECT_FLOAT_EQ(AudioMixer::Get().GetFloat("SoundVolume"), 0);

    // Opening the scene again makes everything afresh.
    Scenes::LoadNow(App::kGameplayScene);
    RunFrames();
    EXPECT_FALSE(inventory);
    EXPECT_TRUE(Scenes::Current().container.Find<Inventory>());
    EXPECT_EQ(Scenes::FindAll<TimescaleService>().size(), 1u);
}

}  // namespace
