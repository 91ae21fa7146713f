// A part of a board item that acts when the item is handed to a character. An item may have several.
#pragma once

class Animator;

class IEquippable {
public:
    virtual ~IEquippable() = default;

    // The animator sits on the same object as the character's controller.
    virtual void Equip(Animator* playerAnimator) = 0;
    virtual void Remove() = 0;
};
