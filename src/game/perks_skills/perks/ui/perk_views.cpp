/*
 * Fills in the two looks of a perk, card and piece, and passes drags on to the perks screen. Each
 * Display reads the perk's behaviour for its level and shape, picks a colour from a four-entry
 * palette and instantiates child images from templates. The two fractions are halves of one blend:
 * while dragging, the screen gives the card's hide fraction and the piece's fraction the same
 * value, so one fades out as the other fades in.
 */
#include "game/perks_skills/perks/ui/perk_views.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"

// Movement is measured from the press. On a card, a move of (3, 8) is taken and (10, 4) is left to
// the list; a tie such as (5, 5) is taken. A piece on a page takes every direction.
bool PerkDragHandle::WantsDrag(const UiPointer& pointer) {
    const Vec2 moved = pointer.position - pointer.pressPosition;
    return onPage || std::abs(moved.y) >= std::abs(moved.x);
}

void PerkDragHandle::OnBeginDrag(const UiPointer& pointer) {
    if (screen) screen->BeginDrag(*this, pointer);
}

void PerkDragHandle::OnDrag(const UiPointer& pointer) {
    if (screen) screen->Drag(*this, pointer);
}

void PerkDragHandle::OnEndDrag(const UiPointer& pointer) {
    if (screen) screen->EndDrag(*this, pointer);
}

void PerkCardView::Display(const std::shared_ptr<InventoryItem>& perk) {
    const PerkItemBehaviour& behaviour = PerkItemBehaviour::Of(*perk);
    // Clamped because at() throws beyond the palette's four entries: a level of 5 takes entry 3.
    const Color color = colors.at(static_cast<size_t>(std::clamp(behaviour.Level(), 0, 3)));
    if (background) background->color = color;
    if (icon) icon->sprite = perk->archetype->uiIcon;
    if (title) title->text = behaviour.PerkName();
    if (description) description->text = behaviour.perkDescription;
    if (!miniature || !cellTemplate) return;
    // The shape drawn small, centred on its middle rather than on its main cell.
    const auto& cells = behaviour.shape.map.map;
    // Starting from zero keeps the main cell, (0, 0), within the bounds. Cells (0, 0) and (1, 0)
    // give a middle of (0.5, 0), so with a cellSize of 30 the dots sit at x = -15 and 15.
    IVec2 low(0), high(0);
    for (const IVec2 cell : cells) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    const Vec2 middle = Vec2(low + high) * 0.5f;
    for (const IVec2 cell : cells) {
        Image& dot = cellTemplate.Instantiate(miniature->object);
        dot.color = color;
        UiRect& rect = dot.Frame();
        rect.SetSize(Vec2(cellSize * 0.86f));
        rect.SetAnchoredPosition((Vec2(cell) - middle) * cellSize);
    }
}

void PerkCardView::SetHideFraction(float value) {
    hideFraction = std::clamp(value, 0.0f, 1.0f);
    AlphaGroup::Of(*object).alpha = 1 - hideFraction;
}

void PerkCardView::ReturnFrom(Vec3 droppedAt, float hidden) {
    constexpr float kReturnTime = 0.2f;
    // The fade belongs to the card and the slide to its face, so each is stopped under its own
    // owner; an earlier return would otherwise go on writing the same values.
    Tweens::Kill(this);
    SetHideFraction(hidden);
    Tweens::Value(this, hidden, 0, kReturnTime, [this](float fraction) { SetHideFraction(fraction); });
    if (!face) return;
    Tweens::Kill(face.Get());
    face->object->SetPosition(droppedAt);
    Tweens::AnchoredMove(face.Get(), Vec2(0), kReturnTime).SetEase(Ease::InOutCubic);
}

void PerkPieceView::SetFraction(float value) {
    fraction = std::clamp(value, 0.0f, 1.0f);
    AlphaGroup::Of(*object).alpha = fraction;
}

void PerkPieceView::Display(const std::shared_ptr<InventoryItem>& perk, float tile, float step) {
    const PerkItemBehaviour& behaviour = PerkItemBehaviour::Of(*perk);
    const ShapeObject& shape = behaviour.shape;
    const Color color = colors.at(static_cast<size_t>(std::clamp(behaviour.Level(), 0, 3)));
    UiRect::Of(*object).SetSize(Vec2(tile));

    // A block joins two cells of a row or a column; a shape with a full square is that square alone.
    std::vector<std::pair<IVec2, IVec2>> blocks;
    if (shape.square && (shape.square->points.size() == 4 || shape.square->points.size() == 9)) {
        blocks.push_back(shape.square->GetMinMaxPoints());
    } else if (shape.lines.empty()) {
        blocks.emplace_back(IVec2(0), IVec2(0));
    } else {
        for (const auto& line : shape.lines)
            blocks.emplace_back(glm::min(line.point1, line.point2), glm::max(line.point1, line.point2));
    }
    // All rims are made before the first block. In a single loop, a later rim would cover an
    // earlier block.
    if (outlineTemplate) {
        const Color rim = outlineColors.at(static_cast<size_t>(std::clamp(behaviour.Level(), 0, 3)));
        for (const auto& [low, high] : blocks) {
            Image& outline = outlineTemplate.Instantiate(object);
            outline.color = rim;
            UiRect& rect = outline.Frame();
            rect.SetAnchors(Vec2(0), Vec2(1));
            rect.SetOffsets(Vec2(low) * step - outlineWidth, Vec2(high) * step + outlineWidth);
        }
    }
    Vec2 centre(0);
    for (const auto& [low, high] : blocks) {
        Image& block = blockTemplate.Instantiate(object);
        block.color = color;
        UiRect& rect = block.Frame();
        // Stretched anchors make the offsets add to the main cell's size. With a tile of 90 and a
        // step of 100, a block from (0, 0) to (1, 0) is 90 + 100 = 190 wide and 90 high.
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetOffsets(Vec2(low) * step, Vec2(high) * step);
        centre += Vec2(low + high) * 0.5f * step;
    }
    if (icon) {
        icon->sprite = perk->archetype->uiIcon;
        // Last among the children, the icon draws over the blocks. There is at least one block on
        // each path above, so the mean of their centres is defined.
        icon->object->SetSiblingIndex(static_cast<int>(object->Children().size()) - 1);
        icon->Frame().SetAnchoredPosition(centre / static_cast<float>(blocks.size()));
    }
}
