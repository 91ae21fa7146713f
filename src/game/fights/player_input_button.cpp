/*
 * Turns presses and releases into attack or block messages, and swaps the image's sprite and scale
 * to match.
 */
#include "game/fights/player_input_button.h"

#include "engine/ui/image.h"
#include "game/core/game_level.h"
#include "game/core/messages/fight_messages.h"

namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

void PlayerInputButton::Click() {
    if (attackButton) GameLevel::Publish(PlayerInputAttack{});
    else GameLevel::Publish(PlayerInputBlock{.isBlock = true});
    if (!image) return;
    image->sprite = pressedSprite;
    image->object->SetLocalScale(kPressedScale);
}

void PlayerInputButton::Release() {
    // Disabling the button also comes through here, so a block held at that moment is let go.
    if (!attackButton) GameLevel::Publish(PlayerInputBlock{.isBlock = false});
    if (!image) return;
    image->sprite = normalSprite;
    image->object->SetLocalScale(1);
}
