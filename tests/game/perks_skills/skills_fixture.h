// A real game with a hero who fights, and helpers that bring a skill into play.
#pragma once

#include "drive/sight.h"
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
