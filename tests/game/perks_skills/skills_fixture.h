// A real game with a hero who fights, and helpers that bring a skill into play.
#pragma once

#include "drive/sight.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/items/board/field_tile.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"
#include "game/items/crafting/receipt_object.h"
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
    // Into the first fight, with a weapon from the board.
    void StartFight() {
        EnemyStageProcessor& stages = Find<EnemyStageProcessor>();
        if (Sight::Locate("StartButton")) Drive("tap StartButton");
        using Status = EnemyStageProcessor::EnemyStageStatus;
        ASSERT_TRUE(
            RunUntil([&] { return stages.CurrentState() && stages.CurrentState()->status == Status::MERGE; }, 30));
        MergeField& board = Find<MergeField>();
        for (int attempt = 0; attempt < 2 && !stages.EquippedItem(); ++attempt) {
            for (ItemCraft* item : board.GetPlayerItemsCraft()) {
                if (!item->itemObject->equipable) continue;
                GameLevel::Publish(GameMessages::PlayerEquipItemRequest{.item = item});
                RunFrames(2);
                break;
            }
            if (!stages.EquippedItem()) MergeFirstPair(board);
        }
        ASSERT_TRUE(RunUntil([&] { return stages.IsFighting(); }, 10));
    }
    void MergeFirstPair(MergeField& board) {
        const auto recipes = board.GetAllReceipts();
        if (recipes.empty()) return;
        const auto& tiles = board.AllTiles();
        int first = -1, second = -1;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            const ItemCraft* item = tiles[i]->PlacedItem();
            // A video offer's preview is not the player's to merge.
            if (!item || tiles[i]->CurrentItemType == FieldTile::ItemType::RV) continue;
            if (first < 0 && item->itemObject == recipes[0]->item1) first = i;
            else if (second < 0 && item->itemObject == recipes[0]->item2) second = i;
        }
        if (first >= 0 && second >= 0) Drive(fmt::format("drag Tile{} Tile{}", first, second));
        RunFrames(2);
    }
};
