// The automatic player of development builds. Four times a second it merges what makes the strongest
// weapon, hands the best weapon to an unarmed hero, and presses whichever button wants it most.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/level_messages.h"

class FieldTile;
class IBotButton;
class ItemCraft;
class ItemObject;
class MergeField;
class ReceiptObject;

class AutoPlayBot : public Component {
public:
    // One value for the whole run, set from the debug console.
    struct Settings {
        bool useUnscaledTimeForReaction = false;
        float reactionTime = 0.25f;        // seconds between steps
        float waitAfterEveryStage = 2.0f;  // more, after a stage is over
        bool enableLogs = false;
    };
    static Settings& Options();

    // Development builds only; the switch itself is BotSwitch.
    static bool IsBotEnabled();

    // One step's parts, in the order a step runs them.
    void TryMergeItems();
    bool TryMergeSame();
    void TryEquip();
    void TryClickButton();

    // The buttons a step would choose from, in hierarchy order, and the one it would press.
    static std::vector<IBotButton*> CollectButtons();
    static IBotButton* ChooseButton(const std::vector<IBotButton*>& buttons);

    // How a recipe's result ranks: its weapon's damage; what has no weapon comes last.
    static float ResultStrength(const ItemObject& result);

    // Buttons the bot may press, by the name of their object, and how much it wants each. Those of
    // screens made during play are taken on as they appear.
    struct KnownButton {
        std::string name;
        float priority = 0;
        bool onlyIfAffordable = false;  // an upgrade's: pressed only when it can be paid for
    };
    std::vector<KnownButton> knownButtons;
    void AdoptKnownButtons() const;

    float internalTimer = 0;

private:
    void Inject(const Container& container) override;
    void Start() override;
    void Update() override;

    void OnStageCompleted(GameMessages::LevelStageCompletedNotification notification);
    void OnReturnToMenu(GameMessages::ReturnToMenuIntention intention);

    // Tiles the bot may use: the player's own items, not an offer's previews.
    std::vector<FieldTile*> PlayerTiles(bool equipableOnly) const;
    void MergeInto(FieldTile& a, FieldTile& b, const ItemObject& result, const ItemObject& levelsFrom, bool levelUp);

    Ref<MergeField> mergeField;
};
