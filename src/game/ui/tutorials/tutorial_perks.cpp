/*
 * Leads the player through a first perk merge: open the perks tab, unlock the tiles that two equal
 * cards need, drop the cards, merge them, close the screen. OnShowed picks the cards and hands out
 * keys; after that, unlock events and OnPerkAction move the step on, with pending flags that leave
 * part of the work to Update. Meanwhile the menu, the page and the other cards are locked, and End
 * takes back whatever is still held, whether the lesson was completed or broken off. The later
 * steps rely on the cards and tiles that PickCards stored.
 */
#include "game/ui/tutorials/tutorial_perks.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/scene/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/bot_switch.h"
#include "game/core/game_level.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/level_messages.h"
#include "game/core/messages/presentation_messages.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/screen_base.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/perks/player_perks_data_system.h"
#include "game/perks_skills/perks/ui/perk_views.h"
#include "game/perks_skills/perks/ui/player_perks_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/tutorials/menu_lesson.h"
#include "game/ui/tutorials/tutorial_hand.h"

namespace {

constexpr int kTopCardLevel = 4;  // a card of the top level has nothing to merge into
constexpr int kBotKeys = 4;       // what the bot is handed in place of the lesson

// Level 3 can still merge, level 4 cannot, and neither can an item without perk behaviour.
bool CanMerge(const InventoryItem& perk) {
    const PerkItemBehaviour* behaviour = perk.archetype->GetBehaviour<PerkItemBehaviour>();
    return behaviour && behaviour->level < kTopCardLevel;
}

// The tiles that a card would take on the page, each once: the board lists the main tile twice.
std::vector<int> TilesFor(PerksField& page, const InventoryItem& perk, const std::vector<int>& except = {}) {
    // An index outside the page makes at() throw, so except has to come from this same page, as
    // tiles1 does.
    std::vector<Tile*> avoid;
    avoid.reserve(except.size());
    for (const int index : except) avoid.push_back(&page.Map().Tiles().at(static_cast<size_t>(index)));
    std::vector<int> tiles;
    for (Tile* tile : page.GetTilesForPossiblePerkPlace(PerkItemBehaviour::Of(perk), avoid)) {
        // Indices are returned instead of pointers, because the same number also finds the tile's
        // button and rect on the screen.
        const int index = page.Map().GetTileIndex(tile);
        if (index >= 0 && std::ranges::find(tiles, index) == tiles.end()) tiles.push_back(index);
    }
    return tiles;
}

// The first two cards, in list order, of one perk and level that can still merge.
std::pair<TutorialPerks::Item, TutorialPerks::Item> FirstPair(const std::vector<TutorialPerks::Item>& cards) {
    // The level belongs to the archetype, so equal archetypes mean the same perk and level. For
    // cards A, B, A the result is the first and the third. Without a match both halves are null,
    // so testing one of them is enough.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i] || !CanMerge(*cards[i])) continue;
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (cards[j] && cards[j]->archetype == cards[i]->archetype) return {cards[i], cards[j]};
    }
    return {};
}

}  // namespace

bool TutorialPerks::IsTutorialFinished() { return Profile::Perks_Tutorial_Finished.Get(); }
void TutorialPerks::SetTutorialFinished(bool finished) { Profile::Perks_Tutorial_Finished.Set(finished); }

// The container is asked only when no data system has been set already.
void TutorialPerks::Inject(const Container& container) {
    if (!playerPerksDataSystem) playerPerksDataSystem = container.Find<PlayerPerksDataSystem>();
}

void TutorialPerks::Wake() {
    // The hands go off before the flag is tested, so they are hidden for a finished lesson too.
    if (handRoot) handRoot->Hide(-1, -1);
    if (handDrag) handDrag->SetActive(false);
    if (handDragFast) handDragFast->SetActive(false);
    if (IsTutorialFinished()) {
        step = Step::Done;
        SetEnabled(false);
        return;
    }
    // Checked a frame later, once the menu is up and the level index has moved on.
    checkPending = true;
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, &TutorialPerks::OnReturnToMenu);
}

void TutorialPerks::OnReturnToMenu() {
    if (step == Step::Waiting) checkPending = true;
}

// Asks for an unlocked tab, two matching cards and room on the first page for one of them. Nothing
// found here is kept: PickCards chooses again from the board's own list once the screen is open,
// and can still fail.
bool TutorialPerks::CanStart() const {
    if (IsTutorialFinished() || !perksMenuTab || perksMenuTab->IsLocked()) return false;
    PlayerPerksDataSystem* board = playerPerksDataSystem;
    if (!board || board->Fields().empty() || !perksArchetype) return false;
    const auto [first, second] = FirstPair(board->PlayerInventory().GetItemsByArchetype(perksArchetype, true, false));
    return first && second && !TilesFor(board->GetField(0), *first).empty();
}

// The range tests on step, here and in ToClose and End, lean on the order in which its values are
// declared: a new step has to go between Open and Close to be covered.
void TutorialPerks::Update() {
    // The bot, switched on halfway, plays by itself: the lesson lets go of everything it holds.
    if (step >= Step::Open && step <= Step::Close && BotSwitch::IsOn()) return End();
    // The request is cleared even when the lesson cannot start, so a failed check is not repeated
    // until the next return to the menu.
    if (std::exchange(checkPending, false) && step == Step::Waiting && CanStart()) StartTutorial();
    // A popup over the menu gets the finger until it is gone; then the lesson points at the tab again.
    if (step == Step::Open && AnInterruptionIsUp() != interrupted) {
        // This point is reached only on a change, so interrupted being still true means that the
        // popup has just gone.
        if (interrupted) return ShowOpenStep();
        interrupted = true;
        GameLevel::Publish(GameMessages::UnmaskRequest{});
        PointAt(nullptr, nullptr);
        if (handRoot) handRoot->Hide(-1, -1);
    }
    // Steps that follow a drop or an unlock wait a frame, for the screen to show the board as it now is.
    if (std::exchange(unlockPending, false) && step == Step::Unlock) NextTileUnlock();
    // Stays after the unlock check: when NextTileUnlock finds nothing left to open it raises this
    // flag, and the placement starts in the same frame.
    if (std::exchange(placementPending, false) && step == Step::Unlock) StartPlacement();
    MoveDragHand();
}

void TutorialPerks::StartTutorial() {
    // Another lesson has the menu: this one waits for another visit, its flag unset.
    if (!MenuLesson::Claim(*this)) return;
    // Set at the start, so a lesson broken off halfway is not given again.
    SetTutorialFinished(true);
    if (BotSwitch::IsOn()) {
        PlayerPerksDataSystem& board = *playerPerksDataSystem;
        if (keyItem) board.PlayerInventory().AddItem(keyItem, kBotKeys);
        MenuLesson::Release(*this);
        step = Step::Done;
        SetEnabled(false);
        return;
    }
    GameLevel::Unsubscribe<GameMessages::ReturnToMenuIntention>(this, &TutorialPerks::OnReturnToMenu);
    step = Step::Open;
    SetMenuInteractable(false);
    // Switched on after the menu went off, so the way to the perks stays open even if this group
    // is one of tabsGroups.
    if (perksScreenTabGroup) perksScreenTabGroup->interactable = true;
    if (perksScreen) {
        perksScreen->lockPages = true;
        perksScreen->OnShowed.Add(this, [this] { OnShowed(); });
    }
    ShowOpenStep();
}

// Serves both the start and the return from an interruption. The notification badge is unmasked
// along with the tab's button, but only while it is showing. perksMenuTab is used unchecked
// because CanStart has tested it.
void TutorialPerks::ShowOpenStep() {
    interrupted = false;
    if (handRoot) handRoot->Show(-1, -1);
    Image* badge = nullptr;
    if (GameObject* notification = perksMenuTab->notificationObject; notification && notification->IsActive())
        badge = notification->Get<Image>();
    GameLevel::Publish(GameMessages::UnmaskRequest{
        .enableFade = true,
        .fitTarget = perksMenuTab->buttonImage ? &UiRect::Of(*perksMenuTab->buttonImage->object) : nullptr,
        .image = perksMenuTab->buttonImage,
        .fitTarget2 = badge ? &UiRect::Of(*badge->object) : nullptr,
        .image2 = badge,
    });
    PointAt(perksMenuTab->object, "OPEN YOUR PERKS");
}

bool TutorialPerks::AnInterruptionIsUp() const {
    return std::ranges::any_of(interruptions,
                               [](const Ref<ScreenBase>& screen) { return screen && screen->object->IsActive(); });
}

void TutorialPerks::SetMenuInteractable(bool interactable) {
    if (startGameButton) startGameButton->interactable = interactable;
    for (const Ref<AlphaGroup>& group : tabsGroups)
        if (group) group->interactable = interactable;
}

// The step test and the removal of its own handler keep a second showing from picking cards and
// handing out keys again.
void TutorialPerks::OnShowed() {
    if (step != Step::Open) return;
    perksScreen->OnShowed.RemoveAll(this);
    if (backButtonGroup) backButtonGroup->interactable = false;
    if (bottomMenuGroup) bottomMenuGroup->interactable = false;
    if (perksScreenTabGroup) perksScreenTabGroup->interactable = false;
    // However the board is closed from here on, the lesson lets go of everything it holds.
    perksScreen->OnHiden.Add(this, [this] { OnHidden(); });
    if (!PickCards()) return End();
    if (ScrollView* list = perksScreen->listViewport) {
        // The old setting is kept for End to put back. The list then goes to its start, where
        // PickCards has moved the two cards.
        listScrolled = list->horizontal;
        list->horizontal = false;
        list->SetNormalizedPosition({0, 1});
    }

    // PickCards has succeeded, so the first page exists and the pointer is not null.
    PerksField& page = *Page();
    page.LockListMerging = true;
    page.DisableDragFromFieldToList = true;
    // Enough keys for every locked tile the two cards need; a card merged straight onto the first one's
    // piece is paid for as if it needed tiles of its own.
    int needed = static_cast<int>(std::ranges::count_if(tiles1, [&](int tile) { return TileLocked(tile); }));
    if (mergeFromList) needed += static_cast<int>(PerkItemBehaviour::Of(*card2).shape.map.map.size());
    else needed += static_cast<int>(std::ranges::count_if(tiles2, [&](int tile) { return TileLocked(tile); }));
    Inventory& inventory = playerPerksDataSystem->PlayerInventory();
    if (keyItem) {
        // Only the shortfall is given: with two locked tiles for the first card, one for the
        // second and one key in hand, needed is 3 and missing is 2. With enough keys missing is
        // zero or less, and nothing is added.
        const int missing = needed - inventory.GetItemsCount(keyItem);
        if (missing >= 1) inventory.AddItem(keyItem, missing);
    }
    inventory.Save();

    HoldStill(playerPerksDataSystem->List());
    // The event only raises a flag. The same flag is raised by hand below for the first tile, so
    // both cases reach NextTileUnlock through Update.
    playerPerksDataSystem->OnTileUnlocked.Add(this, [this] { unlockPending = true; });
    nextTile = 0;
    step = Step::Unlock;
    unlockPending = true;
}

// Chooses both cards and their tiles on the first page. Room for the second is sought with the
// first one's tiles set aside; if there is none, mergeFromList has it dropped from the list
// straight onto the first one's piece. False means no pair or no room, and the caller then ends
// the lesson.
bool TutorialPerks::PickCards() {
    PlayerPerksDataSystem& board = *playerPerksDataSystem;
    std::tie(card1, card2) = FirstPair(board.List());
    if (!card1 || board.Fields().empty()) return false;
    // The two to the front of the list, the first first.
    board.SetCurrentField(0);
    // Moved in reverse order, since the later move ends up in front.
    board.MoveToFront(card2);
    board.MoveToFront(card1);
    perksScreen->Refresh();
    PerksField& page = *Page();
    tiles1 = TilesFor(page, *card1);
    if (tiles1.empty()) return false;
    tiles2 = TilesFor(page, *card2, tiles1);
    mergeFromList = tiles2.empty();
    return true;
}

// Runs for the first tile and again after an unlock, with nextTile carrying the place between
// calls. With tiles 3, 4 and 7, of which 4 is already open, the first call points at 3, the second
// at 7, and the third asks for the placement.
void TutorialPerks::NextTileUnlock() {
    std::vector<int> all = tiles1;
    if (!mergeFromList) all.insert(all.end(), tiles2.begin(), tiles2.end());
    while (nextTile < all.size() && !TileLocked(all[nextTile])) ++nextTile;
    if (nextTile == all.size()) {
        playerPerksDataSystem->OnTileUnlocked.RemoveAll(this);
        placementPending = true;
        return;
    }
    // The index moves on before the tile has been opened, so the next call should come only after
    // an unlock.
    const int tile = all[nextTile++];
    // Only the one lock can be opened; the keys must go where the cards will.
    for (size_t i = 0; i < perksScreen->unlockButtons.size(); ++i)
        if (Button* button = perksScreen->unlockButtons[i]) button->SetInteractable(static_cast<int>(i) == tile);
    Button* unlock = static_cast<size_t>(tile) < perksScreen->unlockButtons.size()
                         ? perksScreen->unlockButtons[static_cast<size_t>(tile)].Get()
                         : nullptr;
    Image* image = unlock ? unlock->image.Get() : nullptr;
    GameLevel::Publish(GameMessages::UnmaskRequest{
        .enableFade = true,
        .fitTarget = image ? &UiRect::Of(*image->object) : nullptr,
        .image = image,
    });
    PointAt(unlock ? unlock->object : nullptr, "OPEN A TILE WITH A KEY");
}

void TutorialPerks::StartPlacement() {
    GameLevel::Subscribe(this, &TutorialPerks::OnPerkAction);
    GameLevel::Publish(GameMessages::UnmaskRequest{});
    // The pointing hand gives way to the drag hand, which MoveDragHand steers by itself.
    if (hand) {
        hand->followTarget = nullptr;
        hand->object->SetActive(false);
    }
    // The second card's tiles are kept for it while the first goes down.
    SetReserved(tiles1, false);
    if (!mergeFromList) SetReserved(tiles2, true);
    // Every listed card except the first is held, which leaves that one to drag.
    std::vector<Item> others = playerPerksDataSystem->List();
    std::erase(others, card1);
    HoldStill(others);
    step = Step::PlaceFirst;
    PointAt(nullptr, "DRAG THE PERK ONTO THE BOARD");
    // tiles1 has a front here, because PickCards fails when it is empty.
    ShowDrag(handDrag, card1, nullptr, tiles1.front(), dragDuration);
}

// Moves the lesson on by what the player dropped. A created perk leads to the close from any
// placement step, which is why MergeFromList and Merge have no branch of their own. An installed
// one counts only if it is the card that the current step waits for.
void TutorialPerks::OnPerkAction(const GameMessages::PerkAction& action) {
    // A merge made a piece, or a card when the bigger piece found no room: either way the board is done.
    if (action.isCreated) return ToClose();
    if (!action.isInstalled) return;
    if (step == Step::PlaceFirst && action.perk == card1) {
        SetReserved(tiles1, false);
        SetReserved(tiles2, false);
        std::vector<Item> others = playerPerksDataSystem->List();
        std::erase(others, card2);
        // Added by hand, so the first piece is held whether or not the list still contains it.
        others.push_back(card1);
        HoldStill(others);
        if (mergeFromList) {
            step = Step::MergeFromList;
            PointAt(nullptr, "DROP THE TWIN ON IT TO MERGE");
            ShowDrag(handDrag, card2, card1, -1, dragDuration);
        } else {
            step = Step::PlaceSecond;
            PointAt(nullptr, "NOW THE OTHER ONE");
            // mergeFromList is false in this branch, so tiles2 is not empty.
            ShowDrag(handDrag, card2, nullptr, tiles2.front(), dragDuration);
        }
    } else if (step == Step::PlaceSecond && action.perk == card2) {
        step = Step::Merge;
        std::vector<Item> others = playerPerksDataSystem->List();
        // The first piece stays held as the target, and the demonstration moves card2 onto it.
        others.push_back(card1);
        HoldStill(others);
        PointAt(nullptr, "DRAG ONE ONTO THE OTHER TO MERGE");
        ShowDrag(handDragFast, card2, card1, -1, fastDragDuration);
    }
}

// The step test lets this take effect once, since a second creation finds the step already at
// Close. Only the cards, the unlock buttons and the way out are freed here; the page lock and the
// rest of the menu wait until the screen closes and OnHidden calls End.
void TutorialPerks::ToClose() {
    if (step < Step::PlaceFirst || step >= Step::Close) return;
    StopDrag();
    GameLevel::Unsubscribe(this, &TutorialPerks::OnPerkAction);
    for (const Ref<Button>& button : perksScreen->unlockButtons)
        if (button) button->SetInteractable(true);
    HoldStill({});
    step = Step::Close;
    SetTutorialFinished(true);
    Button* close = perksScreenCloseButton;
    if (backButtonGroup) backButtonGroup->interactable = true;
    if (bottomMenuGroup) bottomMenuGroup->interactable = true;
    Image* image = close ? close->image.Get() : nullptr;
    GameLevel::Publish(GameMessages::UnmaskRequest{
        .enableFade = true,
        .fitTarget = image ? &UiRect::Of(*image->object) : nullptr,
        .image = image,
    });
    PointAt(close ? close->object : nullptr, "WELL DONE! YOUR HERO IS STRONGER");
}

void TutorialPerks::OnHidden() {
    if (step != Step::Done) End();
}

// Does not ask how far the lesson got: it goes over all fields, tiles and buttons, not just the
// ones used. A new lock added to the lesson needs its counterpart here, or it would outlast the
// lesson.
void TutorialPerks::End() {
    StopDrag();
    GameLevel::Unsubscribe(this, &TutorialPerks::OnPerkAction);
    GameLevel::Unsubscribe<GameMessages::ReturnToMenuIntention>(this, &TutorialPerks::OnReturnToMenu);
    if (PlayerPerksDataSystem* board = playerPerksDataSystem) {
        board->OnTileUnlocked.RemoveAll(this);
        for (const auto& field : board->Fields()) {
            field->LockListMerging = false;
            field->DisableDragFromFieldToList = false;
            for (Tile& tile : field->Map().Tiles()) tile.IsLockedTutorial = false;
        }
    }
    if (PlayerPerksScreen* screen = perksScreen) {
        screen->OnShowed.RemoveAll(this);
        screen->OnHiden.RemoveAll(this);
        screen->lockedPerks.clear();
        screen->lockPages = false;
        for (const Ref<Button>& button : screen->unlockButtons)
            if (button) button->SetInteractable(true);
        if (ScrollView* list = screen->listViewport) list->horizontal = listScrolled;
    }
    // Has to come before step becomes Done below, or the test would fail and the mask would stay.
    if (step >= Step::Open && step <= Step::Close) GameLevel::Publish(GameMessages::UnmaskRequest{});
    PointAt(nullptr, nullptr);
    if (handRoot) handRoot->Hide(-1, -1);
    SetMenuInteractable(true);
    for (AlphaGroup* group : {perksScreenTabGroup.Get(), backButtonGroup.Get(), bottomMenuGroup.Get()})
        if (group) group->interactable = true;
    // Comes after the groups are usable again, so that the next lesson to claim the menu does not
    // find it still locked by this one.
    MenuLesson::Release(*this);
    step = Step::Done;
    SetEnabled(false);
}

// Covers a lesson destroyed halfway, which never reaches End; its claim on the menu must not
// outlive it.
void TutorialPerks::OnDestroy() { MenuLesson::Release(*this); }

// Replaces the held cards instead of adding to them, so callers pass the full set, and an empty
// one frees them all.
void TutorialPerks::HoldStill(std::vector<Item> perks) {
    if (perksScreen) perksScreen->lockedPerks = std::move(perks);
}

// A null target hides the hand, and a null text leaves the caption as it was. The caption's place
// depends on step, so a caller that changes the step does so before calling. Besides following the
// target, the hand is put on it at once.
void TutorialPerks::PointAt(GameObject* target, const char* text) {
    if (caption && text) caption->text = text;
    if (UiRect* band = captionBand) {
        const Rect& place = step == Step::Open ? captionOnMenu : captionOnBoard;
        band->SetOffsets(place.min, place.max);
    }
    TutorialHand* pointer = hand;
    if (!pointer) return;
    pointer->object->SetActive(target != nullptr);
    pointer->followTarget = target;
    if (target) pointer->object->SetPosition(target->Position());
}

// The lesson works on the first page alone, the one that PickCards makes current. Null when there
// are no pages.
PerksField* TutorialPerks::Page() const {
    PlayerPerksDataSystem* board = playerPerksDataSystem;
    return board && !board->Fields().empty() ? &board->GetField(0) : nullptr;
}

// Without a page a tile counts as unlocked; an index outside the page throws.
bool TutorialPerks::TileLocked(int tile) const {
    PerksField* page = Page();
    return page && page->Map().Tiles().at(static_cast<size_t>(tile)).isLocked;
}

// The reservation is a mark apart from isLocked, so setting or clearing it does not change which
// tiles the player has opened.
void TutorialPerks::SetReserved(const std::vector<int>& tiles, bool reserved) {
    if (PerksField* page = Page())
        for (const int tile : tiles) page->Map().Tiles().at(static_cast<size_t>(tile)).IsLockedTutorial = reserved;
}

// Drag demonstrations: the hand rests on the source, glides to the target, rests, and starts again. It
// reads both ends anew each frame, since the screen builds its cards and pieces again after each drop.
void TutorialPerks::ShowDrag(GameObject* demoHand, Item source, Item targetPiece, int targetTile, float duration) {
    // Puts away the hand of the previous demonstration, which can be a different object from the
    // new one.
    StopDrag();
    // Assigning a whole new value also sets the clock and the remembered views back to their
    // defaults.
    drag = {.hand = demoHand,
            .source = std::move(source),
            .targetPiece = std::move(targetPiece),
            .targetTile = targetTile,
            .duration = duration};
    if (demoHand) demoHand->SetActive(true);
    // Placed at once, so the hand does not first appear where the last demonstration left it.
    MoveDragHand();
}

void TutorialPerks::StopDrag() {
    if (GameObject* demoHand = drag.hand) demoHand->SetActive(false);
    drag = {};
}

// One cycle is delay, glide and pause. With 0.5, 1 and 0.5 seconds it lasts 2: at clock 0.75, t is
// 0.25 and the eased share of the way about 0.16; at 1.0 both are 0.5; from 1.5 on the clamp keeps
// the hand on the target. The floor of 0.01 avoids a division by zero.
void TutorialPerks::MoveDragHand() {
    GameObject* demoHand = drag.hand;
    if (!demoHand || !drag.source) return;
    // Unscaled time keeps the hand moving while the game's own time is slowed or stopped.
    drag.clock += Time::UnscaledDelta();
    const float cycle = dragDelay + drag.duration + dragRepeatPause;
    // Subtracting the cycle instead of setting zero keeps the overshoot, so the rhythm does not
    // drift.
    if (drag.clock >= cycle) drag.clock -= cycle;
    const Vec3 from = PerkPosition(drag.source, drag.sourceView);
    const Vec3 to = drag.targetPiece ? PerkPosition(drag.targetPiece, drag.targetView) : TilePosition(drag.targetTile);
    const float t = std::clamp((drag.clock - dragDelay) / std::max(drag.duration, 0.01f), 0.0f, 1.0f);
    demoHand->SetPosition(from + (to - from) * (t * t * (3 - 2 * t)));
}

// Remembers the handle it found, to avoid searching the scenes each frame, and searches again once
// that handle is gone, shows another perk or is inactive. If none is found, the hand's own
// position is returned, so this end does not pull it elsewhere.
Vec3 TutorialPerks::PerkPosition(const Item& perk, Ref<PerkDragHandle>& view) const {
    if (!view || view->perk != perk || !view->object->IsActiveInHierarchy()) {
        view = nullptr;
        for (PerkDragHandle* each : Scenes::FindAll<PerkDragHandle>())
            if (each->perk == perk) {
                view = each;
                break;
            }
    }
    if (view) return view->object->Position();
    return drag.hand ? drag.hand->Position() : Vec3(0);
}

// A tile outside the screen's list, the -1 of a piece target included, gives the origin, as does
// one without a rect.
Vec3 TutorialPerks::TilePosition(int tile) const {
    if (!perksScreen || tile < 0 || static_cast<size_t>(tile) >= perksScreen->tiles.size()) return Vec3(0);
    const Ref<UiRect>& rect = perksScreen->tiles[static_cast<size_t>(tile)];
    return rect ? rect->object->Position() : Vec3(0);
}
