#include "game/ui/tutorials/tutorial_lootboxes.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_level.h"
#include "game/core/messages/economy_messages.h"
#include "game/core/messages/level_messages.h"
#include "game/core/messages/presentation_messages.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/screen_base.h"
#include "game/rewards/lootboxes/lootbox_data.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "game/rewards/lootboxes/lootbox_popups.h"
#include "game/rewards/lootboxes/lootbox_slot.h"
#include "game/ui/menu/main_tabs.h"
#include "game/ui/menu/tab_badges.h"
#include "game/ui/tutorials/menu_lesson.h"
#include "game/ui/tutorials/tutorial_hand.h"

bool TutorialLootboxes::IsTutorialFinished() { return Profile::LootboxTutorialFinished.Get(); }
void TutorialLootboxes::SetTutorialFinished(bool finished) { Profile::LootboxTutorialFinished.Set(finished); }

void TutorialLootboxes::Wake() {
    if (tutorialRoot) tutorialRoot->Hide(-1, -1);
    if (IsTutorialFinished()) {
        step = Step::Done;
        SetEnabled(false);
        return;
    }
    GameLevel::Subscribe<GameMessages::LootboxAdded>(this, [this] {
        if (step != Step::Pending) return;
        step = Step::Armed;
        GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, [this] { OnReturnToMenu(); });
    });
    // The lesson lives in the menu. Nothing a finger can reach leaves it halfway, but the bot's start button
    // does: the lesson is over then, rather than pointing at the menu from inside a fight.
    GameLevel::Subscribe<GameMessages::LevelStartedNotification>(this, [this] {
        if (step >= Step::Tab && step != Step::Done) End();
    });
    // The menu must not open a tab by itself while the lesson waits.
    if (mainTabsControlService) mainTabsControlService->AutoControl = false;
}

void TutorialLootboxes::OnReturnToMenu() {
    if (step != Step::Armed) return;
    // Another lesson has the menu: this one waits for the next visit.
    if (!MenuLesson::Claim(*this)) return;
    SetTutorialFinished(true);
    step = Step::Tab;
    if (MainTab* tab = lootboxesTab) tab->OnClicked.Add(this, [this](MainTab*) { OnTabClicked(); });
    ShowStep();
}

// What each step shows: the hand on the one control to press, and the hole that lets the finger through.
void TutorialLootboxes::ShowStep() {
    interrupted = false;
    if (tutorialRoot) tutorialRoot->Show(-1, -1);
    Image* hole = nullptr;
    GameObject* target = nullptr;
    if (step == Step::Tab) {
        if (MainTab* tab = lootboxesTab) {
            hole = tab->buttonImage;
            target = tab->object;
        }
    } else if (step == Step::StartButton) {
        if (Button* start = lootboxInSlotPopup ? lootboxInSlotPopup->startOpenButton.Get() : nullptr) {
            hole = start->image;
            target = start->object;
        }
    } else if (slot) {
        hole = slot->button ? slot->button->image.Get() : nullptr;
        target = slot->object;
    }
    Highlight(hole);
    // While the timer runs there is nothing to press.
    const bool pointing = step != Step::Waiting;
    if (handTransform) handTransform->object->SetActive(pointing);
    PointAt(pointing ? target : nullptr);
}

bool TutorialLootboxes::AnInterruptionIsUp() const {
    return std::ranges::any_of(interruptions, [](const Ref<ScreenBase>& screen) {
        // Some popups show themselves without the flag; none is up while switched off.
        return screen && screen->object->IsActive();
    });
}

void TutorialLootboxes::OnTabClicked() {
    if (step != Step::Tab) return;
    if (MainTab* tab = lootboxesTab) tab->OnClicked.RemoveAll(this);
    // A lootbox whose timer runs, or that is ready, has nothing to teach; nor has any while another
    // lootbox's timer runs, since only one may.
    for (LootboxSlot* candidate : slots) {
        const std::shared_ptr<LootboxData>& held = candidate ? candidate->CurrentLootbox() : nullptr;
        if (held && !held->isStartedOpening && !held->CanBeOpened()) {
            slot = candidate;
            lootbox = held;
            break;
        }
    }
    if (!lootbox || !lootboxDataService || !lootboxDataService->CanStartOpening()) return End();
    lootbox->OnCanBeOpened.Add(this, [this] { OnCanBeOpened(); });
    lootbox->overrideOpenTime = tutorialLootboxOpenTime;
    PointAtSlot();
}

void TutorialLootboxes::PointAtSlot() {
    step = Step::Slot;
    ShowStep();
}

void TutorialLootboxes::OnPopupShown() {
    step = Step::StartButton;
    ShowStep();
}

void TutorialLootboxes::OnPopupHidden() {
    // Shut without starting the timer: back to the slot.
    if (!lootbox->isStartedOpening) return PointAtSlot();
    step = Step::Waiting;
    slot->BlockInput = true;
    ShowStep();
}

void TutorialLootboxes::OnCanBeOpened() {
    if (lootbox) lootbox->OnCanBeOpened.RemoveAll(this);
    if (step != Step::Waiting) return;
    step = Step::Open;
    slot->BlockInput = false;
    if (!interrupted) ShowStep();
    for (LootboxSlot* each : slots)
        if (Button* button = each ? each->button.Get() : nullptr)
            button->OnClicked.Add(this, [this, each] { OnSlotClicked(each); });
}

void TutorialLootboxes::OnSlotClicked(LootboxSlot* clicked) {
    if (step != Step::Open || !clicked || clicked != slot.Get() || clicked->BlockInput) return;
    End();
}

void TutorialLootboxes::Update() {
    if (step < Step::Tab || step == Step::Done) return;
    // A popup over the menu gets the finger; the lesson comes back when it is gone.
    if (AnInterruptionIsUp() != interrupted) {
        if (interrupted) return ShowStep();
        interrupted = true;
        GameLevel::Publish(GameMessages::UnmaskRequest{});
        if (tutorialRoot) tutorialRoot->Hide(-1, -1);
        if (handTransform) handTransform->object->SetActive(false);
        return;
    }
    if (step == Step::Tab) return;
    // The lootbox left its slot some other way: there is nothing left to point at.
    if (!slot || slot->CurrentLootbox() != lootbox) return End();
    const LootboxInSlotPopup* popup = lootboxInSlotPopup;
    const bool shown = popup && popup->IsShowed && popup->CurrentLootbox() == lootbox;
    if (step == Step::Slot && shown) OnPopupShown();
    else if (step == Step::StartButton && !shown) OnPopupHidden();
}

void TutorialLootboxes::PointAt(GameObject* target) {
    TutorialHand* hand = handTransform;
    if (!hand) return;
    hand->followTarget = target;
    // At once: a finger that follows the hand must not find it where it was.
    if (target) hand->object->SetPosition(target->Position());
}

void TutorialLootboxes::Highlight(Image* image) {
    GameLevel::Publish(GameMessages::UnmaskRequest{
        .enableFade = true,
        .fitTarget = image ? &UiRect::Of(*image->object) : nullptr,
        .image = image,
        .disableVisualBlackOverlay = true,
    });
}

void TutorialLootboxes::End() {
    GameLevel::Publish(GameMessages::UnmaskRequest{});
    if (handTransform) handTransform->object->SetActive(false);
    PointAt(nullptr);
    if (tutorialRoot) tutorialRoot->Hide(-1, -1);
    if (slot) slot->BlockInput = false;
    Forget();
    step = Step::Done;
    MenuLesson::Release(*this);
    // The menu picks its tab by itself again, as in every later run of the game: left on the lootboxes, it
    // would hide the upgrades after every level for the rest of this run.
    if (mainTabsControlService) mainTabsControlService->AutoControl = true;
}

void TutorialLootboxes::Forget() {
    if (MainTab* tab = lootboxesTab) tab->OnClicked.RemoveAll(this);
    for (LootboxSlot* each : slots)
        if (Button* button = each ? each->button.Get() : nullptr) button->OnClicked.RemoveAll(this);
    if (lootbox) lootbox->OnCanBeOpened.RemoveAll(this);
    lootbox = nullptr;
}

void TutorialLootboxes::OnDestroy() {
    Forget();
    MenuLesson::Release(*this);
}
