// The automatic player of development builds. Four times a second it merges what makes the strongest
// weapon, hands the best weapon to an unarmed hero, and presses whichever button wants it most. Back
// in the menu it first spends skill cards on the skills tab, then keys and perk cards on the perks board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/messages/board_messages.h"
#include "game/core/messages/level_messages.h"

class BottomMenuTab;
class Button;
class FieldTile;
class IBotButton;
class Inventory;
class InventoryItem;
class InventoryItemArchetype;
class ItemCraft;
class ItemObject;
class MergeField;
class PlayerPerksDataSystem;
class PlayerPerksScreen;
class PlayerSkillService;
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

    // The menu's scenarios, and what they press.
    Ref<BottomMenuTab> skillsTab;
    Ref<Button> closeSkillsTabButton;
    std::vector<Ref<Button>> skillsButtons;  // one for each skill card, in card order
    Ref<BottomMenuTab> perksTab;
    Ref<PlayerPerksScreen> perksScreen;
    const InventoryItemArchetype* keyArchetype = nullptr;

    bool CanUpgradeSkill() const;
    bool CanRebuildPerks() const;
    // Starts the skills scenario or, with no skill to upgrade, the perks scenario.
    void CheckForAvailableScenarios();
    bool perksCardsWasAdded = false;
    bool perksScenarioFinished = false;

private:
    void Inject(const Container& container) override;
    void Start() override;
    void Update() override;

    void OnStageCompleted(GameMessages::LevelStageCompletedNotification notification);
    void OnReturnToMenu(GameMessages::ReturnToMenuIntention intention);
    void OnPerksCardsAdded(GameMessages::PerksCardsAdded added);

    Routine UpgradeSkillsScenario();
    Routine SetupPerksScenario();
    Routine AfterScenario();
    int SkillLevels() const;
    bool UnlockOneTile();
    void PlaceCard(const std::shared_ptr<InventoryItem>& card);

    // Tiles the bot may use: the player's own items, not an offer's previews.
    std::vector<FieldTile*> PlayerTiles(bool equipableOnly) const;
    void MergeInto(FieldTile& a, FieldTile& b, const ItemObject& result, const ItemObject& levelsFrom, bool levelUp);

    Ref<MergeField> mergeField;
    Ref<PlayerSkillService> playerSkillsService;
    Ref<Inventory> inventory;
    Ref<PlayerPerksDataSystem> perksBoard;
    RoutineHandle runningScenario;
    // A skills scenario that upgraded nothing is not tried again until the next visit to the menu.
    bool skillsScenarioStalled = false;
};
