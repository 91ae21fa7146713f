// Puts an item that was dropped on the hero to use: a weapon is announced, and every other part acts at once.
#pragma once

#include "engine/scene/component.h"
#include "game/core/messages/board_messages.h"

class Animator;

class PlayerEquipService : public Component {
public:
    Ref<Animator> playerAnimator;

private:
    void Start() override;

    void ProcessPlayerEquipRequest(GameMessages::PlayerEquipItemRequest request);
};
