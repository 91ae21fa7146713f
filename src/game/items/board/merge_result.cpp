#include "game/items/board/merge_result.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"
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
    // It pops up over the new item, drifts upwards and is gone.
    constexpr float kPop = 0.25f;
    constexpr float kRise = 0.5f;
    object->SetLocalScale(0.4f);
    Tweens::Scale(object, 1.0f, kPop).SetEase(Ease::OutBack);
    Tweens::LocalMoveAxis(object, 1, object->LocalPosition().y + kRise, lifeTime).SetEase(Ease::OutQuad);
    Destroy(object, lifeTime);
}
