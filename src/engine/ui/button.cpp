/*
 * Turns pointer events into button states and slider values. A button works out its state afresh
 * from its own flags and the alpha groups above it; ShowState colours the image and records what
 * is shown, and Update compares the two to catch changes made elsewhere. Slider presses and drags
 * both go through OnDrag to SetValue, the one place where the value changes.
 */
#include "engine/ui/button.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float kSquashedScale = 0.92f;
constexpr float kSquashSeconds = 0.06f, kSpringSeconds = 0.18f;

}  // namespace

Color ButtonColors::For(ButtonState state) const {
    switch (state) {
        case ButtonState::Normal: return normal;
        case ButtonState::Highlighted: return highlighted;
        case ButtonState::Pressed: return pressed;
        case ButtonState::Selected: return selected;
        case ButtonState::Disabled: return disabled;
    }
    return normal;
}

void Button::SetInteractable(bool isInteractable) {
    if (interactable == isInteractable) return;
    interactable = isInteractable;
    // Lets go of a held button, so that it springs back instead of staying squashed.
    if (!interactable) SetPressed(false);
    ShowState(State(), !IsActiveAndEnabled());
}

bool Button::AcceptsTaps() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const GameObject* node = object; node; node = node->Parent())
        if (const AlphaGroup* group = node->Get<AlphaGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

void Button::OnPointerDown(const UiPointer&) {
    if (AcceptsTaps()) SetPressed(true);
}

// Not conditional on AcceptsTaps, so a button that was refused while held is still released.
void Button::OnPointerUp(const UiPointer&) { SetPressed(false); }

void Button::OnClick(const UiPointer&) {
    // Asked again here, as a group may have begun to refuse since the press.
    if (AcceptsTaps()) OnClicked();
}

void Button::ShowState(ButtonState state, bool instant) {
    shownState = state;
    Image* face = image;
    if (!face) return;
    face->FadeTint(colors.For(state), instant ? 0 : colors.fadeDuration);
    if (greyWhenDisabled) face->grey = state == ButtonState::Disabled;
}

void Button::OnEnable() { ShowState(State(), true); }

void Button::OnDisable() {
    // Cleared directly, because SetPressed would start a spring tween. Killing a tween leaves the
    // scale where it was, hence the reset to 1.
    pressed = false;
    if (GameObject* face = squashed) {
        Tweens::Kill(face);
        face->SetLocalScale(1);
    }
    ShowState(State(), true);
}

void Button::Update() {
    // A group above may have been switched off or on.
    if (State() != shownState) ShowState(State(), false);
}

void Button::SetPressed(bool isPressed) {
    if (pressed == isPressed) return;
    pressed = isPressed;
    if (GameObject* face = squashed) {
        // Without this, a quick tap would leave the squash and the spring both driving the scale.
        // It ends every other tween of that object too.
        Tweens::Kill(face);
        Tweens::Scale(face, pressed ? kSquashedScale : 1.0f, pressed ? kSquashSeconds : kSpringSeconds)
            .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
            .SetUnscaled();
    }
    ShowState(State(), false);
}

ButtonState Button::State() const {
    // AcceptsTaps is also false for an inactive button, so a refusing group counts only while the
    // button is active. An inactive but interactable one is not Disabled.
    if (!AcceptsTaps() && IsActiveAndEnabled()) return ButtonState::Disabled;
    if (!interactable) return ButtonState::Disabled;
    return pressed ? ButtonState::Pressed : ButtonState::Normal;
}

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    // The bar and knob are placed before the test for a change, so setting the same value still
    // lines them up.
    if (Image* bar = fill) bar->fillAmount = newValue;
    if (UiRect* knob = handle) knob->SetAnchors({newValue, knob->AnchorMin().y}, {newValue, knob->AnchorMax().y});
    if (newValue == value) return;
    value = newValue;
    OnValueChanged(value);
}

void Slider::OnPointerDown(const UiPointer& pointer) {
    grabOffset = 0;
    // With the knob's centre at 60 and the finger at 55 the offset is 5, and OnDrag puts the knob
    // at 60 again.
    if (const UiRect* knob = handle; knob && knob->ContainsScreenPoint(pointer.position))
        grabOffset = Frame().ScreenToLocal(knob->WorldRect().Center()).x - Frame().ScreenToLocal(pointer.position).x;
    OnDrag(pointer);
}

void Slider::OnDrag(const UiPointer& pointer) {
    const Rect rect = Frame().LocalRect();
    const float x = Frame().ScreenToLocal(pointer.position).x + grabOffset;
    // On a track from -100 to 100, an x of 50 gives 150 / 200 = 0.75. SetValue clamps what lies
    // past the ends.
    SetValue(rect.Size().x > 0 ? (x - rect.min.x) / rect.Size().x : 0);
}
