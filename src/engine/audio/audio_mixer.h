// The two groups that all sound passes through, each with a level of its own.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/object.h"

enum class AudioGroup { Effects, Music };

class AudioMixer : public Object {
public:
    // The run's mixer.
    static AudioMixer& Get();

    // The parameters are "SoundVolume" and "MusicVolume", in decibels; any other name throws.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

    // The group's level as a factor.
    float Gain(AudioGroup group) const;

private:
    std::array<float, 2> levels{};
};
