// Buttons and sliders. Each needs a graphic that takes touches on or below its object.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ButtonColors {
    Color normal = kWhite;
    Color highlighted = kWhite;
    Color pressed = Color::Hex(0xdcdcdc);
    Color selected = kWhite;
    Color disabled = Color::Hex(0x9a9aa8);
    float fadeDuration = 0.08f;

    Color For(ButtonState state) const;
};

class Image;

class Button : public UiComponent, public PointerHandler {
public:
    Event<> OnClicked;
    // Takes the colour of the state.
    Ref<Image> image;
    ButtonColors colors;
    // The image loses its colours while the button is switched off.
    bool greyWhenDisabled = true;
    // Shrinks under the finger and springs back. Best a child, so that the touch area stays.
    Ref<GameObject> squashed;

    void SetInteractable(bool isInteractable);
    bool IsInteractable() const { return interactable; }
    // Active, interactable, and under no group that refuses.
    bool AcceptsTaps() const;
    // Raises OnClicked whatever the state, even on an inactive object.
    void Click() { OnClicked(); }

    void OnPointerDown(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer) override;
    void OnClick(const UiPointer& pointer) override;

protected:
    virtual void ShowState(ButtonState state, bool instant);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetPressed(bool isPressed);
    ButtonState State() const;

    bool interactable = true;
    bool pressed = false;
    ButtonState shownState = ButtonState::Normal;
};

// A value from 0 to 1 along the width of its rectangle. A press on the track brings the knob under the
// finger; a press on the knob takes it where it was held, so that it does not jump. Either way the knob
// then follows the finger until it is lifted.
class Slider : public UiComponent, public PointerHandler, public DragHandler {
public:
    Event<float> OnValueChanged;
    Ref<Image> fill;
    Ref<UiRect> handle;  // a child, centred on the value; give it a graphic that takes touches

    float Value() const { return value; }
    // Raises OnValueChanged if it differs.
    void SetValue(float newValue);

    void OnPointerDown(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;

private:
    float value = 0;
    float grabOffset = 0;  // from the finger to the knob's centre, in the slider's own units
};
