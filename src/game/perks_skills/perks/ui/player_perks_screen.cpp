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
#include "game/core/sound/sounds.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/ui/perk_views.h"

namespace {

constexpr float kHeldScale = 1.12f;  // a card or piece in the hand stands out a little
constexpr float kGrowTime = 0.2f;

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
    if (!playerPerksDataSystem) playerPerksDataSystem = container.Find<PlayerPerksDataSystem>();
}

void PlayerPerksScreen::Start() {
    for (size_t i = 0; i < unlockButtons.size(); ++i)
        unlockButtons[i]->OnClicked.Add(this, [this, i] { OnUnlockClicked(static_cast<int>(i)); });
    if (previousPageButton) previousPageButton->OnClicked.Add(this, [this] { TurnPage(-1); });
    if (nextPageButton) nextPageButton->OnClicked.Add(this, [this] { TurnPage(1); });
}

void PlayerPerksScreen::Show(float duration, float delay) {
    wasMultiTouch = Input::IsMultiTouchEnabled();
    shownOnce = true;
    ScreenBase::Show(duration, delay);
    if (playerPerksDataSystem) playerPerksDataSystem->Reload();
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

void PlayerPerksScreen::TurnPage(int step) {
    if (!playerPerksDataSystem || lockPages) return;
    PlayCommon(&CommonGameSounds::buttonClick);
    playerPerksDataSystem->SetCurrentField(playerPerksDataSystem->CurrentFieldIndex() + step);
    Refresh();
}

void PlayerPerksScreen::OnUnlockClicked(int tile) {
    if (!playerPerksDataSystem) return;
    PlayCommon(&CommonGameSounds::buttonClick);
    PerksField& page = playerPerksDataSystem->CurrentField();
    Tile& cell = page.Map().Tiles().at(static_cast<size_t>(tile));
    const Ref<GameObject> lock =
        static_cast<size_t>(tile) < lockOverlays.size() ? lockOverlays[tile] : Ref<GameObject>{};
    page.UnlockTile(&cell, lock);
    Refresh();
}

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
    ShowPieces();
    ShowCards();
    ShowPagination();
    Update();
}

PerkPieceView& PlayerPerksScreen::MakePiece(GameObject& parent, const std::shared_ptr<InventoryItem>& perk) const {
    const float tile = tiles[0]->Size().x;
    const float step =
        tiles.size() > 1 ? std::abs(tiles[1]->AnchoredPosition().x - tiles[0]->AnchoredPosition().x) : tile;
    PerkPieceView& piece = pieceTemplate.Instantiate(&parent);
    piece.Display(perk, tile - tileSizePadding, step);
    return piece;
}

void PlayerPerksScreen::ShowPieces() {
    PerksField& page = playerPerksDataSystem->CurrentField();
    if (!field || tiles.empty() || !pieceTemplate) return;
    for (const auto& perk : page.Pieces()) {
        PerkPieceView& piece = MakePiece(*field->object, perk);
        auto& handle = piece.object->Add<PerkDragHandle>();
        handle.screen = this;
        handle.perk = perk;
        handle.onPage = true;
        const int main = page.Map().GetTileIndex(page.Map().GetMainTile(perk.get()));
        piece.object->name = "PerkPiece" + std::to_string(main);
        if (main >= 0 && static_cast<size_t>(main) < tiles.size())
            UiRect::Of(*piece.object).SetAnchoredPosition(tiles[static_cast<size_t>(main)]->AnchoredPosition());
        shown.emplace_back(piece.object);
    }
}

void PlayerPerksScreen::ShowCards() {
    if (!listContent || !cardTemplate) return;
    const auto& list = playerPerksDataSystem->List();
    for (size_t i = 0; i < list.size(); ++i) {
        PerkCardView& card = cardTemplate.Instantiate(listContent->object);
        card.object->name = "PerkCard" + std::to_string(i);
        card.Display(list[i]);
        auto& handle = card.object->Add<PerkDragHandle>();
        handle.screen = this;
        handle.perk = list[i];
        shown.emplace_back(card.object);
        cards.emplace_back(list[i], &UiRect::Of(*card.object));
    }
    if (noPerksMessage) noPerksMessage->SetActive(list.empty());
    listContent->RebuildLayout();
}

void PlayerPerksScreen::ShowPagination() {
    if (!paginationParent || !paginationDot) return;
    const int pages = static_cast<int>(playerPerksDataSystem->Fields().size());
    for (int i = 0; i < pages; ++i) {
        // The whole dot goes at the next refresh, not only its picture.
        GameObject& root = paginationDot.Build(paginationParent->object);
        root.name = "PerksPageDot" + std::to_string(i);
        shown.emplace_back(&root);
        Image* dot = root.Get<Image>() ? root.Get<Image>() : root.GetInChildren<Image>();
        if (dot && i != playerPerksDataSystem->CurrentFieldIndex())
            dot->color = Color(dot->color.r, dot->color.g, dot->color.b, 0.35f);
    }
    paginationParent->RebuildLayout();
}

void PlayerPerksScreen::Update() {
    if (!playerPerksDataSystem || playerPerksDataSystem->Fields().empty()) return;
    PerksField& page = playerPerksDataSystem->CurrentField();
    for (size_t i = 0; i < lockOverlays.size() && static_cast<int>(i) < page.TilesCount(); ++i)
        if (lockOverlays[i]) lockOverlays[i]->SetActive(page.LockShown(static_cast<int>(i)));
    if (notUnlockableRoot) notUnlockableRoot->SetActive(!page.IsUnlockable());
    const int index = playerPerksDataSystem->CurrentFieldIndex();
    const int last = static_cast<int>(playerPerksDataSystem->Fields().size()) - 1;
    if (previousPageButton) previousPageButton->SetInteractable(!lockPages && index > 0);
    if (nextPageButton) nextPageButton->SetInteractable(!lockPages && index < last);
}

void PlayerPerksScreen::BeginDrag(PerkDragHandle& handle, const UiPointer& pointer) {
    if (held || std::ranges::find(lockedPerks, handle.perk) != lockedPerks.end()) return;
    held = handle.object;
    // From where the finger first came down: a drag only begins once it has moved a little.
    heldOffset = Vec2(handle.object->Position()) - pointer.pressPosition;
    GameObject& layer = dragLayer ? *dragLayer->object : *object;
    handle.object->SetParent(&layer);
    // It rises to the finger.
    grown = 0;
    Tweens::Kill(this);
    Tweens::Value(this, 0, 1, kGrowTime, [this](float progress) {
        grown = progress;
        Blend();
    }).SetEase(Ease::OutCubic);
    if (listViewport) listViewport->StopMovement();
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
        if (pieceTemplate && !tiles.empty()) {
            PerkPieceView& piece = MakePiece(layer, handle.perk);
            piece.object->name = "HeldPiece";
            heldPiece = &piece;
        }
    }
    for (GameObject* look : {heldCard ? heldCard->object : nullptr, heldPiece ? heldPiece->object : nullptr}) {
        if (!look || look == handle.object) continue;
        AlphaGroup::Of(*look).takesTouches = false;
        shown.emplace_back(look);  // it goes with the next refresh
    }
    handle.object->SetSiblingIndex(static_cast<int>(layer.Children().size()) - 1);
    Blend();
    PlayCommon(&CommonGameSounds::dragBegin);
}

void PlayerPerksScreen::Drag(PerkDragHandle& handle, const UiPointer& pointer) {
    if (held.Get() != handle.object) return;
    handle.object->SetPosition(Vec3(pointer.position + heldOffset, 0));
    Blend();
}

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

void PlayerPerksScreen::EndDrag(PerkDragHandle& handle, const UiPointer& pointer) {
    if (held.Get() != handle.object || !playerPerksDataSystem) return;
    const Vec3 letGo = handle.object->Position();
    const float hidden = heldCard && heldCard->object == handle.object ? heldCard->HideFraction() : 0;
    held = {};
    heldCard = {};
    heldPiece = {};
    PlayCommon(&CommonGameSounds::dragEnd);
    PlayerPerksDataSystem& board = *playerPerksDataSystem;
    PerksField& page = board.CurrentField();
    const auto perk = handle.perk;
    const Vec2 dropped = pointer.position + heldOffset;  // where its main cell is let go
    const bool overPage = field && field->ContainsScreenPoint(pointer.position);
    const bool overList = listViewport && listViewport->Frame().ContainsScreenPoint(pointer.position);
    const size_t before = PerksCount(board);
    Tile* nearest = tiles.empty() ? nullptr : &page.Map().Tiles().at(static_cast<size_t>(NearestTile(dropped)));

    if (handle.onPage) {
        if (overPage || page.DisableDragFromFieldToList) page.DropPiece(perk, nearest);
        else
            page.TakeBack(perk,
                          overList && !page.LockListMerging ? NearestCard(pointer.position, perk.get()) : nullptr);
    } else if (overPage) {
        try {
            page.DropCard(perk, nearest);
        } catch (const GameExceptions::CantPlacePerkToField&) {
            // No room: the card goes back to its place in the list.
        }
    } else if (overList && !page.LockListMerging) {
        board.MergeInList(perk, NearestCard(pointer.position, perk.get()));
    }
    if (PerksCount(board) < before) PlayMerge(pointer.position);
    Refresh();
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
        if (perk.get() == except || !rect) continue;
        const float distance = glm::distance(Vec2(rect->object->Position()), screenPoint);
        if (distance < best) {
            best = distance;
            nearest = perk;
        }
    }
    return nearest;
}

void PlayerPerksScreen::PlayMerge(Vec2 screenPoint) {
    if (!mergeVFX) return;
    mergeVFX->SetActive(false);
    mergeVFX->SetPosition(Vec3(screenPoint, 0));
    mergeVFX->SetActive(true);
}
