// What the rest of the game needs to know about the auto-play bot, which itself lives with the debug tools.
#pragma once

namespace BotSwitch {

// Never true outside a development build, nor on an iPhone. Ads, tutorials and prompts stand aside while
// it is.
bool IsOn();
void Set(bool isOn);

// In a development build the gameplay scene waits while the start-up popup is asking.
bool& BotPopupFinished();

}  // namespace BotSwitch

// Anything the bot may press. It picks the active one with the highest priority.
class IBotButton {
public:
    virtual ~IBotButton() = default;

    virtual float AutoPlayPriority() const = 0;
    virtual void Click() = 0;
};

// Any component of this kind on a bot button's object can veto the bot's press.
class IBotInteractionProvider {
public:
    virtual ~IBotInteractionProvider() = default;
    virtual bool IsInteractable() const = 0;
};
