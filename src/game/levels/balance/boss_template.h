// A location's boss: its body, its arms and how the cloud may tune it.
#pragma once

#include <string>

#include "engine/scene/template.h"

class ItemObject;

struct BossTemplate {
    Template<> prefab;  // holds a PlayerController
    const ItemObject* weapon = nullptr;
    const ItemObject* shield = nullptr;
    float healthMultiplier = 1;
    float damageOverride = -1;  // above 0, it replaces the boss's hit damage
};

// One entry of the cloud block "enemies".
struct BossTemplateConfig {
    std::string id;
    float healthMultiplier = 1;
    float damageOverride = -1;
};

class BossTemplateObject {
public:
    const std::string& Id() const { return id; }
    // In memory only.
    void SetConfig(const BossTemplateConfig& config) {
        bossTempate.healthMultiplier = config.healthMultiplier;
        bossTempate.damageOverride = config.damageOverride;
    }

    std::string id;
    BossTemplate bossTempate;
};
