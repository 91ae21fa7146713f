// The first two levels' prompts: a hand that shows how to merge the first two items and hand the
// weapon to the hero, a prompt to attack, after the first level a pointer to the first upgrade, and
// then a prompt to start the second level. Nothing is saved: they come back whenever their level does.
#pragma once

#include "engine/scene/component.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/fight_messages.h"
#include "game/core/messages/level_messages.h"

class Button;
class CharacterCharacteristicButton;
class ScreenBase;
class TutorialHand;

class TutorialBegin : public Component {
public:
    void RunTutorialMerging();
    void EndTutorialMerging();
    void RunTutorialFight();
    void EndTutorialFight();
    void RunFirstUpgradeTutorial();
    void OnFirstUpgraded();
    void RunContinueTutorial();
    void EndContinueTutorial();

    bool IsMergingShown() const { return tutorialMergingEnabled; }
    bool IsFightShown() const { return tutorialFightEnabled; }
    bool IsContinueShown() const { return tutorialContinue; }

    Ref<TutorialHand> tutorialAnimator;  // of the merge hint
    Ref<GameObject> firstMergeHand;
    Ref<GameObject> firstMergeRoot;
    Ref<GameObject> equipHintTarget;  // where on the hero a weapon is dropped
    Ref<ScreenBase> firstAttackTurorial;
    Ref<ScreenBase> firstUpgradeTurorial;
    Ref<GameObject> firstUpgradeHand;
    Ref<Button> firstUpgradeButton;
    // Its upgrade. The prompt waits until the button offers it, for money or for a video.
    Ref<CharacterCharacteristicButton> firstUpgrade;
    Ref<ScreenBase> firstContinueTurorial;

private:
    void Start() override;
    void Update() override;

    void OnLevelStarted(const GameMessages::LevelStartedNotification& message);
    void OnItemPlaced(const GameMessages::ItemPlaced& message);
    void OnMerged(const GameMessages::Merged& message);
    void OnEquip(const GameMessages::PlayerEquipItemNotification& message);
    void OnPlayerMovement(const SetPlayerMovement& message);
    void OnFightingStateChange(const GameMessages::FightingStateChange& change);
    void OnAttack();
    void OnReturnToMenu();
    void TryFirstUpgradeTutorial();

    bool tutorialMergingEnabled = false;
    bool tutorialFightEnabled = false;
    bool tutorialContinue = false;
    bool waitMerge = true;
    bool upgradeListened = false;
    bool upgradePending = false;  // back from the first level, until the prompt can show
    Ref<GameObject> handStartPos;
    Ref<GameObject> handEndPos;
    int currentLevel = 0;
    int attacksCount = 0;
};
