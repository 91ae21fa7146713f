// A real game with a hero who fights, and helpers that bring a skill into play.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/items/inventory/inventory.h"
#include "game/levels/processing/enemy_stage_processor.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/player_perks_service.h"
#include "game/perks_skills/skills/player_skill_service.h"
#include "support/game_test.h"

class SkillsTest : public GameTest {
protected:
    // In the order of the skills' data.
    static constexpr const char* kSkillNames[] = {"Rage",     "Super Speed", "Eye Laser",
                                                  "Asteroid", "Tornado",     "Ice Prison"};

    // Boots on a save with that skill chosen and at that level (0 only unlocks it).
    void BootWithSkill(int index, int level) {
        const std::string skills = fmt::format(R"({{"currentSkillIndex":{},"levels":{{"{}":{}}}}})", index,
                                               kSkillNames[static_cast<size_t>(index)], level);
        Boot([&] { Prefs::SetString("Skills", skills); });
    }
    // The chosen skill's behaviour, as its own kind; fails the test if it is another.
    template <class Behaviour>
    Behaviour& CurrentBehaviour() {
        auto* behaviour = dynamic_cast<Behaviour*>(Service().CurrentSkillBehaviour());
        EXPECT_NE(behaviour, nullptr);
        return *Ref(behaviour);
    }
    PlayerSkillService& Service() { return Find<PlayerSkillService>(); }
    PlayerController& Hero() { return *Service().player; }
    const PlayerSkillAsset& Skill(int index) { return *Service().skills.at(static_cast<size_t>(index)); }
    void GiveCards(int skill, int count) {
        Inventory& inventory = Find<PlayerPerksService>().playerPerksDataSystem->PlayerInventory();
        inventory.AddItem(Skill(skill).itemArchetype, count);
        inventory.Save();
    }
    // The enemy takes that share of its health, as a hit would report it.
    void Hurt(float share) {
        PlayerController* enemy = PlayerController::enemy.Get();
        ASSERT_NE(enemy, nullptr);
        GameLevel::Publish(GameMessages::DamageResult{.Dealer = &Hero(),
                                                      .Receiver = enemy,
                                                      .Amount = share * enemy->MaxHealth(),
                                                      .ClampedAmount = share * enemy->MaxHealth()});
    }
};

// The amounts of the hits on one fighter, as the damage pipeline reports them, that the filter keeps.
class HitLog {
public:
    HitLog(const PlayerController& target, std::function<bool(const GameMessages::DamageResult&)> keeps) {
        GameLevel::Subscribe<GameMessages::DamageResult>(
            &listener, [this, &target, keeps = std::move(keeps)](const GameMessages::DamageResult& hit) {
                if (hit.Receiver.Get() == &target && keeps(hit)) amounts.push_back(hit.Amount);
            });
    }
    HitLog(const HitLog&) = delete;
    HitLog& operator=(const HitLog&) = delete;

    float Total() const { return std::accumulate(amounts.begin(), amounts.end(), 0.0f); }

    std::vector<float> amounts;

private:
    Object listener;
};

// A skill's own strike: critical, and through any block.
inline bool IsSkillStrike(const GameMessages::DamageResult& hit) { return hit.IsCritical && hit.IgnoreBlock; }
