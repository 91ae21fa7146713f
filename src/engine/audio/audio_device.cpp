#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <future>
#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/per_run.h"
#include "engine/platform/application.h"

namespace {

constexpr int kSampleRate = 32000;  // that of the rendered clips
constexpr int kBufferSamples = 512;
constexpr int kChannels = 32;

// Empty once the device is open; otherwise why there is none.
std::string OpenBesideTheGame() {
    // Allowing no changes makes SDL convert at the output, so that clips need no resampling as they load.
    std::string reason;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_TLSCleanup();  // SDL keeps this thread's error text, which a thread of its own would have freed on leaving
    return reason;
}

struct Device : Object {
    ~Device() override {
        // A run that ends while the device is still being looked for waits for the answer, to close it.
        if (opening.valid()) isOpen = opening.get().empty();
        if (!isOpen) return;
        Mix_HaltChannel(-1);
        for (const auto& [clip, samples] : loaded) Mix_FreeChunk(samples);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Loaded on first use; null for a file that failed.
    Mix_Chunk* SamplesOf(const AudioClip& clip) {
        const auto [entry, isNew] = loaded.try_emplace(&clip);
        if (isNew && !(entry->second = Mix_LoadWAV(clip.path.c_str()))) Log::Error("{}: {}", clip.path, Mix_GetError());
        return entry->second;
    }

    // -1 once the voice has given way to another.
    int ChannelOf(AudioDevice::Voice voice) const {
        const auto found = std::ranges::find(voices, voice);
        return voice == 0 || found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
    }

    std::future<std::string> opening;
    std::string description;
    bool isOpen = false;
    std::map<const AudioClip*, Mix_Chunk*> loaded;
    std::array<AudioDevice::Voice, kChannels> voices{};
    AudioDevice::Voice lastVoice = 0;
};

}  // namespace

namespace AudioDevice {

void Open() {
    Device& device = PerRun<Device>();
    if (!device.isOpen && !device.opening.valid()) device.opening = std::async(std::launch::async, OpenBesideTheGame);
}

bool FinishOpening() {
    Device& device = PerRun<Device>();
    if (!device.opening.valid() || device.opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    if (const std::string reason = device.opening.get(); !reason.empty()) {
        Log::Warning("No sound device, so the game is silent: {}", reason);
        device.description = "none: " + reason;
        return false;
    }
    device.description = SDL_GetCurrentAudioDriver();
    Mix_AllocateChannels(kChannels);
    device.isOpen = true;
    Application::OnPause().Add(&device, [](bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); });
    if (Application::IsPaused()) Mix_Pause(-1);
    return true;
}

bool IsOpening() { return PerRun<Device>().opening.valid(); }

const std::string& Describe() { return PerRun<Device>().description; }

Voice Play(const AudioClip& clip, bool loop, float gain) {
    Device& device = PerRun<Device>();
    Mix_Chunk* samples = device.isOpen ? device.SamplesOf(clip) : nullptr;
    // With every channel busy, one more sound would not be missed.
    const int channel = samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    const Voice voice = device.voices[channel] = ++device.lastVoice;
    SetGain(voice, gain);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    if (Application::IsPaused()) Mix_Pause(channel);
    return voice;
}

void SetGain(Voice voice, float gain) {
    const int channel = PerRun<Device>().ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME));
}

void Stop(Voice voice) {
    const int channel = PerRun<Device>().ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

}  // namespace AudioDevice
