/*
 * Saves the two volumes in the profile and passes them to the mixer. Init keeps the mixer for the
 * run, and each setter saves first, because ApplyVolumes reads both volumes back from the profile.
 */
#include "game/core/settings/game_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/base/per_run.h"
#include "game/core/profile/profile.h"

namespace GameSettings {
namespace {

struct Output {
    Ref<AudioMixer> mixer;
};

void ApplyVolumes() {
    AudioMixer* mixer = PerRun<Output>().mixer;
    if (!mixer) return;
    // GetDB turns 1 into 0 and 0.5 into about -13.9; a volume of 0 is clamped to 0.001, about
    // -138, since log(0) has no finite value.
    mixer->SetFloat("SoundVolume", GetDB(SoundVolume()));
    mixer->SetFloat("MusicVolume", GetDB(MusicVolume()));
}

}  // namespace

void Init(AudioMixer& audioMixer) {
    PerRun<Output>().mixer = &audioMixer;
    ApplyVolumes();
}

float SoundVolume() { return Profile::SoundVolume.Get(); }

float MusicVolume() { return Profile::MusicVolume.Get(); }

void SetSoundVolume(float fraction) {
    Profile::SoundVolume.Set(fraction);
    ApplyVolumes();
}

void SetMusicVolume(float fraction) {
    Profile::MusicVolume.Set(fraction);
    ApplyVolumes();
}

// The natural logarithm gives the sliders a steeper curve than true decibels would.
float GetDB(float fraction) { return 20 * std::log(std::clamp(fraction, 0.001f, 1.0f)); }

}  // namespace GameSettings
