// The player's two volumes, each 0 to 1: saved in the profile and applied to the mixer.
#pragma once

class AudioMixer;

namespace GameSettings {

// Applies the saved volumes. Before this, a new volume is only saved.
void Init(AudioMixer& audioMixer);

float SoundVolume();
float MusicVolume();
void SetSoundVolume(float fraction);
void SetMusicVolume(float fraction);

float GetDB(float fraction);

}  // namespace GameSettings
