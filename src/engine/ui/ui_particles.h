// A burst of small sprites on a canvas. It plays whenever it is enabled, in real time.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

class UiParticles : public Graphic {
public:
    Sprite sprite;  // none gives scraps of paper
    std::vector<Color> colors{kWhite};
    int count = 16;
    bool loop = false;  // the particles then start one after another
    // Each particle has between half of these and all.
    float lifetime = 0.8f;
    float speed = 700;
    float size = 56;
    float spin = 240;  // degrees a second
    float gravity = 0;
    Vec2 area{0};  // the size of the box that they start in

    void Play();
    void Paint(UiPainter& painter) override;

private:
    void OnEnable() override { Play(); }

    double startTime = 0;
    int seed = 0;
};
