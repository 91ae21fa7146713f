/*
 * Plays clips in a small scene that holds just the core services and judges the result by looking
 * for audio sources that are playing. Effects go through a pool of sources with handles, slots are
 * resolved by the character that asks, and music follows published level messages. The last tests
 * cover the volumes sent to the mixer and the lookup of clips by name.
 */
#include <gmock/gmock.h>

#include "content/core/core_services.h"
#include "engine/base/data.h"
#include "game/core/game_level.h"
#include "game/core/messages/level_messages.h"
#include "game/core/settings/game_settings.h"
#include "game/core/sound/player_sounds.h"
#include "game/core/sound/sound_play_service.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;

namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        Scenes::Define({{"Sound", [](Scene& scene) {
                             content::GameplayScene gameplay{scene, GameObject::Create("Services")};
                             content::BuildCoreServices(gameplay);
                         }}});
        Scenes::LoadNow(0);
    }

    // The names and volumes of the clips that are playing, by name.
    static std::vector<std::pair<std::string, float>> Playing(AudioGroup group = AudioGroup::Effects) {
        std::vector<std::pair<std::string, float>> playing;
        for (const AudioSource* source : Scenes::FindAll<AudioSource>())
            if (source->group == group && source->IsPlaying()) playing.emplace_back(source->clip->name, source->volume);
        // Sorted so that the comparisons don't depend on the order in which sources are found.
        std::ranges::sort(playing);
        return playing;
    }

    // Member initialisers run before the constructor's body, so both clips are looked up before
    // the scene is loaded.
    const MultiAudioClip& key = *Sounds::Get("key");
    const MultiAudioClip& win = *Sounds::Get("win");
};

TEST_F(SoundTest, ThePoolGrowsToTheBusiestMomentAndNoFurther) {
    for (int burst = 0; burst < 3; ++burst) {
        for (int i = 0; i < 11; ++i) key.Play();
        EXPECT_EQ(Playing().size(), 11u);
        RunSeconds(1);
    }
    EXPECT_THAT(Playing(), IsEmpty());
    // After 33 plays there are still eleven sources for effects, so later bursts reused those of
    // the first. The other three sources belong to the scene, not to these plays.
    EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), 11u + 3u);
}

TEST_F(SoundTest, AStaleHandleCannotStopTheSoundThatHasItsSourceNow) {
    const PooledSound old = key.PlayPooled();
    const AudioSource* source = old.Source();
    RunSeconds(1);
    // The key sound has ended after a second and its source is free again; one of these ten plays
    // takes it, and the old handle must then neither stop it nor count as valid.
    for (int i = 0; i < 10; ++i) win.Play();
    old.Stop();
    EXPECT_FALSE(old);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, ASetThatPlaysTogetherStartsEveryClipAndCannotBePooled) {
    MultiAudioClip both{.clips = {key.clips[0], win.clips[0]}, .playTogether = true, .volume = 0.8f};
    // A handle leads to one source, so a set that starts several clips at once can't give one.
    EXPECT_THROW(both.PlayPooled(), std::logic_error);
    both.Play(0.5f);
    // The volume of the call multiplies that of the set: 0.5 * 0.8 = 0.4 for both clips.
    EXPECT_THAT(Playing(), ElementsAre(Pair("key", 0.4f), Pair("win", 0.4f)));
}

TEST_F(SoundTest, ASlotPlaysTheAskingCharactersSoundAndReturnsIt) {
    MultiAudioClipProxy* swing = Sounds::Slot("swing");
    auto& hero = GameObject::Create("Hero").Add<PlayerSounds>();
    auto& enemy = GameObject::Create("Enemy").Add<PlayerSounds>();
    hero.ReplaceClip(swing, &win);
    // The second replacement takes the place of the first, so the hero's swing sounds as "key".
    hero.ReplaceClip(swing, &key);
    enemy.ReplaceClip(swing, &win);

    const PooledSound heroSwing = swing->PlayPooled(hero.object);
    EXPECT_THAT(Playing(), ElementsAre(Pair("key", key.volume)));
    heroSwing.Stop();
    // Removing the replacement leaves the hero's slot silent: of the two plays below, just the
    // enemy's is heard.
    hero.ReplaceClip(swing, nullptr);
    swing->Play(hero.object);
    swing->Play(enemy.object);
    EXPECT_THAT(Playing(), ElementsAre(Pair("win", win.volume)));
}

TEST_F(SoundTest, MusicStartsInTheMenuLoopsAndCrossFadesInGameTime) {
    const float menu = Sounds::Get("music_menu")->volume;
    const float road = Sounds::Get("music_road")->volume;
    RunSeconds(70);
    EXPECT_THAT(Playing(AudioGroup::Music), ElementsAre(Pair("music_menu", menu)));

    GameLevel::Publish(GameMessages::LevelStartedNotification{});
    RunSeconds(0.5);
    // The fade is halfway when time stops. Two seconds at scale 0 leave both tracks at half
    // volume, and after another second at scale 1 the menu track is gone.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_THAT(Playing(AudioGroup::Music), ElementsAre(Pair("music_menu", FloatNear(menu / 2, 0.02f)),
                                                        Pair("music_road", FloatNear(menu / 2, 0.02f))));
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_THAT(Playing(AudioGroup::Music), ElementsAre(Pair("music_road", road)));

    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(1.1);
    EXPECT_THAT(Playing(AudioGroup::Music), ElementsAre(Pair("music_menu", menu)));
}

TEST_F(SoundTest, TheVolumesReachTheMixerOnANaturalLogarithm) {
    AudioMixer& mixer = AudioMixer::Get();
    // This volume is set before Init and the music's after it, and both must reach the mixer.
    GameSettings::SetSoundVolume(0.5f);
    GameSettings::Init(mixer);
    GameSettings::SetMusicVolume(0);
    // The level is 20 * ln(volume): 20 * ln(0.5) = -13.863. A volume of 0 has no logarithm and
    // counts as 0.001, which gives -138.155; a volume above 1 is held at 0 dB.
    EXPECT_NEAR(mixer.GetFloat("SoundVolume"), -13.863, 0.001);
    EXPECT_NEAR(mixer.GetFloat("MusicVolume"), -138.155, 0.001);
    EXPECT_EQ(GameSettings::GetDB(2), 0);
}

TEST_F(SoundTest, AnUnknownNameIsAnError) {
    EXPECT_THROW(Sounds::Get("kazoo"), DataError);
    // A wrong name in a data file fails while the file is read, not when the sound is first
    // played.
    const auto read = [](const DataNode& root) { root["hit"].As<const MultiAudioClip*>(); };
    EXPECT_THROW(ReadDataText("weapon", R"({"hit": "kazoo"})", read), DataError);
}

}  // namespace
