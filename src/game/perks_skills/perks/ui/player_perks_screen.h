// The perks board on screen: the pages of tiles side by side in a pager that a swipe turns, with the pieces on
// them and a dot per page, and the sideways list of perk cards below. Cards and pieces are picked up by
// holding a finger on them; the board decides what a drop does, and the screen then shows the board as it
// now is. Opening it reloads the board.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
#include "game/core/screens/screen_base.h"

class Button;
class Image;
class InventoryItem;
class Label;
class PerkCardView;
class PerkDragHandle;
class PerkPageView;
class PerkPieceView;
class Pager;
class PlayerPerksDataSystem;
class ScrollView;

class PlayerPerksScreen : public ScreenBase {
public:
    Event<> OnShowed;
    Event<> OnHiden;
    // A card let go that the board did not take: it goes back to its place in the list.
    Event<> OnPlaceFailed;

    Ref<PlayerPerksDataSystem> playerPerksDataSystem;
    Ref<Pager> scroll;  // the pages side by side; it comes to rest on one
    Template<PerkPageView> fieldTemplate;
    // The parts of the page in view, which alone takes drops and unlocks.
    Ref<UiRect> field;
    std::vector<Ref<UiRect>> tiles;
    std::vector<Ref<GameObject>> lockOverlays;
    std::vector<Ref<Button>> unlockButtons;
    Ref<GameObject> notUnlockableRoot;
    Ref<UiRect> paginationParent;
    Template<Button> paginationTemplate;  // a dot that turns to its page
    Ref<ScrollView> listViewport;
    Ref<UiRect> listContent;
    Ref<GameObject> noPerksMessage;
    Ref<UiRect> dragLayer;  // above everything while a card or piece is held
    Template<PerkCardView> cardTemplate;
    Template<PerkPieceView> pieceTemplate;
    Ref<GameObject> mergeVFX;
    Ref<ScreenBase> keysDisplayScreen;
    Ref<ScreenBase> moneyDisplayScreen;
    float tileSizePadding = 30;  // a piece's cells are this much smaller than a tile

    // Held still by the perks tutorial: these cards and pieces can't be picked up, nor the page turned.
    std::vector<std::shared_ptr<InventoryItem>> lockedPerks;
    bool lockPages = false;

    void Inject(const Container& container) override;
    void Show(float duration = -1, float delay = -1) override;
    void Hide(float duration = -1, float delay = -1) override;

    // Builds the views again from the board.
    void Refresh();
    // Gives the pager a page for each of the board's, on the page it shows when `saveIndex` holds, else on
    // the first.
    void UpdateScroll(bool saveIndex);
    // The pager came to rest on another page: that one is now the board's current page.
    void OnFieldsScrollItemChanged(int item);
    const std::vector<Ref<PerkPageView>>& Pages() const { return pages; }

    // 1 with the held card or piece over the page, 0 down in the list, and a blend in the gap between.
    static float MorphFraction(float heldY, const Rect& page, const Rect& list);

    // Where the finger is now, in screen pixels.
    void BeginDrag(PerkDragHandle& handle, Vec2 pointer);
    void Drag(PerkDragHandle& handle, Vec2 pointer);
    void EndDrag(PerkDragHandle& handle, Vec2 pointer);

private:
    void Start() override;
    void Update() override;
    void OnUnlockClicked(int page, int tile);
    void ShowCurrentPage();
    void ShowCards();
    void ShowPieces();
    void ShowPagination();
    void AddDragEvent(PerkDragHandle& handle);
    int NearestTile(Vec2 screenPoint) const;
    std::shared_ptr<InventoryItem> NearestCard(Vec2 screenPoint, const InventoryItem* except) const;
    bool LandsAfter(const std::shared_ptr<InventoryItem>& near, Vec2 screenPoint) const;
    void PlayMerge(Vec2 screenPoint);
    PerkPieceView& MakePiece(GameObject& parent, const std::shared_ptr<InventoryItem>& perk,
                             const PerkPageView& page) const;
    void Blend();

    std::vector<Ref<PerkPageView>> pages;
    std::vector<Ref<Button>> dots;
    std::vector<Ref<GameObject>> shown;  // cards and pieces, rebuilt by Refresh
    std::vector<std::pair<std::shared_ptr<InventoryItem>, Ref<UiRect>>> cards;
    Ref<GameObject> held;
    Vec2 heldOffset{0};
    // While a card is held, the piece that it becomes over the page; while a piece is held, the card
    // that it becomes over the list.
    Ref<PerkCardView> heldCard;
    Ref<PerkPieceView> heldPiece;
    float grown = 0;  // how far the held one has risen to the finger, 0 to 1
    bool wasMultiTouch = true;
    bool shownOnce = false;  // the bar hides the screen at start without a Show
};
