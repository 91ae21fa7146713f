/*
 * Display restarts the fade, then picks the title and the form of the count by the item's
 * archetype: "x3" for skill cards, keys and gems, a bare number for money, a percentage for
 * elements, and no count for perks. The counting itself is a tween that rewrites the label, so
 * both tweens are kept as members and killed before the next item is shown.
 */
#include "game/ui/displays/inventory_item_information_ui.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/items/inventory/item_behaviours.h"
#include "game/perks_skills/perks/perk_item_behaviour.h"
#include "game/perks_skills/skills/player_skill_asset.h"

namespace {

// Falls back to the archetype's own name when it carries no card data.
std::string CardName(const InventoryItemArchetype& archetype) {
    const auto* data = archetype.GetBehaviour<ItemCardData>();
    return data ? data->itemName : archetype.name;
}

}  // namespace

void InventoryItemInformationUI::Display(const InventoryItem& item, float animationDelay) {
    // A count still running from the previous item would otherwise go on writing over the new
    // one's label.
    animationTween.Kill();
    showTween.Kill();
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        showTween = Tweens::Fade(canvasGroup.Get(), 1, 0.2f).SetDelay(animationDelay);
    }
    if (title) title->object->SetActive(true);
    const InventoryItemArchetype* archetype = item.archetype;
    if (!archetype) return;
    // The count waits for the 0.2 s fade to end: with a delay of 0.3 s, the fade runs from 0.3 to
    // 0.5 s and the count from 0.5 to 1.0 s.
    const float countDelay = animationDelay + 0.2f;

    if (archetype->IsChildOf(skillItemArchetype)) {
        // Empty entries in the list are passed over.
        const auto skill = std::ranges::find_if(
            skills, [archetype](const PlayerSkillAsset* asset) { return asset && asset->itemArchetype == archetype; });
        if (title) {
            if (skill != skills.end()) {
                title->text = (*skill)->skillName;
            } else {
                // A card of no known skill still says what it is.
                Log::Error("No skill has the card {}", archetype->name);
                title->text = CardName(*archetype);
            }
        }
        AnimateCount(item.count, countDelay, "x", "");
    } else if (archetype->IsChildOf(perkItemArchetype)) {
        // The label stays hidden until an item with a count comes; AnimateCount switches it on
        // again.
        if (countText) countText->object->SetActive(false);
        const auto* perk = archetype->GetBehaviour<PerkItemBehaviour>();
        if (title) title->text = perk ? perk->PerkName() : CardName(*archetype);
    } else if (archetype == keyItemArchetype || archetype == gemItemArchetype) {
        if (title) title->text = CardName(*archetype);
        AnimateCount(item.count, countDelay, "x", "");
    } else if (archetype == moneyItemArchetype) {
        if (title) title->text = CardName(*archetype);
        AnimateCount(item.count, countDelay, "", "");
    } else if (archetype->IsChildOf(elementItemArchetype)) {
        if (title) title->text = CardName(*archetype);
        AnimateCount(item.count, countDelay, "", "%");
    }
}

void InventoryItemInformationUI::AnimateCount(int count, float delay, std::string prefix, std::string suffix) {
    if (!countText) return;
    countText->object->SetActive(true);
    Label* label = countText.Get();
    // The cast cuts off the fraction, so a count of 7 shows 3 at the halfway point and reaches 7
    // only when v is 1.
    const auto write = [label, count, prefix = std::move(prefix), suffix = std::move(suffix)](float v) {
        label->text = prefix + std::to_string(static_cast<int>(static_cast<float>(count) * v)) + suffix;
    };
    // Written at once because the tween waits for its delay; until then the label would show the
    // previous item's number.
    write(0);
    animationTween = Tweens::Value(label, 0, 1, 0.5f, write).SetDelay(delay);
}
