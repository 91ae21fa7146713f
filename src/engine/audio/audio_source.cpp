#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/scene/roster.h"

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    Stop();
    // No frames run while the application is paused, so a pause stops this clock as it does the device.
    endTime = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip->length;
    voice = AudioDevice::Play(*clip, loop, Gain());
}

void AudioSource::Stop() {
    endTime = 0;
    AudioDevice::Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const { return Time::UnscaledNow() < endTime; }

void AudioSource::UpdateAll() {
    const bool deviceOpened = AudioDevice::FinishOpening();
    Roster<AudioSource>::ForEach([&](AudioSource& source) {
        if (!source.IsPlaying()) return;
        // A loop that began before there was a device to hear it, as the music does at the start, is heard from
        // now on; a short sound that began then is nearly over, and is left unheard.
        if (deviceOpened && source.loop && source.voice == 0)
            source.voice = AudioDevice::Play(*source.clip, true, source.Gain());
        else if (source.voice != 0) AudioDevice::SetGain(source.voice, source.Gain());
    });
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Add(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

float AudioSource::Gain() const { return volume * AudioMixer::Get().Gain(group); }
