// Helpers of the screens' widgets: labels that share one font size, canvases that switch off while a
// full-screen panel covers them, groups that stop touches once invisible, and buttons whose every
// graphic takes the button's tint.
#pragma once

#include <vector>

#include "engine/ui/button.h"

class AlphaGroup;
class Canvas;
class Graphic;
class Label;

// The longest text in the group fits itself; the others take its size, so a row of buttons reads evenly.
class FontSizeGroup : public Component {
public:
    int groupIndex = 0;
    int updateFrequency = 2;  // frames between checks

    void Add(Label* label);
    void Remove(const Label* label);
    Label* MaxSizeLabel() const { return maxSizeLabel; }

private:
    void Update() override;

    std::vector<Ref<Label>> labels;
    Ref<Label> maxSizeLabel;
    int framesCounter = 0;
};

// Joins the nearest group of its index on its object or above, while enabled.
class FontSizeGroupElement : public Component {
public:
    int groupIndex = 0;
    Ref<Label> label;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<FontSizeGroup> group;
};

class FontSizeCloner : public Component {
public:
    Ref<Label> CloneFrom, CloneTo;

private:
    void Update() override;
};

// A canvas that is off while anyone asks for its index to be: a panel that covers the whole screen
// spares the drawing of what lies under it.
class CanvasDisabler : public Component {
public:
    int CanvasIndex = 0;
    bool SendRequestOnLifecycleEvents = false;
    Ref<Canvas> target;

    void RequestDisable();
    void UndoDisableRequest();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateState();
};

// A group that has faded out stops taking touches.
class CanvasGroupAlpha : public Component {
public:
    Ref<AlphaGroup> canvasGroup;

private:
    void Update() override;
};

// A graphic that wears another's colour and tint, such as an icon on a button that the button tints.
class ButtonGraphicProxy : public Component {
public:
    Ref<Graphic> referenceCanvasRenderer;
    Ref<Graphic> graphic;  // unset: the one on this object

private:
    void Update() override;
};

// Every graphic of the button, its children's too, takes the colour of the button's state.
class MultiGraphicsButton : public Button {
public:
    std::vector<Ref<Graphic>> graphics;

protected:
    void ShowState(ButtonState state, bool instant) override;
};
