/*
 * Shows the perks board as pages of pieces above a list of cards, and turns drags between them
 * into calls on the data system. The board holds the state: Refresh throws the cards and pieces
 * away and builds them again from it, while page views and dots are kept and only added or dropped
 * at the end. A drag goes through BeginDrag, Drag and EndDrag around one held object, with Blend
 * mixing its card and piece looks. EndDrag changes the board first, then refreshes, then animates
 * the rebuilt card. Update keeps locks, pager and dots in step with the board and the drag.
 */
#include "game/perks_skills/perks/ui/player_perks_screen.h"

#include <algorithm>
#include <limits>

#include "engine/platform/input.h"
#include "engine/scene/container.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/core/game_exceptions.h"
#include "game/core/screens/ui_drag_event.h"
#include "game/core/sound/sounds.h"
#include "game/core/utilities/rect_transform_ext.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/ui/perk_views.h"

namespace {

constexpr float kHeldScale = 1.12f;  // a card or piece in the hand stands out a little
constexpr float kGrowTime = 0.2f;

// Takes a pointer to a member, so callers name the sound and the clip is looked up at the time of
// playing. A sound with no clip set is skipped.
void PlayCommon(const MultiAudioClip* CommonGameSounds::*sound) {
    if (const MultiAudioClip* clip = Sounds::Common().*sound) clip->Play();
}

// Cards and pieces together: a merge makes one of two.
size_t PerksCount(PlayerPerksDataSystem& board) {
    size_t count = board.List().size();
    for (const auto& field : board.Fields()) count += field->Pieces().size();
    return count;
}

}  // namespace

void PlayerPerksScreen::Inject(const Container& container) {
    // A data system that is already set is kept; the container is asked only when there is none.
    if (!playerPerksDataSystem) playerPerksDataSystem = container.Find<PlayerPerksDataSystem>();
}

void PlayerPerksScreen::Start() {
    if (scroll) scroll->OnPageChanged.Add(this, [this](int item) { OnFieldsScrollItemChanged(item); });
}

void PlayerPerksScreen::Show(float duration, float delay) {
    // Read before multi-touch is switched off below, since Hide puts this value back.
    wasMultiTouch = Input::IsMultiTouchEnabled();
    shownOnce = true;
    ScreenBase::Show(duration, delay);
    // The board is reloaded before the pages are counted, and the pages are made before Refresh
    // fills them. UpdateScroll(false) also makes the first page current, so the screen opens on
    // page 0.
    if (playerPerksDataSystem) playerPerksDataSystem->Reload();
    UpdateScroll(false);
    Refresh();
    if (moneyDisplayScreen) moneyDisplayScreen->Hide(duration, -1);
    if (keysDisplayScreen) keysDisplayScreen->Show(duration, -1);
    // One card or piece at a time.
    Input::SetMultiTouchEnabled(false);
    OnShowed();
}

void PlayerPerksScreen::Hide(float duration, float delay) {
    ScreenBase::Hide(duration, delay);
    if (moneyDisplayScreen) moneyDisplayScreen->Show(duration, -1);
    if (keysDisplayScreen) keysDisplayScreen->Hide(duration, -1);
    // The menu hides every tab's screen at start, before any was shown: nothing to restore then.
    if (std::exchange(shownOnce, false)) Input::SetMultiTouchEnabled(wasMultiTouch);
    OnHiden();
    if (mergeVFX) mergeVFX->SetActive(false);
}

void PlayerPerksScreen::UpdateScroll(bool saveIndex) {
    if (!playerPerksDataSystem || !scroll || !scroll->content || !fieldTemplate) return;
    const auto& fields = playerPerksDataSystem->Fields();
    // The views of a page hold nothing of their own, so those there are kept.
    while (pages.size() > fields.size()) {
        if (PerkPageView* page = pages.back()) {
            page->object->SetActive(false);
            Destroy(page->object);
        }
        pages.pop_back();
    }
    while (pages.size() < fields.size()) {
        // Pages are added and removed only at the end, so the index captured by the unlock buttons
        // stays equal to the page's place. Removing one from the middle would leave later buttons
        // with the wrong page.
        const int index = static_cast<int>(pages.size());
        PerkPageView& page = fieldTemplate.Instantiate(scroll->content->object);
        for (size_t i = 0; i < page.unlockButtons.size(); ++i)
            page.unlockButtons[i]->OnClicked.Add(this,
                                                 [this, index, i] { OnUnlockClicked(index, static_cast<int>(i)); });
        pages.emplace_back(&page);
    }
    std::vector<GameObject*> objects;
    for (const Ref<PerkPageView>& page : pages) objects.push_back(page->object);
    scroll->SetPages(objects, saveIndex);
    if (!saveIndex) playerPerksDataSystem->SetCurrentField(0);
}

void PlayerPerksScreen::OnFieldsScrollItemChanged(int item) {
    // Refresh moves the pager to the board's current page. When that move reports back here the
    // page is already current, and this return keeps it from starting another Refresh.
    if (!playerPerksDataSystem || item == playerPerksDataSystem->CurrentFieldIndex()) return;
    playerPerksDataSystem->SetCurrentField(item);
    Refresh();
}

void PlayerPerksScreen::OnUnlockClicked(int page, int tile) {
    // Neighbouring pages have live unlock buttons too, but CurrentField and lockOverlays belong to
    // the page in view, so a click from another page is dropped.
    if (!playerPerksDataSystem || page != playerPerksDataSystem->CurrentFieldIndex()) return;
    PlayCommon(&CommonGameSounds::buttonClick);
    PerksField& board = playerPerksDataSystem->CurrentField();
    Tile& cell = board.Map().Tiles().at(static_cast<size_t>(tile));
    const Ref<GameObject> lock =
        static_cast<size_t>(tile) < lockOverlays.size() ? lockOverlays[tile] : Ref<GameObject>{};
    board.UnlockTile(&cell, lock);
    Refresh();
}

// Rebuilds the view from the board. The order matters: the pager is matched to the board first,
// then ShowCurrentPage sets the tiles and field that dragging uses, and the closing Update sets
// the locks at once instead of a frame later. Without a board or pages, it stops after clearing
// the old cards and pieces.
void PlayerPerksScreen::Refresh() {
    // Out of the layouts at once: destruction waits for the frame's end.
    for (const Ref<GameObject>& each : shown) {
        if (!each) continue;
        each->SetActive(false);
        Destroy(each.Get());
    }
    shown.clear();
    cards.clear();
    if (!playerPerksDataSystem || playerPerksDataSystem->Fields().empty()) return;
    // A page grew on, or someone else turned the page: the pager follows the board.
    if (pages.size() != playerPerksDataSystem->Fields().size()) UpdateScroll(true);
    if (scroll && scroll->CurrentPage() != playerPerksDataSystem->CurrentFieldIndex())
        scroll->GoToPage(playerPerksDataSystem->CurrentFieldIndex());
    ShowCurrentPage();
    ShowPieces();
    ShowCards();
    ShowPagination();
    Update();
}

// The page in view has the plain names; the others carry their page's number.
void PlayerPerksScreen::ShowCurrentPage() {
    const int current = playerPerksDataSystem->CurrentFieldIndex();
    for (int k = 0; k < static_cast<int>(pages.size()); ++k) {
        PerkPageView& page = *pages[static_cast<size_t>(k)];
        // With page 0 in view, tile 3 of page 1 is named "Page1PerkTile3" and tile 3 of page 0 is
        // "PerkTile3". Names are given anew on each refresh because the current page may have
        // changed.
        const std::string prefix = k == current ? "" : "Page" + std::to_string(k);
        for (size_t i = 0; i < page.tiles.size(); ++i) {
            page.tiles[i]->object->name = prefix + "PerkTile" + std::to_string(i);
            if (i < page.lockOverlays.size()) page.lockOverlays[i]->name = prefix + "PerkLock" + std::to_string(i);
        }
        if (page.notUnlockableRoot) page.notUnlockableRoot->name = prefix + "PerksPageNotYet";
    }
    if (static_cast<size_t>(current) >= pages.size()) return;
    const PerkPageView& page = *pages[static_cast<size_t>(current)];
    // These copies describe the page in view alone; NearestTile, Blend and EndDrag read them. They
    // must change together, and whenever the current page does.
    field = page.field;
    tiles = page.tiles;
    lockOverlays = page.lockOverlays;
    unlockButtons = page.unlockButtons;
    notUnlockableRoot = page.notUnlockableRoot;
}

// Sizes a piece by the page's own tiles. The page must have at least one, which both callers
// check, and its first two must be neighbours in a row, since their distance is the step. Tiles
// 100 wide and 110 apart, with a padding of 10, give cells of 90 at a step of 110, so a block of
// two cells is 200 long.
PerkPieceView& PlayerPerksScreen::MakePiece(GameObject& parent, const std::shared_ptr<InventoryItem>& perk,
                                            const PerkPageView& page) const {
    const auto& cells = page.tiles;
    const float tile = cells[0]->Size().x;
    const float step =
        cells.size() > 1 ? std::abs(cells[1]->AnchoredPosition().x - cells[0]->AnchoredPosition().x) : tile;
    PerkPieceView& piece = pieceTemplate.Instantiate(&parent);
    piece.Display(perk, tile - tileSizePadding, step);
    return piece;
}

// Every page shows its pieces, so that a swipe brings in a page as it is.
void PlayerPerksScreen::ShowPieces() {
    if (!pieceTemplate) return;
    const int current = playerPerksDataSystem->CurrentFieldIndex();
    const auto& fields = playerPerksDataSystem->Fields();
    for (size_t k = 0; k < fields.size() && k < pages.size(); ++k) {
        const PerkPageView& view = *pages[k];
        if (!view.field || view.tiles.empty()) continue;
        PerksField& page = *fields[k];
        const std::string prefix = static_cast<int>(k) == current ? "" : "Page" + std::to_string(k);
        for (const auto& perk : page.Pieces()) {
            PerkPieceView& piece = MakePiece(*view.field->object, perk, view);
            auto& handle = piece.object->Add<PerkDragHandle>();
            handle.perk = perk;
            handle.onPage = true;
            AddDragEvent(handle);
            const int main = page.Map().GetTileIndex(page.Map().GetMainTile(perk.get()));
            piece.object->name = prefix + "PerkPiece" + std::to_string(main);
            // The piece's own rectangle is its main cell, so putting it on that tile lines up the
            // rest of the shape. A main tile outside the view's tiles leaves the piece where the
            // template put it.
            if (main >= 0 && static_cast<size_t>(main) < view.tiles.size())
                UiRect::Of(*piece.object)
                    .SetAnchoredPosition(view.tiles[static_cast<size_t>(main)]->AnchoredPosition());
            shown.emplace_back(piece.object);
        }
    }
}

void PlayerPerksScreen::AddDragEvent(PerkDragHandle& handle) {
    handle.screen = this;
    handle.Attach(handle.object->Add<UIDragEvent>());
}

void PlayerPerksScreen::ShowCards() {
    if (!listContent || !cardTemplate) return;
    const auto& list = playerPerksDataSystem->List();
    for (size_t i = 0; i < list.size(); ++i) {
        PerkCardView& card = cardTemplate.Instantiate(listContent->object);
        card.object->name = "PerkCard" + std::to_string(i);
        card.Display(list[i]);
        auto& handle = card.object->Add<PerkDragHandle>();
        handle.perk = list[i];
        AddDragEvent(handle);
        shown.emplace_back(card.object);
        // Pairs each perk with its card's rectangle in list order. NearestCard and LandsAfter
        // search these pairs, and EndDrag finds the rebuilt card through them.
        cards.emplace_back(list[i], &UiRect::Of(*card.object));
    }
    if (noPerksMessage) noPerksMessage->SetActive(list.empty());
    // Laid out at once, because EndDrag starts a card's slide back straight after Refresh and the
    // card must already be in its place by then.
    listContent->RebuildLayout();
}

void PlayerPerksScreen::ShowPagination() {
    if (!paginationParent || !paginationTemplate) return;
    const int pageCount = static_cast<int>(playerPerksDataSystem->Fields().size());
    while (static_cast<int>(dots.size()) > pageCount) {
        if (Button* dot = dots.back()) {
            dot->object->SetActive(false);
            Destroy(dot->object);
        }
        dots.pop_back();
    }
    while (static_cast<int>(dots.size()) < pageCount) {
        const int index = static_cast<int>(dots.size());
        Button& dot = paginationTemplate.Instantiate(paginationParent->object);
        dot.object->name = "PerksPageDot" + std::to_string(index);
        dot.OnClicked.Add(this, [this, index] {
            // Update disables the dots only for lockPages, so a tap while something is held has to
            // be turned away here.
            if (!scroll || lockPages || held) return;
            PlayCommon(&CommonGameSounds::buttonClick);
            scroll->GoToPage(index);
        });
        dots.emplace_back(&dot);
    }
    for (int i = 0; i < pageCount; ++i) {
        Image* image = dots[static_cast<size_t>(i)]->object->GetInChildren<Image>();
        if (image) image->color.a = i == playerPerksDataSystem->CurrentFieldIndex() ? 1.0f : 0.35f;
    }
    paginationParent->RebuildLayout();
}

void PlayerPerksScreen::Update() {
    if (!playerPerksDataSystem || playerPerksDataSystem->Fields().empty()) return;
    const auto& fields = playerPerksDataSystem->Fields();
    for (size_t k = 0; k < fields.size() && k < pages.size(); ++k) {
        PerksField& page = *fields[k];
        const PerkPageView& view = *pages[k];
        for (size_t i = 0; i < view.lockOverlays.size() && static_cast<int>(i) < page.TilesCount(); ++i)
            if (view.lockOverlays[i]) view.lockOverlays[i]->SetActive(page.LockShown(static_cast<int>(i)));
        if (view.notUnlockableRoot) view.notUnlockableRoot->SetActive(!page.IsUnlockable());
    }
    // No page turns while a card or piece is in the hand, nor during the lesson.
    if (scroll && scroll->IsEnabled() != (!lockPages && !held)) scroll->SetEnabled(!lockPages && !held);
    for (const Ref<Button>& dot : dots)
        if (dot) dot->SetInteractable(!lockPages);
}

void PlayerPerksScreen::BeginDrag(PerkDragHandle& handle, Vec2 pointer) {
    // One object is held at a time, and perks in lockedPerks cannot be picked up at all. Drag and
    // EndDrag ignore a handle that was refused here, because its object is not the held one.
    if (held || std::ranges::find(lockedPerks, handle.perk) != lockedPerks.end()) return;
    held = handle.object;
    // Keeps the grip point. An object at (300, 200) taken at (310, 190) has an offset of (-10,
    // 10), so a pointer at (400, 500) puts it at (390, 510).
    heldOffset = Vec2(handle.object->Position()) - pointer;
    GameObject& layer = dragLayer ? *dragLayer->object : *object;
    handle.object->SetParent(&layer);
    // It rises to the finger.
    grown = 0;
    Tweens::Kill(this);
    // If the drop comes before this ends, the remaining steps do nothing visible, as Blend returns
    // when nothing is held. The next pick-up kills it before starting from 0 again.
    Tweens::Value(this, 0, 1, kGrowTime, [this](float progress) {
        grown = progress;
        Blend();
    }).SetEase(Ease::OutCubic);
    // Neither the list nor the pages move under it until it is let go.
    if (listViewport) listViewport->SetEnabled(false);
    if (scroll) {
        // A finger that strayed during the hold may have begun to slide the pages: they go back under it.
        scroll->SetEnabled(false);
        scroll->GoToPage(scroll->CurrentPage(), 0);
    }
    // Its other look comes along, unseen until the finger crosses between list and page.
    if (handle.onPage) {
        heldPiece = handle.object->Get<PerkPieceView>();
        if (cardTemplate) {
            PerkCardView& card = cardTemplate.Instantiate(&layer);
            card.object->name = "HeldCard";
            card.Display(handle.perk);
            heldCard = &card;
        }
    } else {
        heldCard = handle.object->Get<PerkCardView>();
        if (heldCard) heldCard->FinishReturn();
        // The tiles checked here are copies of the current page's, so MakePiece gets a page that
        // has at least one tile.
        if (pieceTemplate && !tiles.empty() && playerPerksDataSystem) {
            PerkPieceView& piece =
                MakePiece(layer, handle.perk, *pages[static_cast<size_t>(playerPerksDataSystem->CurrentFieldIndex())]);
            piece.object->name = "HeldPiece";
            heldPiece = &piece;
        }
    }
    for (GameObject* look : {heldCard ? heldCard->object : nullptr, heldPiece ? heldPiece->object : nullptr}) {
        if (!look || look == handle.object) continue;
        // The second look follows right under the finger, so it must not take the touches meant
        // for what lies below or for the held object.
        AlphaGroup::Of(*look).takesTouches = false;
        shown.emplace_back(look);  // it goes with the next refresh
    }
    // Done after the other look is instantiated, so that the held object is the topmost child of
    // the layer.
    handle.object->SetSiblingIndex(static_cast<int>(layer.Children().size()) - 1);
    Blend();
    PlayCommon(&CommonGameSounds::dragBegin);
}

void PlayerPerksScreen::Drag(PerkDragHandle& handle, Vec2 pointer) {
    GameObject* dragged = held;
    if (!dragged || dragged != handle.object) return;
    dragged->SetPosition(Vec3(pointer + heldOffset, 0));
    Blend();
}

// Tells how far the held object has come from the list, below, to the page, above. With the list's
// top at 400 and the page's foot at 600, a height of 450 gives 0.25. If the two touch or overlap,
// one of the early returns always applies, so the division never sees a zero gap.
float PlayerPerksScreen::MorphFraction(float heldY, const Rect& page, const Rect& list) {
    if (heldY >= page.min.y) return 1;
    if (heldY <= list.max.y) return 0;
    return std::clamp(std::abs(list.max.y - heldY) / std::abs(list.max.y - page.min.y), 0.0f, 1.0f);
}

void PlayerPerksScreen::Blend() {
    if (!held || !field || !listViewport) return;
    const Vec3 at = held->Position();
    const float fraction = MorphFraction(at.y, field->WorldRect(), listViewport->Frame().WorldRect());
    // The card shrinks into the piece as the piece grows out of it.
    const float lifted = 1 + (kHeldScale - 1) * grown;
    if (heldCard) {
        heldCard->SetHideFraction(fraction);
        heldCard->object->SetLocalScale(Vec3(lifted * (1 - 0.5f * fraction)));
        if (heldCard->object != held.Get()) heldCard->object->SetPosition(at);
    }
    if (heldPiece) {
        heldPiece->SetFraction(fraction);
        heldPiece->object->SetLocalScale(Vec3(lifted * (0.6f + 0.4f * fraction)));
        if (heldPiece->object != held.Get()) heldPiece->object->SetPosition(at);
    }
}

// Finishes the drag: reads what it needs from the held object, applies the drop to the board,
// refreshes, and sends a card that is still in the list back to its place.
void PlayerPerksScreen::EndDrag(PerkDragHandle& handle, Vec2 pointer) {
    GameObject* dragged = held;
    if (!dragged || dragged != handle.object || !playerPerksDataSystem) return;
    if (listViewport) listViewport->SetEnabled(true);
    // The position and the fade are read before the references are cleared and Refresh replaces
    // the card; the new card's ReturnFrom starts from them.
    const Vec3 letGo = dragged->Position();
    const float hidden = heldCard && heldCard->object == handle.object ? heldCard->HideFraction() : 0;
    // Cleared before Refresh, whose Update turns the pager on again only when nothing is held.
    held = {};
    heldCard = {};
    heldPiece = {};
    PlayCommon(&CommonGameSounds::dragEnd);
    PlayerPerksDataSystem& board = *playerPerksDataSystem;
    PerksField& page = board.CurrentField();
    // A copy of the shared pointer keeps the perk alive through the board changes and the refresh,
    // even if a merge drops it from the board.
    const auto perk = handle.perk;
    const Vec2 dropped = pointer + heldOffset;  // where its main cell is let go
    // A piece is over the page when its own centre is, a card from the list when the finger is.
    const bool overPage =
        field && (handle.onPage ? RectTransformExt::RectContainsAnother(*field, UiRect::Of(*handle.object))
                                : RectTransformExt::RectContainsPosition(*field, pointer));
    const bool overList = listViewport && listViewport->Frame().ContainsScreenPoint(pointer);
    const size_t before = PerksCount(board);
    // A tile's index in the view is also its index in the board's map, so both must list the tiles
    // in the same order.
    Tile* nearest = tiles.empty() ? nullptr : &page.Map().Tiles().at(static_cast<size_t>(NearestTile(dropped)));

    if (handle.onPage) {
        // With DisableDragFromFieldToList set, a piece goes to DropPiece wherever it is let go,
        // with the nearest tile as its target.
        if (overPage || page.DisableDragFromFieldToList) page.DropPiece(perk, nearest);
        else {
            // Back in the list, it lands beside the nearest card, and merges with it when it can.
            const auto near = overList ? NearestCard(pointer, perk.get()) : nullptr;
            if (!page.TakeBack(perk, page.LockListMerging ? nullptr : near) && near)
                board.PlaceBeside(perk, near, LandsAfter(near, pointer));
        }
    } else if (overPage) {
        // A refused card is still in the list, so catching the exception is enough: the check
        // after Refresh finds it there and slides it back.
        try {
            page.DropCard(perk, nearest);
        } catch (const GameExceptions::CantPlacePerkToField&) {
            // No room: the card goes back to its place in the list.
        }
    } else if (overList) {
        // Let go over the list, it takes its place beside the nearest card, and merges with it when it can.
        const auto near = NearestCard(pointer, perk.get());
        // The cards still show the list as it was before the drop, which is what the finger was
        // aimed at. The place is settled before the merge is tried, so a card that does not merge
        // stays beside its neighbour.
        board.PlaceBeside(perk, near, LandsAfter(near, pointer));
        if (!page.LockListMerging) board.MergeInList(perk, near);
    }
    // Drops move perks between list and pages without changing the total, so a lower count means a
    // merge: 5 before and 4 after plays the effect.
    if (PerksCount(board) < before) PlayMerge(pointer);
    Refresh();
    // Pieces from a page stop here, as do cards that left the list by being placed or merged. Any
    // other card slides back from where it was let go, whether the page refused it, it missed both
    // areas or it took a new place in the list.
    if (handle.onPage || std::ranges::find(board.List(), perk) == board.List().end()) return;
    for (const auto& [card, rect] : cards)
        if (card == perk && rect)
            if (PerkCardView* view = rect->object->Get<PerkCardView>()) view->ReturnFrom(letGo, hidden);
    OnPlaceFailed();
}

int PlayerPerksScreen::NearestTile(Vec2 screenPoint) const {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const float distance = glm::distance(Vec2(tiles[i]->object->Position()), screenPoint);
        // The strict comparison gives a tie to the lower index. With no tiles the result is 0,
        // which is not a usable index, so the caller checks for that first.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

std::shared_ptr<InventoryItem> PlayerPerksScreen::NearestCard(Vec2 screenPoint, const InventoryItem* except) const {
    std::shared_ptr<InventoryItem> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& [perk, rect] : cards) {
        // The dragged perk is still among the cards and would otherwise be its own nearest
        // neighbour. With no other card the result is null.
        if (perk.get() == except || !rect) continue;
        const float distance = glm::distance(Vec2(rect->object->Position()), screenPoint);
        if (distance < best) {
            best = distance;
            nearest = perk;
        }
    }
    return nearest;
}

// The list runs left to right: let go left of a card's middle, a card lands just before it.
bool PlayerPerksScreen::LandsAfter(const std::shared_ptr<InventoryItem>& near, Vec2 screenPoint) const {
    const auto slot = std::ranges::find(cards, near, &decltype(cards)::value_type::first);
    // With a card's middle at x = 300, a drop at 299 lands before it and one at 300 after it. A
    // null or unknown neighbour counts as after.
    return slot == cards.end() || !slot->second || screenPoint.x >= slot->second->WorldRect().Center().x;
}

void PlayerPerksScreen::PlayMerge(Vec2 screenPoint) {
    if (!mergeVFX) return;
    // Switched off first so that switching it on is a real change even if the last merge left it
    // active; it is moved while off.
    mergeVFX->SetActive(false);
    mergeVFX->SetPosition(Vec3(screenPoint, 0));
    mergeVFX->SetActive(true);
}
