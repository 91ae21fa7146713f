// Sounds in the finishing moves and their animations: a sound at a chosen point of each loop of an
// animator state, and dust or sparks on the ground where the hero's weapon strikes.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/sound/pooled_sound.h"

class MultiAudioClip;
class MultiAudioClipProxy;
class QuickTimeEventContext;

class SoundedState : public StateBehaviour {
public:
    MultiAudioClipProxy* clip = nullptr;
    const MultiAudioClip* simpleClip = nullptr;
    float playNormalizedTime = 0;  // 0 to 1 along each loop
    // Plays pooled, and stops the sound when the state is left.
    bool stopPlayOnExit = false;

    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { isPlayed = false; }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override;
    void OnStateExit(Animator&, const AnimatorStateInfo&) override;

private:
    bool isPlayed = false;
    int loops = 0;
    PooledSound source;
};

class GroundParticleSpawner : public Component {
public:
    LayerMask layerMask = kAllLayers;
    Ref<QuickTimeEventContext> qte;
    float offset = 0.03f;  // metres above the ground

    // Never throws: a strike that misses the ground, or a hero without a weapon, spawns nothing.
    void Spawn(const Template<>& effect);
};
