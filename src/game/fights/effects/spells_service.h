// Answers a cast by picking one of the caster's spells by weight and applying it.
#pragma once

#include "game/core/messages/fight_messages.h"

class SpellsService : public Component {
private:
    void Wake() override;
    void OnCastSpellRequest(const GameMessages::CastSpellRequest& request);
};
