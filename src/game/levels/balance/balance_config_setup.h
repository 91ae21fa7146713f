// Hands the enemy tactics their timings and the bosses their multipliers, from the designer's
// configuration and then from the cloud's "enemies" block while the cloud configuration is on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/fights/tactics/enemy_assassin_behaviour.h"
#include "game/fights/tactics/enemy_default_behaviour.h"
#include "game/fights/tactics/enemy_guard_behaviour.h"
#include "game/levels/balance/boss_template.h"

// Also the layout of the cloud block "enemies".
struct BalanceConfig {
    EnemyDefaultBehaviourConfig enemyDefaultBehaviourConfig;
    EnemyDefaultBehaviourConfig bossDefaultBehaviourConfig;
    EnemyGuardBehaviourConfig enemyGuardBehaviourConfig;
    EnemyAssassinBehaviourConfig enemyAssassinBehaviourConfig;
    EnemyAssassinBehaviourConfig bossAssassinBehaviourConfig;
    std::vector<BossTemplateConfig> bossConfigs;
};

// Members that the text lacks keep the values of base.
BalanceConfig ParseBalanceConfig(std::string_view text, const BalanceConfig& base);

class BalanceConfigSetup : public Component {
public:
    BalanceConfig defaultConfig;
    EnemyDefaultBehaviour* enemyDefaultBehaviour = nullptr;
    EnemyDefaultBehaviour* bossDefaultBehaviour = nullptr;
    EnemyGuardBehaviour* enemyGuardBehaviour = nullptr;
    EnemyAssassinBehaviour* enemyAssassinBehaviour = nullptr;
    EnemyAssassinBehaviour* bossAssassinBehaviour = nullptr;
    std::vector<BossTemplateObject*> bossTemplateObjects;
    bool setupDefaultConfigOnAwake = true;

    void Setup(const BalanceConfig& config);
    void UpdateFromRemote();
    void OnGaRemoteConfigLoaded();
    void SetJsonData(std::string_view text);

private:
    void Wake() override;

    BalanceConfig current;
};
