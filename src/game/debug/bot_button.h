// A screen button that the auto-play bot may press, and the checks that keep it from pressing in vain.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/bot_switch.h"

class Button;
class CharacterCharacteristicButton;

// A veto from a plain test, such as whether the upgrade can be paid for.
class BotInteractionCheck : public Component, public IBotInteractionProvider {
public:
    bool IsInteractable() const override { return !check || check(); }

    std::function<bool()> check;
};

// An upgrade's button is worth pressing only when the upgrade can be paid for.
class CharacteristicsButtonsInteractionChecker : public Component, public IBotInteractionProvider {
public:
    bool IsInteractable() const override;

    Ref<CharacterCharacteristicButton> Target;
};

class BotButton : public Component, public IBotButton {
public:
    // The lowest float: what a vetoed or switched-off button offers.
    static constexpr float kVetoed = -3.4028235e38f;

    float AutoPlayPriority() const override;
    void Click() override;

    float DefaultPriority = 0;
    bool RandomizePriority = false;
    Vec2 RandomClamp{0, 99};
    Ref<Button> button;  // the button on the same object when not set

private:
    void Start() override;
    bool IsVetoed() const;

    std::vector<const IBotInteractionProvider*> interactionProviders;
};
