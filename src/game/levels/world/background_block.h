// Keeps scenery pieces spawned around the hero along z, and removes the distant ones.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/levels/world/background_item.h"

class BackgroundBlock : public Component {
public:
    std::vector<Template<BackgroundItem>> possiblePrefabs;
    bool antiRandom = false;  // never the same piece twice in a row
    bool clearChildOnAwake = true;
    float buildRadius = 10;
    float destroyRadius = 5;

    // Ordered by z, lowest first.
    const std::vector<Ref<BackgroundItem>>& Builded() const { return builded; }
    // sign +1 ahead, -1 behind, 0 on an empty strip.
    void Spawn(int sign);
    void Clear();
    // Where the hero is, in world z; the hero's by default.
    float HeroZ() const;

private:
    void Wake() override;
    void Update() override;

    std::vector<Ref<BackgroundItem>> builded;
    float currentPosition = 0;
    int prevIndex = 0;
};
