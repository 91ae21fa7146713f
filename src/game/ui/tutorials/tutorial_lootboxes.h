// After the first lootbox has dropped, the next visit to the menu walks the player through the
// lootbox slots: the lootboxes tab, the slot, the start button, a few seconds' wait, and the slot again
// to open it. Every other touch is blocked meanwhile, without darkening the screen. It runs once: the
// profile remembers that it started.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Image;
class LootboxDataService;
class LootboxInSlotPopup;
class LootboxSlot;
class MainTab;
class MainTabsControlService;
class ScreenBase;
class TutorialHand;
struct LootboxData;

class TutorialLootboxes : public Component {
public:
    enum class Step { Pending, Armed, Tab, Slot, StartButton, Waiting, Open, Done };

    static bool IsTutorialFinished();
    static void SetTutorialFinished(bool finished);

    Step CurrentStep() const { return step; }
    LootboxSlot* Slot() const { return slot; }

    Ref<ScreenBase> tutorialRoot;
    Ref<TutorialHand> handTransform;  // follows what it points at
    Ref<MainTab> lootboxesTab;
    Ref<MainTabsControlService> mainTabsControlService;
    int tutorialLootboxOpenTime = 5;  // seconds
    Ref<LootboxDataService> lootboxDataService;
    std::vector<Ref<LootboxSlot>> slots;
    Ref<LootboxInSlotPopup> lootboxInSlotPopup;
    // Popups that may come over the menu on the same visit: the lesson steps aside while one is up.
    std::vector<Ref<ScreenBase>> interruptions;

private:
    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    void OnReturnToMenu();
    void OnTabClicked();
    void OnPopupShown();
    void OnPopupHidden();
    void OnCanBeOpened();
    void OnSlotClicked(LootboxSlot* clicked);
    void PointAtSlot();
    void ShowStep();
    bool AnInterruptionIsUp() const;
    void PointAt(GameObject* target);
    void Highlight(Image* image);
    void End();
    void Forget();

    Step step = Step::Pending;
    bool interrupted = false;
    Ref<LootboxSlot> slot;
    std::shared_ptr<LootboxData> lootbox;
};
