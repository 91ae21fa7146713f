// The attack or the block button. Attack fires on the press; block is held from press to release.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/sprite.h"
#include "game/core/bot_switch.h"

class Image;

class PlayerInputButton : public Component, public PointerHandler, public IBotButton {
public:
    Ref<Image> image;
    Sprite normalSprite;
    Sprite pressedSprite;
    bool attackButton = false;
    float DefaultPriority = 0;

    float AutoPlayPriority() const override { return DefaultPriority; }
    // A press that no release follows.
    void Click() override;

private:
    void OnPointerDown(const UiPointer&) override { Click(); }
    void OnPointerUp(const UiPointer&) override { Release(); }
    void OnDisable() override { Release(); }
    void Release();
};
