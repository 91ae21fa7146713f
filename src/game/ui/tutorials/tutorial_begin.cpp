#include "game/ui/tutorials/tutorial_begin.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/bot_switch.h"
#include "game/core/game_level.h"
#include "game/core/messages/presentation_messages.h"
#include "game/core/screens/screen_base.h"
#include "game/items/board/merge_field.h"
#include "game/items/crafting/item_craft.h"
#include "game/levels/data/level_data.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/levels/upgrades/character_characteristic_button.h"
#include "game/ui/tutorials/menu_lesson.h"
#include "game/ui/tutorials/tutorial_hand.h"

namespace {

constexpr int kAttacksToLearn = 3;
enum HandState { kIdle = 0, kSwipe = 1, kMerged = 2 };

}  // namespace

void TutorialBegin::Start() {
    EndTutorialMerging();
    GameLevel::Subscribe(this, &TutorialBegin::OnLevelStarted);
    GameLevel::Subscribe(this, &TutorialBegin::OnMerged);
    GameLevel::Subscribe(this, &TutorialBegin::OnItemPlaced);
    GameLevel::Subscribe(this, &TutorialBegin::OnEquip);
    GameLevel::Subscribe(this, &TutorialBegin::OnPlayerMovement);
    GameLevel::Subscribe(this, &TutorialBegin::OnFightingStateChange);
    GameLevel::Subscribe<PlayerInputAttack>(this, [this] { OnAttack(); });
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, [this] { OnReturnToMenu(); });
    // A game started past the first level is there until a level starts: a way back to the menu meanwhile
    // is no way back from the first level.
    currentLevel = GameplayControlService::CurrentLevelIndex();
    // A player who won the first level and left comes back to the prompt to play the second.
    if (currentLevel == 1 && !BotSwitch::IsOn()) RunContinueTutorial();
}

void TutorialBegin::RunTutorialMerging() {
    tutorialMergingEnabled = true;
    // The level, lost and played again, lays out two fresh elements: the hint shows their merge again,
    // not a drag of one of them to the hero, who would not take it.
    waitMerge = true;
    handStartPos = nullptr;
    handEndPos = nullptr;
    if (tutorialAnimator) tutorialAnimator->SetState(kIdle);
    if (firstMergeRoot) firstMergeRoot->SetActive(true);
    // The level may have laid out its first items before the hint began: those count as placed.
    if (const MergeField* board = MergeField::Instance())
        for (const FieldTile* tile : board->AllTiles())
            if (ItemCraft* item = tile->PlacedItem(); item && tile->CurrentItemType == FieldTile::ItemType::Default)
                OnItemPlaced({.tile = tile->object, .item = item->object});
}

void TutorialBegin::EndTutorialMerging() {
    tutorialMergingEnabled = false;
    if (firstMergeRoot) firstMergeRoot->SetActive(false);
}

void TutorialBegin::RunTutorialFight() {
    if (firstAttackTurorial) firstAttackTurorial->Show(-1, -1);
    tutorialFightEnabled = true;
}

void TutorialBegin::EndTutorialFight() {
    if (firstAttackTurorial) firstAttackTurorial->Hide(-1, -1);
    tutorialFightEnabled = false;
}

void TutorialBegin::RunContinueTutorial() {
    if (firstContinueTurorial) firstContinueTurorial->Show(-1, -1);
    tutorialContinue = true;
}

void TutorialBegin::EndContinueTutorial() {
    tutorialContinue = false;
    if (firstContinueTurorial) firstContinueTurorial->Hide(-1, -1);
}

void TutorialBegin::RunFirstUpgradeTutorial() {
    if (firstUpgradeTurorial) firstUpgradeTurorial->Show(-1, -1);
    Button* button = firstUpgradeButton;
    if (!button) return;
    if (firstUpgradeHand) firstUpgradeHand->SetPosition(button->object->Position());
    Image* face = button->image;
    GameLevel::Publish(GameMessages::UnmaskRequest{
        .enableFade = true,
        .fitTarget = face ? &UiRect::Of(*face->object) : &UiRect::Of(*button->object),
        .image = face,
    });
    // A loss and a second return to the menu must not add a second listener.
    if (!upgradeListened) button->OnClicked.Add(this, [this] { OnFirstUpgraded(); });
    upgradeListened = true;
}

void TutorialBegin::OnFirstUpgraded() {
    if (Button* button = firstUpgradeButton) button->OnClicked.RemoveAll(this);
    upgradeListened = false;
    MenuLesson::Release(*this);
    GameLevel::Publish(GameMessages::UnmaskRequest{});
    if (firstUpgradeTurorial) firstUpgradeTurorial->Hide(-1, -1);
    RunContinueTutorial();
}

void TutorialBegin::OnLevelStarted(const GameMessages::LevelStartedNotification& message) {
    const int index = message.Data ? message.Data->LevelIndex : 0;
    upgradePending = false;
    if (index == 0 && !BotSwitch::IsOn()) RunTutorialMerging();
    // The prompt points at the start button: pressed, it has done its work, also when the first level is
    // played again after a loss.
    if (tutorialContinue) EndContinueTutorial();
    currentLevel = index;
}

void TutorialBegin::OnItemPlaced(const GameMessages::ItemPlaced& message) {
    if (!tutorialMergingEnabled) return;
    if (!waitMerge) {
        handStartPos = message.item;
        handEndPos = equipHintTarget;
    } else if (!handStartPos) {
        handStartPos = message.item;
    } else if (!handEndPos) {
        handEndPos = message.item;
    }
}

void TutorialBegin::OnPlayerMovement(const SetPlayerMovement& message) {
    if (tutorialMergingEnabled && !message.isMoving && tutorialAnimator) tutorialAnimator->SetState(kSwipe);
}

void TutorialBegin::OnMerged(const GameMessages::Merged&) {
    waitMerge = false;
    if (tutorialAnimator) tutorialAnimator->SetState(kMerged);
}

void TutorialBegin::Update() {
    if (upgradePending) TryFirstUpgradeTutorial();
    if (!tutorialMergingEnabled || !tutorialAnimator) return;
    // A merge destroys both items: an end that is gone is no end.
    GameObject* start = handStartPos;
    GameObject* end = handEndPos;
    if (start && end) tutorialAnimator->Swipe(start->Position(), end->Position());
}

void TutorialBegin::OnEquip(const GameMessages::PlayerEquipItemNotification&) {
    if (tutorialMergingEnabled) EndTutorialMerging();
}

void TutorialBegin::OnFightingStateChange(const GameMessages::FightingStateChange& change) {
    if (!change.IsFighting && tutorialFightEnabled) EndTutorialFight();
    else if (change.IsFighting && !tutorialFightEnabled && currentLevel == 0 && attacksCount == 0 && !BotSwitch::IsOn())
        RunTutorialFight();
}

void TutorialBegin::OnAttack() {
    if (!tutorialFightEnabled) return;
    if (++attacksCount >= kAttacksToLearn) EndTutorialFight();
}

void TutorialBegin::OnReturnToMenu() {
    // A level left before its first weapon takes its hint along.
    EndTutorialMerging();
    if (currentLevel != 0 || BotSwitch::IsOn()) return;
    upgradePending = true;
    TryFirstUpgradeTutorial();
}

// Whatever the upgrade costs: without the money the button offers it for a video, a moment after the menu
// opens, and the prompt waits for that, so that its click always does what the button shows. With no
// video to be had it never shuts the player in. The menu's other lessons come first.
void TutorialBegin::TryFirstUpgradeTutorial() {
    const CharacterCharacteristicButton* upgrade = firstUpgrade;
    if (upgrade && !upgrade->CanBuy() && !upgrade->OffersVideo()) return;
    if (!MenuLesson::Claim(*this)) return;
    upgradePending = false;
    RunFirstUpgradeTutorial();
}
