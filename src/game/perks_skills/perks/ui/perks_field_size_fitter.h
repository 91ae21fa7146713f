// Gives the perks pages' content its share of a screen taller than wide: the content keeps its width
// and is narrowed from above and below, by as much as the measured rectangle is taller than wide.
#pragma once

#include "engine/ui/ui_rect.h"

class PerksFieldSizeFitter : public Component {
public:
    Ref<UiRect> referenceRect;      // measured
    Ref<UiRect> fieldsContentRect;  // its vertical anchors change

    // On every enabling. The measure only grows, so a screen once taller stays fitted so.
    void Fit();
    Vec2 Measured() const { return size; }

private:
    void OnEnable() override { Fit(); }

    Vec2 size{0};
};
