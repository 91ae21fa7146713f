// The only writer of the time scale. Pauses and slow motion add their share to one of its stacks.
#pragma once

#include "engine/scene/component.h"
#include "game/core/stackable_value.h"

class TimescaleService : public Component {
public:
    // Outweighs any other share.
    static constexpr float kHalt = -100;

    // Added to the normal scale; can slow play down to minTimeScale, but not stop it.
    StackableFloat Modifiers;
    // Added after that; can stop play.
    StackableFloat ModifiersUnclamped;
    float minTimeScale = 0.1f;

    float NormalTimescale() const { return normalTimescale; }
    void SetNormalTimescale(float scale);

private:
    void Start() override;

    void Apply();
    void Reset();

    float normalTimescale = 1;
};
