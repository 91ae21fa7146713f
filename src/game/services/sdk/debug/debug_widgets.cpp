/*
 * Implements the interactive parts of a debug window. Widgets that mirror a state, such as the
 * availability label and the toggle, keep the last value and repaint when it changes. The console
 * and the tabs subscribe when enabled and unsubscribe when disabled, so showing them again does
 * not double their handlers. The draggable button keeps its position in the preferences.
 */
#include "game/services/sdk/debug/debug_widgets.h"

#include "engine/platform/prefs.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/services/sdk/debug/quorvale_debug.h"

namespace QuorvaleSDK {

namespace {

constexpr Color kOn = Color::Hex(0x3fcf4a);
constexpr Color kOff = Color::Hex(0xe8323f);

}  // namespace

void DebugWidget::OnEnable() {
    object->SetSiblingIndex(0);
    LoadPosition();
}

void DebugWidget::OnClick(const UiPointer&) {
    // isDrag is cleared on pointer down and set by OnDrag, so the release that ends a drag does
    // not open the window.
    if (!isDrag) debugPanel.Instantiate(windowParent ? &*windowParent : nullptr);
}

void DebugWidget::OnDrag(const UiPointer& pointer) {
    isDrag = true;
    UiRect& rect = Frame();
    // Pointer movement is in screen pixels but the position is in layout units. A rect 100 units
    // wide that covers 200 pixels gives 2, so a 10 pixel move shifts it by 5 units. The lower
    // bounds keep a zero width or scale from dividing by zero.
    const float pixelsPerUnit = rect.WorldRect().Size().x / std::max(rect.Size().x, 1.0f);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + pointer.delta / std::max(pixelsPerUnit, 1e-3f));
}

void DebugWidget::SavePosition() {
    const Vec2 position = Frame().AnchoredPosition();
    Prefs::SetFloat(POSITION_X, position.x);
    Prefs::SetFloat(POSITION_Y, position.y);
}

void DebugWidget::LoadPosition() {
    // SavePosition writes both keys together, so X alone stands for the pair.
    if (!Prefs::HasKey(POSITION_X)) return ResetPosition();
    Frame().SetAnchoredPosition({Prefs::GetFloat(POSITION_X), Prefs::GetFloat(POSITION_Y)});
}

void DebugWidget::ResetPosition() { Frame().SetAnchoredPosition(defaultPosition); }

void AvailabilityLabel::Initialize(std::function<bool()> checker, bool autoUpdate) {
    availabilityCheckerAction = std::move(checker);
    AutoUpdatingEnabled = autoUpdate;
    // Without auto-update the checker is stored but not called, and the label says "unknown".
    SetStatus(autoUpdate && availabilityCheckerAction ? std::optional(availabilityCheckerAction()) : std::nullopt);
}

void AvailabilityLabel::Update() {
    if (!AutoUpdatingEnabled) return;
    SetStatus(availabilityCheckerAction ? std::optional(availabilityCheckerAction()) : std::nullopt);
}

void AvailabilityLabel::SetStatus(std::optional<bool> status) {
    // Update comes here each frame, so an unchanged status costs nothing. isShown lets the first
    // call through: an unknown status equals the initial empty value and would otherwise not be
    // painted.
    if (isShown && status == availabilityStatus) return;
    isShown = true;
    availabilityStatus = status;
    const Color color = !status ? kWhite : *status ? kOn : kOff;
    if (availabilityImage) availabilityImage->color = color;
    if (availabilityText) {
        availabilityText->text = !status ? "unknown" : *status ? "available" : "not available";
        availabilityText->color = color;
    }
}

void ToggleButton::Wake() {
    button->OnClicked.Add(this, [this] { SetEnabled(!isEnabled); });
    // Paints the starting state by hand, since SetEnabled returns early when the value is
    // unchanged.
    Paint();
}

void ToggleButton::SetEnabled(bool enabled) {
    // An unchanged value raises no event, so a listener may set the same value again without a
    // loop.
    if (enabled == isEnabled) return;
    isEnabled = enabled;
    Paint();
    OnIsEnabledChanged(isEnabled);
}

void ToggleButton::Paint() {
    if (button && button->image) button->image->color = isEnabled ? kOn : kOff;
    if (label) label->text = isEnabled ? "ON" : "OFF";
}

void QuorvaleConsole::OnEnable() {
    QuorvaleDebug::OnLogMessage.Add(this, &QuorvaleConsole::Show);
    // Catches up with what was logged while the console was hidden.
    Show();
}

void QuorvaleConsole::OnDisable() { QuorvaleDebug::OnLogMessage.RemoveAll(this); }

void QuorvaleConsole::CleanConsole() {
    QuorvaleDebug::CleanLog();
    // CleanLog raises no event, so the label is refreshed here.
    Show();
}

void QuorvaleConsole::Show() {
    if (console) console->text = QuorvaleDebug::LOG();
}

void FpsCounter::Update() {
    timer += Time::UnscaledDelta();
    if (timer < refreshRate) return;
    timer = 0;
    // The rate of the current frame, not an average, with the fraction cut off: 0.03 seconds gives
    // 33. A zero delta leaves the old text.
    if (text && Time::UnscaledDelta() > 0) text->text = std::to_string(static_cast<int>(1 / Time::UnscaledDelta()));
}

void ButtonsComponent::OnEnable() {
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->OnClicked.Add(this, [this, i] { Select(i); });
    Select(0);
}

void ButtonsComponent::OnDisable() {
    for (const Ref<Button>& button : buttons)
        if (button) button->OnClicked.RemoveAll(this);
}

// Changes looks alone; an index past the end leaves all of them plain.
void ButtonsComponent::Select(size_t index) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->image) buttons[i]->image->gradient = i == index ? selected : normal;
}

void BoolData::Initialize(bool value) {
    if (activeElement) activeElement->SetActive(value);
    if (inActiveElement) inActiveElement->SetActive(!value);
}

bool BoolData::IsActive() const { return activeElement && activeElement->IsActive(); }

}  // namespace QuorvaleSDK
