/*
 * Plays sources with no audio device and into a file that stands in for one, then measures what
 * was written. Environment variables choose the SDL driver and the file, so they are set before
 * the device is opened. Opening finishes beside the test's thread, and frames have to run until
 * the answer arrives; after that the tests wait for the file to grow and compare peaks of its
 * 16-bit samples. The last test checks the shipped sound files themselves.
 */
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/assets.h"
#include "engine/platform/application.h"
#include "support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
protected:
    void TearDown() override {
        // The environment belongs to the whole process, so a driver left set here would carry over
        // into the next test.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        EngineTest::TearDown();
    }

    static std::vector<int16_t> SamplesOf(const std::string& path, size_t headerBytes) {
        // Callers pass 44 to skip the header of a .wav file and 0 for the raw file the device
        // writes. A file shorter than that makes substr throw.
        const std::string bytes = ReadWholeFile(path).substr(headerBytes);
        std::vector<int16_t> samples(bytes.size() / 2);
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    // The device is looked for beside the test's thread, and the frames hear the answer.
    void OpenDevice() {
        AudioDevice::Open();
        // Waits 1 ms per round, so about six seconds at the least before giving up.
        for (int frames = 0; frames < 6000 && AudioDevice::IsOpening(); ++frames) {
            usleep(1000);
            RunFrames(1);
        }
        ASSERT_FALSE(AudioDevice::IsOpening());
    }

    static void AwaitHearing(const std::string& heard, uintmax_t bytes) {
        // Waits for growth from the present size and not for a total, so the bytes are ones
        // written after the call. The file must exist already, as file_size throws otherwise. It
        // gives up quietly after some ten seconds.
        const auto wanted = std::filesystem::file_size(heard) + bytes;
        for (int tries = 0; tries < 1000 && std::filesystem::file_size(heard) < wanted; ++tries) usleep(10'000);
    }

    int PeakHeardOfWhatBeganBeforeTheDevice(const std::string& clip, bool loop) {
        const TemporaryDirectory directory;
        const std::string heard = directory.path + "/heard.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
        AudioDevice::Open();
        source.clip = &AudioClip::Get(clip);
        source.loop = loop;
        source.Play();
        EXPECT_TRUE(AudioDevice::IsOpening());  // no frame has heard the answer yet
        OpenDevice();
        AwaitHearing(heard, 32000);
        return PeakOf(SamplesOf(heard, 0));
    }

    static int PeakOf(const std::vector<int16_t>& samples) {
        int peak = 0;
        // Taken as int because the lowest sample, -32768, has no positive match in 16 bits.
        for (const int sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    AudioSource& source = GameObject::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, ASourceKeepsRealTimeWithNoDeviceAndWaitsOutAPause) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    OpenDevice();
    EXPECT_TRUE(Logged("the game is silent"));

    source.clip = &AudioClip::Get("tornado_loop");
    ASSERT_DOUBLE_EQ(source.clip->length, 3);
    // Game time stands still from here on, and the source must play on regardless.
    Time::SetScale(0);
    source.Play();
    RunSeconds(2.9);
    Application::SetPaused(true);
    // The clip lasts 3 seconds and 2.9 are gone, so if paused frames counted it would be over by
    // now. The 0.2 after the pause then takes it past the end.
    RunFrames(600);
    Application::SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunSeconds(10);
    EXPECT_TRUE(source.IsPlaying());
    source.object->SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheDeviceHearsTheClipAtTheSourcesVolumeTimesItsGroups) {
    const TemporaryDirectory directory;
    const std::string heard = directory.path + "/heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    OpenDevice();
    // -6.0206 decibels is a factor of one half. With the source's own 0.5 that makes a quarter of
    // the file's peak, and the silenced music group must not matter.
    AudioMixer::Get().SetFloat("SoundVolume", -6.0206f);
    AudioMixer::Get().SetFloat("MusicVolume", -100);
    source.clip = &AudioClip::Get("button_click");
    source.volume = 0.5f;
    source.Play();

    AwaitHearing(heard, 32000);  // a quarter of a second
    EXPECT_NEAR(PeakOf(SamplesOf(heard, 0)), PeakOf(SamplesOf(source.clip->path, 44)) / 4.0, 20);
}

// The device opens after the first frames: what began before then is heard if it loops, as the music does, and
// left unheard if it is short and nearly over.
TEST_F(AudioTest, ALoopThatBeganBeforeTheDeviceCameUpIsHeardFromThenOn) {
    EXPECT_GT(PeakHeardOfWhatBeganBeforeTheDevice("tornado_loop", true), 0);
}

TEST_F(AudioTest, AShortSoundThatBeganBeforeTheDeviceCameUpIsLeftUnheard) {
    EXPECT_EQ(PeakHeardOfWhatBeganBeforeTheDevice("button_click", false), 0);
}

TEST_F(AudioTest, EveryClipLeavesHeadroomAndEveryEffectEndsSoftly) {
    // 32767 * 10^(-3/20) is 23197. Half of it, the lower bound below, is about 6 decibels less.
    constexpr int kMinus3Decibels = 23197;
    const std::vector<std::string> clips = ListAssets("sounds", ".wav");
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) {
        const std::vector<int16_t> samples = SamplesOf(AssetPath(clip), 44);
        const int peak = PeakOf(samples);
        EXPECT_LT(peak, kMinus3Decibels) << clip;
        EXPECT_GT(peak, kMinus3Decibels / 2) << clip;
        // Loops are told by their names alone and may end at any level; other clips must end near
        // zero.
        const bool loops = clip.find("music") != std::string::npos || clip.find("loop") != std::string::npos;
        EXPECT_TRUE(loops || std::abs(samples.back()) < 50) << clip;
    }
}

}  // namespace
