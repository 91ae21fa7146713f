// The first time two equal perk cards wait in the inventory, the menu walks the player through the perks
// board: open the tab, unlock the tiles the two cards need with keys it hands out, drag each card onto
// its tiles, merge the two pieces, close the board. Every other control is held still meanwhile, and a
// hand shows each drag. It runs once: the profile remembers that it started. Nothing it locks is saved,
// so a run cut short leaves the board as the player's own.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class AlphaGroup;
class BottomMenuTab;
class Button;
class Image;
class InventoryItem;
class InventoryItemArchetype;
class Label;
class PerkDragHandle;
class PerksField;
class PlayerPerksDataSystem;
class PlayerPerksScreen;
class ScreenBase;
class TutorialHand;
class UiRect;

namespace GameMessages {
struct PerkAction;
}

class TutorialPerks : public Component {
public:
    using Item = std::shared_ptr<InventoryItem>;
    enum class Step { Waiting, Open, Unlock, PlaceFirst, PlaceSecond, MergeFromList, Merge, Close, Done };

    static bool IsTutorialFinished();
    static void SetTutorialFinished(bool finished);

    Step CurrentStep() const { return step; }
    const Item& FirstCard() const { return card1; }
    const Item& SecondCard() const { return card2; }
    bool MergesFromList() const { return mergeFromList; }
    // The distinct tiles of the first page that each card will take, main tile first.
    const std::vector<int>& FirstTiles() const { return tiles1; }
    const std::vector<int>& SecondTiles() const { return tiles2; }

    // The caption's band runs along the top of the perks screen, which shows no money there, and over the
    // road under the level's panel while the hand points at the menu's tab, clear of the money bar. Layout
    // units: the band's corners from the middle of the screen's top edge.
    Ref<UiRect> captionBand;
    Rect captionOnMenu{}, captionOnBoard{};
    Ref<ScreenBase> handRoot;                          // the layer of the three hands and the caption
    Ref<Label> caption;                                // says what to do now
    Ref<TutorialHand> hand;                            // points at what to tap
    Ref<GameObject> handDrag;                          // shows a card's way from the list onto the board
    Ref<GameObject> handDragFast;                      // shows the merge on the board
    Ref<PlayerPerksDataSystem> playerPerksDataSystem;  // injected
    Ref<PlayerPerksScreen> perksScreen;
    Ref<BottomMenuTab> perksMenuTab;
    Ref<Button> perksScreenCloseButton;
    const InventoryItemArchetype* keyItem = nullptr;
    const InventoryItemArchetype* perksArchetype = nullptr;
    // What the lesson holds still while it runs.
    Ref<AlphaGroup> startGameButton;
    std::vector<Ref<AlphaGroup>> tabsGroups;
    Ref<AlphaGroup> perksScreenTabGroup;
    Ref<AlphaGroup> backButtonGroup;
    Ref<AlphaGroup> bottomMenuGroup;
    // Popups that may come over the menu on the same visit: the lesson steps aside while one is up.
    std::vector<Ref<ScreenBase>> interruptions;

    float dragDelay = 1.5f;         // real seconds before a demonstrated drag moves
    float dragDuration = 2;         // of the move from the list
    float fastDragDuration = 1;     // of the move on the board
    float dragRepeatPause = 0.25f;  // after each move

    // Whether this visit to the menu could teach the lesson: the tab is open, and the inventory holds two
    // equal cards that can still merge, the first of which has room on the first page.
    bool CanStart() const;

private:
    void Inject(const Container& container) override;
    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    void OnReturnToMenu();
    void StartTutorial();
    void ShowOpenStep();
    bool AnInterruptionIsUp() const;
    void OnShowed();
    void OnHidden();
    void NextTileUnlock();
    void StartPlacement();
    void OnPerkAction(const GameMessages::PerkAction& action);
    void ToClose();
    void End();

    bool PickCards();
    void HoldStill(std::vector<Item> perks);
    void SetMenuInteractable(bool interactable);
    void PointAt(GameObject* target, const char* text);
    void ShowDrag(GameObject* demoHand, Item source, Item targetPiece, int targetTile, float duration);
    void StopDrag();
    void MoveDragHand();
    // Where the card or piece of that perk is on screen; `view` remembers it until the screen rebuilds.
    Vec3 PerkPosition(const Item& perk, Ref<PerkDragHandle>& view) const;
    Vec3 TilePosition(int tile) const;
    bool TileLocked(int tile) const;
    void SetReserved(const std::vector<int>& tiles, bool reserved);
    PerksField* Page() const;

    Step step = Step::Waiting;
    bool checkPending = false;
    bool interrupted = false;
    bool unlockPending = false;
    bool placementPending = false;
    Item card1, card2;
    std::vector<int> tiles1, tiles2;
    bool mergeFromList = false;
    size_t nextTile = 0;
    bool listScrolled = true;

    // The drag being shown: from a card or piece to a tile or to another piece, over and over.
    struct DragDemo {
        Ref<GameObject> hand;
        Item source;
        Item targetPiece;
        Ref<PerkDragHandle> sourceView, targetView;
        int targetTile = -1;
        float duration = 0;
        float clock = 0;
    };
    DragDemo drag;
};
