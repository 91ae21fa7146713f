// One location: its scenery, light, fog, sky, traffic, the look of its enemies and its boss.
#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

class BackgroundItem;
class BossTemplateObject;

struct BackgroundPreset {
    std::string name;
    Template<> enemiesPrefabOverride;  // empty: the generator's own enemy
    BossTemplateObject* bossTemplateObject = nullptr;
    std::vector<Template<BackgroundItem>> items;
    bool carsEnabled = true;
    Color cameraBackgroundColor{0, 0, 0, 1};
    Color skyHorizonColor{0, 0, 0, 1};  // the sky's gradient runs from here to the background colour
    bool moonLight = false;             // night: moon lights on, sun off, vehicle lights on
    Vec3 mainLightRotation{0};          // Euler degrees
    float mainLightIntensity = 0;
    Color fogColor{0, 0, 0, 1};
    Sprite icon;
};
