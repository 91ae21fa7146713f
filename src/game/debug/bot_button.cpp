/*
 * Offers a button to the bot. The veto providers on the same object are gathered at the start, and
 * one refusal is enough to block both the priority reported and the press itself.
 */
#include "game/debug/bot_button.h"

#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "game/levels/upgrades/character_characteristic_button.h"

void BotButton::Start() {
    if (!button) button = object->Get<Button>();
    // Cleared first, so that a second start does not list a provider twice.
    interactionProviders.clear();
    for (Component* component : object->Components())
        if (const auto* provider = dynamic_cast<const IBotInteractionProvider*>(component))
            interactionProviders.push_back(provider);
}

bool BotButton::IsVetoed() const {
    for (const IBotInteractionProvider* provider : interactionProviders)
        if (!provider->IsInteractable()) return true;
    return false;
}

float BotButton::AutoPlayPriority() const {
    if (!button || !button->IsInteractable() || IsVetoed()) return kVetoed;
    return RandomizePriority ? Random::Range(RandomClamp.x, RandomClamp.y) : DefaultPriority;
}

void BotButton::Click() {
    // Tested again, since things may have changed after the priority was read.
    if (!button || IsVetoed() || !button->IsInteractable() || !object->IsActiveInHierarchy()) return;
    button->Click();
}

bool CharacteristicsButtonsInteractionChecker::IsInteractable() const { return Target && Target->CanBuy(); }
