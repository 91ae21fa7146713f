/*
 * Answers which elements are open, which unlocks next and which to hand out, from a table in
 * unlock order joined to the progress saved in the profile. The item catalogue appends the
 * entries, and their order decides what GetNextItem returns. Progress is saved under the element's
 * name, so renaming an element cuts it off from its saved progress.
 */
#include "game/items/crafting/elements_progression.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "game/core/profile/profile.h"
#include "game/items/crafting/item_object.h"

float ElementProgressionInfo::CurrentProgress() const { return Profile::Elements().Data->GetProgress(element->name); }

void ElementProgressionInfo::SetCurrentProgress(float progress) const {
    auto& record = Profile::Elements();
    record.Data->SetProgress(element->name, std::clamp(progress, 0.0f, 1.0f));
    record.Save();
}

ElementsProgression& ElementsProgression::Instance() { return PerRun<ElementsProgression>(); }

const ElementProgressionInfo* ElementsProgression::FindProgression(const ItemObject* item) const {
    for (const ElementProgressionInfo& info : elementsInfos)
        if (info.element == item) return &info;
    return nullptr;
}

const ElementProgressionInfo* ElementsProgression::GetNextItem() const {
    for (const ElementProgressionInfo& info : elementsInfos)
        if (!info.IsAvailable()) return &info;
    return nullptr;
}

std::vector<const ItemObject*> ElementsProgression::GetAllAvailableObjects() const {
    std::vector<const ItemObject*> available;
    for (const ElementProgressionInfo& info : elementsInfos)
        if (info.IsAvailable()) available.push_back(info.element);
    return available;
}

const ItemObject* ElementsProgression::GetRandomAvailableElement(
    SeededRandom& rnd, const std::vector<const ItemObject*>& exlusions) const {
    std::vector<const ElementProgressionInfo*> candidates;
    for (const ElementProgressionInfo& info : elementsInfos)
        if (info.IsAvailable()) candidates.push_back(&info);
    if (candidates.empty()) throw std::logic_error("No element is available");
    // Each exclusion removes at most one candidate, so a shorter list always leaves one. Lengths
    // are compared, so exclusions that match nothing count too.
    if (exlusions.size() < candidates.size()) {
        for (const ItemObject* excluded : exlusions) {
            const auto found = std::ranges::find_if(candidates, [&](auto* info) { return info->element == excluded; });
            if (found != candidates.end()) candidates.erase(found);
        }
    }
    float total = 0;
    for (const ElementProgressionInfo* info : candidates) total += info->dropRate;
    // With rates 1, 2, 1 and a draw of 0.5, a is 2: it passes the first, drops to 1 and lands in
    // the second.
    float a = total * static_cast<float>(rnd.NextDouble());
    for (const ElementProgressionInfo* info : candidates) {
        if (a < info->dropRate) return info->element;
        a -= info->dropRate;
    }
    // Reached when rounding carries a past the last rate; the pick then ignores the weights.
    return candidates[rnd.Next(0, static_cast<int>(candidates.size()))]->element;
}
