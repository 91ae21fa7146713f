// The small parts of the SDK's debug window: the draggable button that opens it, live yes/no labels,
// an on/off toggle, the log console and the frame counter. Development builds only.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

class Button;
class Image;
class Label;

namespace QuorvaleSDK {

// A button that can be dragged anywhere and stays there across runs. A tap opens the debug window.
class DebugWidget : public UiComponent, public PointerHandler, public DragHandler {
public:
    static constexpr const char* POSITION_X = "Quorvale.DebugWidgetPositionX";
    static constexpr const char* POSITION_Y = "Quorvale.DebugWidgetPositionY";

    Template<> debugPanel;
    Ref<GameObject> windowParent;
    Vec2 defaultPosition{0};

    void SavePosition();
    void LoadPosition();
    // Leaves the saved position as it is.
    void ResetPosition();

private:
    void OnEnable() override;
    void OnPointerDown(const UiPointer&) override { isDrag = false; }
    void OnClick(const UiPointer&) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer&) override { SavePosition(); }

    bool isDrag = false;
};

// "available" in green, "not available" in red, or "unknown" in white until it has been asked.
class AvailabilityLabel : public Component {
public:
    Ref<Image> availabilityImage;
    Ref<Label> availabilityText;
    bool AutoUpdatingEnabled = false;

    void Initialize(std::function<bool()> checker, bool autoUpdate);

private:
    void Update() override;
    void SetStatus(std::optional<bool> status);

    std::function<bool()> availabilityCheckerAction;
    std::optional<bool> availabilityStatus;
    bool isShown = false;
};

// A button that flips between on (green) and off (red).
class ToggleButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> label;  // says "ON" or "OFF", if there is one
    Event<bool> OnIsEnabledChanged;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

private:
    void Wake() override;
    void Paint();

    bool isEnabled = false;
};

// Shows the SDK's captured log, newest first.
class QuorvaleConsole : public Component {
public:
    Ref<Label> console;

    void CleanConsole();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show();
};

class FpsCounter : public Component {
public:
    Ref<Label> text;
    float refreshRate = 1;  // seconds of real time between readings

private:
    void Update() override;

    float timer = 0;
};

// Tabs: the tapped button looks selected, the others plain. The first is selected when shown.
class ButtonsComponent : public Component {
public:
    std::vector<Ref<Button>> buttons;
    UiGradient normal, selected;

    void Select(size_t index);

private:
    void OnEnable() override;
    void OnDisable() override;
};

// A yes/no row: one of its two marks is shown.
class BoolData : public Component {
public:
    Ref<GameObject> activeElement;
    Ref<GameObject> inActiveElement;

    void Initialize(bool value);
    bool IsActive() const;
};

}  // namespace QuorvaleSDK
