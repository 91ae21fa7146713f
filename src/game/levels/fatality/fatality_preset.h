// A weapon's finishing move, and the props that it puts on the enemy.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

struct Timeline;

// A prop that knows where it sits on the enemy.
class FatalitySpawnItem : public Component {
public:
    // From the object to the fields, and back.
    void SaveTransforms();
    void LoadTransforms();

    std::string parentBone = "Head";
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
};

class FatalityPreset {
public:
    const Timeline* playableAsset = nullptr;
    std::vector<Template<FatalitySpawnItem>> enemyFatalityItems;
};
