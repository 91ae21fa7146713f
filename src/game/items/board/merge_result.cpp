#include "game/items/board/merge_result.h"

#include "engine/base/random.h"
#include "engine/ui/world_graphics.h"
#include "game/items/crafting/receipt_object.h"

void MergeResult::SetResult(const ReceiptObject& result) {
    if (result.badResult) Show(badResult, badColor);
    else Show(goodResult, goodColor);
}

void MergeResult::SetResultGood() { Show(goodResult, goodColor); }

void MergeResult::Show(const std::vector<std::string>& phrases, Color color) {
    if (WorldLabel* label = text; label && !phrases.empty()) {
        label->text = Random::Pick(phrases);
        label->color = color;
    }
    Destroy(object, lifeTime);
}
