// Two merge hints, each shown once: on the second level a hand swipes between two board items that
// make something together (a recipe, or two equal items that level up), and on the fourth between the
// first item placed and the next one of another kind. Each remembers in the profile that it has run.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/fight_messages.h"
#include "game/core/messages/level_messages.h"

class ItemObject;
class TutorialHand;

// What both hints share: the hand, the object that shows it, and the two board items it swipes between.
class MergeHint : public Component {
public:
    bool IsHintShown() const { return mergeRoot && mergeRoot->IsActive(); }
    GameObject* HandStart() const { return handStartPos; }
    GameObject* HandEnd() const { return handEndPos; }

    Ref<TutorialHand> tutorialAnimator;
    Ref<GameObject> mergeRoot;

protected:
    bool listening = false;
    Ref<GameObject> handStartPos;
    Ref<GameObject> handEndPos;
};

class TutorialMergeSecond : public MergeHint {
public:
    static bool IsTutorialFinished();
    static void SetTutorialFinished(bool finished);

    int tutorialLevel = 1;

private:
    void Start() override;
    // After the hand has taken this frame's step.
    void LateUpdate() override;

    void OnLevelStarted(const GameMessages::LevelStartedNotification& message);
    void OnLevelFinished(const GameMessages::LevelProcessingFinished& message);
    void OnItemPlaced(const GameMessages::ItemPlaced& message);
    void OnPlayerMovement(const SetPlayerMovement& message);
    void OnFightingStateChange(const GameMessages::FightingStateChange& change);
    void PointAtAPair();
    void Hide();
};

class TutorialMergeDifferent : public MergeHint {
public:
    static bool IsTutorialFinished();
    static void SetTutorialFinished(bool finished);

    int tutorialLevel = 3;

private:
    void Start() override;
    // After the hand has taken this frame's step.
    void LateUpdate() override;

    void OnLevelStarted(const GameMessages::LevelStartedNotification& message);
    void OnItemPlaced(const GameMessages::ItemPlaced& message);
    void OnPlayerMovement(const SetPlayerMovement& message);
    void OnMerged(const GameMessages::Merged& message);

    const ItemObject* firstItem = nullptr;  // what the first placed item was
};
