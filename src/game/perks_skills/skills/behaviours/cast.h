// What the skills share: the hero's cast animation, and how loud a skill's own looped sound is.
#pragma once

class AudioSource;
class GameObject;
class MultiAudioClip;
class PlayerController;

void PlayCast(PlayerController& hero, int castID);

// The set's own volume shaped by the skill's curve (0 to 1). It is silent while play is stopped, so that a
// paused fight goes quiet and its roar comes back with it.
float SkillLoopVolume(const MultiAudioClip& sound, float curve);

// Starts the skill's sound looping on a source of its own on the object, at the curve's first value.
AudioSource& StartSkillLoop(GameObject& on, const MultiAudioClip& sound, float curve);
