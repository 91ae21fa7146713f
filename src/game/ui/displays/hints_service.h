// Short labels that rise and fade where something was refused, such as "INSUFFICIENT GEMS".
#pragma once

#include <map>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class AlphaGroup;
class Label;
class UiRect;

namespace GameMessages {
struct HintRequest;
}

class HintsService : public Component {
public:
    struct HintData {
        Ref<UiRect> Rect;
        Ref<AlphaGroup> Group;
        Ref<Label> Text;
    };

    float LabelOffset = 100;           // how far a hint rises, in units
    float LabelOffsetDuration = 0.5f;  // its rise, and its life, in game seconds
    Curve AlphaCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    Ease LabelOffsetEase = Ease::OutCubic;
    std::vector<HintData> labelsPool;
    Ref<UiRect> parentCanvas;

    size_t FreeLabels() const { return labelsPool.size(); }

private:
    void Start() override;
    void Update() override;
    void OnHintRequest(const GameMessages::HintRequest& request);
    static void Disable(const HintData& hint);
    void KeepFullyOnScreen(const HintData& hint) const;

    std::vector<std::pair<HintData, double>> activeLabels;  // with the game time at which each ends
};
