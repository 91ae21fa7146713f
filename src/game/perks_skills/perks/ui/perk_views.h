// How a perk looks on the perks screen: a card in the list (icon, name, numbers and a miniature of its
// shape) and a piece on a page (its shape in blocks of its level's colour). Either can be picked up.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

class Image;
class InventoryItem;
class Label;
class PlayerPerksScreen;

// Common, rare, epic, legendary: one for each card level.
using PerkPalette = std::array<Color, 4>;

// Hands its drag to the screen, which decides what a drop does.
class PerkDragHandle : public Component, public DragHandler {
public:
    Ref<PlayerPerksScreen> screen;
    std::shared_ptr<InventoryItem> perk;
    bool onPage = false;
    // A card in the sideways list leaves sideways drags to the list.
    bool WantsDrag(const UiPointer& pointer) override;
    void OnBeginDrag(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer& pointer) override;
};

class PerkCardView : public Component {
public:
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> description;
    Ref<UiRect> face;  // all that shows, which may move off the card's place in the list and back
    Ref<UiRect> miniature;
    Template<Image> cellTemplate;  // one miniature cell
    float cellSize = 30;
    PerkPalette colors{};

    void Display(const std::shared_ptr<InventoryItem>& perk);
    // Dragged over the page, the card gives way to the piece it becomes there: 0 is the card as it
    // is, 1 hidden behind the piece. Clamped to 0..1.
    float HideFraction() const { return hideFraction; }
    void SetHideFraction(float fraction);
    // A card that the board did not take slides back to its place from where it was let go,
    // showing again as it comes.
    void ReturnFrom(Vec3 droppedAt, float hidden);

private:
    float hideFraction = 0;
};

class PerkPieceView : public Component {
public:
    Template<Image> blockTemplate;
    Template<Image> outlineTemplate;  // under the blocks, so that they share one rim
    float outlineWidth = 7;
    Ref<Image> icon;
    PerkPalette colors{};
    PerkPalette outlineColors{};

    // Cells of `tile` units, `step` apart; the piece's own rectangle is its main cell.
    void Display(const std::shared_ptr<InventoryItem>& perk, float tile, float step);
    // The other half of the card's blend: 1 is the piece as it lies on the page, 0 unseen.
    float Fraction() const { return fraction; }
    void SetFraction(float value);

private:
    float fraction = 1;
};
