/*
 * Keeps a level in decibels for each group and turns it into a factor when asked. Playing sources
 * ask again at every update, so a change also reaches sounds that have already begun.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <string>

#include "engine/base/per_run.h"

namespace {

size_t GroupOf(std::string_view parameter) {
    if (parameter == "SoundVolume") return static_cast<size_t>(AudioGroup::Effects);
    if (parameter == "MusicVolume") return static_cast<size_t>(AudioGroup::Music);
    throw std::invalid_argument("The mixer has no parameter " + std::string(parameter));
}

}  // namespace

AudioMixer& AudioMixer::Get() { return PerRun<AudioMixer>(); }

void AudioMixer::SetFloat(std::string_view parameter, float decibels) { levels[GroupOf(parameter)] = decibels; }

float AudioMixer::GetFloat(std::string_view parameter) const { return levels[GroupOf(parameter)]; }

// Decibels of amplitude, hence 20: a level of 0 gives 1, and -20 gives 0.1.
float AudioMixer::Gain(AudioGroup group) const { return std::pow(10.0f, levels[static_cast<size_t>(group)] / 20); }
