#include "game/perks_skills/perks/ui/enemy_perks_list.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/fights/character/player_controller.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/ui/hud/health_bar.h"
#include "game/ui/layout/canvas_utilities.h"

namespace {

// Icons smaller than this share of their full size are too small to tell apart.
constexpr float kReadable = 0.75f;

}  // namespace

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
    UiRect& frame = row->Frame();
    const UiRect& barRect = *bar->rect;
    const UiRect& parent = UiRect::Of(*frame.object->Parent());
    const Rect area = parent.LocalRect();
    const Vec2 room = Room(area, barRect.AnchoredPosition().x);
    const float barTop = barRect.AnchoredPosition().y + barRect.Size().y * 0.5f + aboveBar;
    Vec2 point = barRect.AnchoredPosition();
    // Above the bar where there is room under the level's progress, as in a fight; else, as on a short screen
    // while the board is open, under the enemy's feet.
    if (Fit({room.y - room.x, area.max.y - topReserve - barTop}) >= iconSize * kReadable) {
        point.y = barTop + frame.Size().y * 0.5f;
    } else {
        Fit({room.y - room.x, area.Size().y});
        const Vec2 feet = CanvasUtilities::WorldToPointInOverlayRectangle(parent, enemy->object->Position());
        point.y = feet.y - aboveBar - frame.Size().y * 0.5f;
    }
    // Whole within the room, like the bar on the screen.
    const Rect own = frame.LocalRect();
    if (room.y - room.x >= own.Size().x) point.x = std::clamp(point.x, room.x - own.min.x, room.y - own.max.x);
    frame.SetAnchoredPosition(point);
}

Vec2 EnemyPerksList::Room(const Rect& area, float barX) const {
    // The half of the screen that the bar is on, so that the icons never reach over the other fighter's bar.
    const float middle = area.Center().x;
    Vec2 room = barX >= middle ? Vec2(middle, area.max.x) : Vec2(area.min.x, middle);
    room += Vec2(edgeMargin, -edgeMargin);
    const GameObject* column = keepClearOf;
    if (!column || !column->IsActiveInHierarchy()) return room;
    const UiRect& parent = UiRect::Of(*row->object->Parent());
    for (const GameObject* child : column->Children()) {
        const UiRect* other = child->IsActiveInHierarchy() ? child->Get<UiRect>() : nullptr;
        if (!other) continue;
        const Rect world = other->WorldRect();
        const float left = std::min(parent.ScreenToLocal(world.min).x, parent.ScreenToLocal(world.max).x);
        const float right = std::max(parent.ScreenToLocal(world.min).x, parent.ScreenToLocal(world.max).x);
        if (left >= room.y || right <= room.x) continue;
        if ((left + right) / 2 > (room.x + room.y) / 2) room.y = left - edgeMargin;
        else room.x = right + edgeMargin;
    }
    return room;
}

float EnemyPerksList::Fit(Vec2 room) {
    const int count = static_cast<int>(displays.size());
    if (count == 0) return iconSize;
    const float gap = row->spacing.x;
    // The largest icons whose lines fit, a step at a time.
    constexpr float kStep = 2, kSmallest = 24;
    float cell = iconSize;
    int columns = 1;
    for (;; cell -= kStep) {
        columns = std::clamp(static_cast<int>((room.x + gap) / (cell + gap)), 1, count);
        const int lines = (count + columns - 1) / columns;
        const float height = static_cast<float>(lines) * (cell + gap) - gap;
        if ((lines <= maxLines && height <= room.y) || cell - kStep < kSmallest) break;
    }
    if (row->columns == columns && row->cellSize == Vec2(cell)) return cell;
    row->columns = columns;
    row->cellSize = Vec2(cell);
    row->MarkDirty();
    row->Rebuild();
    return cell;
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
    row->MarkDirty();
}
