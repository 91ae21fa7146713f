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
    Color cameraBackgroundColor{0.3f, 0.6f, 1, 1};  // the sky overhead
    Color fogColor{0.8f, 0.9f, 1, 1};               // also the sky at the horizon
    Color shade{0.68f, 0.7f, 0.86f, 1};             // what faces away from the light
    bool moonLight = false;                         // night: moon lights on, sun off, vehicle lights on
    Vec3 mainLightRotation{50, -30, 0};             // Euler degrees
    float mainLightIntensity = 1;
    Color mainLightColor{1, 1, 1, 1};
    Sprite icon;
};
