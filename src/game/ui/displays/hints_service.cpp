/*
 * Labels move between two lists: a request takes the first one from the pool and puts it among the
 * active ones with its end time, and the update hides it and puts it back at the pool's end. The
 * pool's size thus limits how many hints show at once.
 */
#include "game/ui/displays/hints_service.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"

void HintsService::Start() {
    for (const HintData& hint : labelsPool) Disable(hint);
    GameLevel::Subscribe(this, &HintsService::OnHintRequest);
}

void HintsService::Disable(const HintData& hint) {
    hint.Rect->object->SetActive(false);
    hint.Group->alpha = 0;
    hint.Group->takesTouches = false;
}

void HintsService::OnHintRequest(const GameMessages::HintRequest& request) {
    // With every label in use, the request is dropped, not queued.
    if (labelsPool.empty()) return;
    const HintData hint = labelsPool.front();
    labelsPool.erase(labelsPool.begin());

    GameObject& object = *hint.Rect->object;
    const Vec2 local = parentCanvas->ScreenToLocal(Vec2(request.ScreenPosition));
    hint.Rect->SetAnchoredPosition(local);
    object.SetActive(true);
    hint.Text->text = request.Text;
    // Comes after the text is set, since the clamping goes by the label's size, and before the
    // start of the rise is read, so that the hint rises from its corrected place.
    KeepFullyOnScreen(hint);

    const Vec2 from = hint.Rect->AnchoredPosition();
    Tweens::AnchoredMove(hint.Rect, from + Vec2(0, LabelOffset), LabelOffsetDuration).SetEase(LabelOffsetEase);
    // The curve bends the fade to 1 into a rise and a fall: by default alpha peaks halfway, at
    // 0.25 s of 0.5, and is back at 0 at the end.
    Tweens::Fade(hint.Group, 1, LabelOffsetDuration).SetEase(AlphaCurve);
    activeLabels.emplace_back(hint, Time::Now() + LabelOffsetDuration);
}

void HintsService::KeepFullyOnScreen(const HintData& hint) const {
    // How far the hint's centre may lie from the canvas's centre: a hint 200 wide on a canvas of
    // 1000 has 400 to each side, so x = 450 becomes 400. The hint must not be larger than the
    // canvas, as std::clamp needs its bounds in order.
    const Vec2 room = (parentCanvas->Size() - hint.Rect->Size()) * 0.5f;
    const Vec2 at = hint.Rect->AnchoredPosition();
    hint.Rect->SetAnchoredPosition({std::clamp(at.x, -room.x, room.x), std::clamp(at.y, -room.y, room.y)});
}

void HintsService::Update() {
    const double now = Time::Now();
    for (auto& [hint, end] : activeLabels) {
        if (end >= now) continue;
        Disable(hint);
        labelsPool.push_back(hint);
    }
    // The same moment and the same limit as in the loop above, so exactly the labels just returned
    // to the pool leave this list.
    std::erase_if(activeLabels, [now](const auto& entry) { return entry.second < now; });
}
