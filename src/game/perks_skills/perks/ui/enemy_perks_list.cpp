#include "game/perks_skills/perks/ui/enemy_perks_list.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/ui/hud/health_bar.h"

void PerkSimpleDisplay::Display(const InventoryItemArchetype& perk, int level) {
    if (background) background->color = colors.at(static_cast<size_t>(std::clamp(level, 0, 3)));
    if (icon) icon->sprite = perk.uiIcon;
}

void EnemyPerksList::Wake() {
    GameLevel::Subscribe(this, &EnemyPerksList::OnCharacterSpawned);
    if (row) row->object->SetActive(false);
}

HealthBar* EnemyPerksList::EnemyBar() const {
    if (!enemy || !row || !row->object->Parent()) return nullptr;
    for (HealthBar* bar : row->object->Parent()->GetAllInChildren<HealthBar>())
        if (bar->Target() == enemy.Get() && bar->rect) return bar;
    return nullptr;
}

void EnemyPerksList::LateUpdate() {
    if (!row) return;
    const HealthBar* bar = EnemyBar();
    row->object->SetActive(bar && !displays.empty());
    if (!bar) return;
    const UiRect& barRect = *bar->rect;
    const float lift = (barRect.Size().y + row->Size().y) * 0.5f + aboveBar;
    Vec2 point = barRect.AnchoredPosition() + Vec2(0, lift);
    // Whole on screen, like the bar below it.
    const Rect area = UiRect::Of(*row->object->Parent()).LocalRect();
    const Rect own = row->LocalRect();
    if (area.Size().x > own.Size().x) point.x = std::clamp(point.x, area.min.x - own.min.x, area.max.x - own.max.x);
    row->SetAnchoredPosition(point);
}

void EnemyPerksList::OnCharacterSpawned(const GameMessages::CharacterSpawned& spawned) {
    if (!spawned.Character || !spawned.Character->isEnemy || !displayTemplate || !row) return;
    enemy = spawned.Character;
    for (const Ref<PerkSimpleDisplay>& shown : std::exchange(displays, {})) {
        if (!shown) continue;
        shown->object->SetActive(false);  // out of the row's layout at once
        Destroy(shown->object);
    }
    for (const PerkLevel& perk : spawned.Perks) {
        if (!perk.archetype) continue;
        PerkSimpleDisplay& display = displayTemplate.Instantiate(row->object);
        display.Display(*perk.archetype, perk.level);
        displays.emplace_back(&display);
    }
    row->RebuildLayout();
}
