// A fading ribbon behind a moving object, such as the arc of a sword.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

class Trail : public Component {
public:
    void Clear() { samples.clear(); }

    bool emit = true;
    std::vector<Color> colors{kWhite};  // from the newest end to the oldest; it fades out as well
    float lifetime = 0.18f;
    // The ribbon is swept by the line between these two points of the object. Where they are the
    // same it faces the camera and is `width` metres wide.
    Vec3 base{0};
    Vec3 tip{0};
    float width = 0.2f;

private:
    struct Sample {
        Vec3 base;
        Vec3 tip;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    std::deque<Sample> samples;  // newest first
};
