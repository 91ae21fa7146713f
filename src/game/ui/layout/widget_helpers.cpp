/*
 * Keeps widgets in step with one another. A font group polls its labels every few frames and hands
 * the fitted size of the longest text to the rest, and its elements add and remove their labels as
 * they are switched on and off. Canvas disablers work through one shared table instead: a request
 * or its undoing changes the list of an index, then an event makes each listening disabler work
 * out its canvas again. The remaining helpers copy state from one graphic or group to another.
 */
#include "game/ui/layout/widget_helpers.h"

#include <algorithm>
#include <map>

#include "engine/base/per_run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

void FontSizeGroup::Add(Label* label) { labels.emplace_back(label); }

void FontSizeGroup::Remove(const Label* label) {
    std::erase_if(labels, [label](const Ref<Label>& listed) { return listed.Get() == label; });
    // The choice outlives a check that finds only empty texts, so a label that leaves must be
    // dropped here or it would go on setting the size.
    if (maxSizeLabel.Get() == label) maxSizeLabel = nullptr;
}

void FontSizeGroup::Update() {
    // With a frequency of 2 the first call counts to 1 and returns, the second reaches 2 and does
    // the work.
    if (++framesCounter < updateFrequency) return;
    framesCounter = 0;
    size_t longest = 0;
    for (Label* label : labels) {
        if (!label) continue;
        const size_t length = label->PlainText().size();
        // Strictly longer, so the first of equals wins: lengths 4, 9, 9 choose the second label.
        // Empty texts never beat 0 and leave the earlier choice standing.
        if (length > longest) {
            longest = length;
            maxSizeLabel = label;
        }
    }
    Label* fitting = maxSizeLabel;
    if (!fitting) return;
    fitting->autoSize = true;
    const float size = fitting->FittedFontSize();
    for (Label* label : labels) {
        if (!label || label == fitting) continue;
        label->autoSize = false;
        label->fontSize = size;
    }
}

void FontSizeGroupElement::OnEnable() {
    // A group already joined is kept, which stops the label from being listed twice.
    if (group) return;
    for (GameObject* node = object; node && !group; node = node->Parent())
        for (FontSizeGroup* candidate : node->GetAll<FontSizeGroup>())
            if (candidate->groupIndex == groupIndex) {
                group = candidate;
                break;
            }
    if (FontSizeGroup* joined = group) joined->Add(label);
}

void FontSizeGroupElement::OnDisable() {
    if (FontSizeGroup* joined = group) joined->Remove(label);
    group = nullptr;
}

void FontSizeCloner::Update() {
    Label* from = CloneFrom;
    Label* to = CloneTo;
    if (!from || !to) return;
    to->autoSize = false;
    to->fontSize = from->FittedFontSize();
}

namespace {

// Shared by every disabler of a run: for each canvas index, who asks for it to be off.
struct CanvasRequests {
    std::map<int, std::vector<ObjectId>> disablers;
    Event<> OnDirty;
};

CanvasRequests& Requests() { return PerRun<CanvasRequests>(); }

}  // namespace

void CanvasDisabler::Wake() {
    if (!target) return;
    Requests().OnDirty.Add(this, &CanvasDisabler::UpdateState);
    // Creates an empty list for the index, because UpdateState takes an index without an entry as
    // a reason to keep the canvas off.
    Requests().disablers[CanvasIndex];
    UpdateState();
}

void CanvasDisabler::OnEnable() {
    if (SendRequestOnLifecycleEvents) RequestDisable();
}

void CanvasDisabler::OnDisable() {
    if (SendRequestOnLifecycleEvents) UndoDisableRequest();
}

// The table is shared and can outlast this component, so its listener must go with it.
void CanvasDisabler::OnDestroy() { Requests().OnDirty.RemoveAll(this); }

void CanvasDisabler::RequestDisable() {
    Requests().disablers[CanvasIndex].push_back(object->Id());
    Requests().OnDirty();
}

void CanvasDisabler::UndoDisableRequest() {
    auto& requests = Requests().disablers[CanvasIndex];
    // Takes back one request only: an object that asked twice must undo twice before its canvas
    // returns. Undoing without a request erases nothing.
    if (const auto found = std::ranges::find(requests, object->Id()); found != requests.end()) requests.erase(found);
    Requests().OnDirty();
}

void CanvasDisabler::UpdateState() {
    Canvas* canvas = target;
    if (!canvas) return;
    const auto& all = Requests().disablers;
    const auto requests = all.find(CanvasIndex);
    canvas->SetEnabled(requests != all.end() && requests->second.empty());
}

void CanvasGroupAlpha::Update() {
    // A fade that stops just short of zero counts as gone: 0.005 blocks touches, 0.02 takes them.
    const bool visible = canvasGroup->alpha > 0.01f;
    canvasGroup->takesTouches = visible;
    canvasGroup->interactable = visible;
}

void ButtonGraphicProxy::Update() {
    const Graphic* reference = referenceCanvasRenderer;
    if (!reference) return;
    if (!graphic) graphic = object->Get<Graphic>();
    if (Graphic* follower = graphic) {
        follower->color = reference->color;
        follower->tint = reference->tint;
    }
}

void MultiGraphicsButton::ShowState(ButtonState state, bool instant) {
    // Gathered once, when the first state is shown; a list filled beforehand is used as it is.
    if (graphics.empty())
        for (Graphic* graphic : object->GetAllInChildren<Graphic>(Search::IncludeInactive))
            graphics.emplace_back(graphic);
    const Color tint = colors.For(state);
    for (Graphic* graphic : graphics)
        if (graphic) graphic->FadeTint(tint, instant ? 0 : colors.fadeDuration);
}
