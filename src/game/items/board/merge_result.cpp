/*
 * Shows one floating word for a merge and then removes it. SetResult and SetResultGood pick a
 * phrase list and colour, and Show does the rest. The object's position and camera must be set
 * before either call, because Show reads them at once to shift the word and to fix where its drift
 * ends.
 */
#include "game/items/board/merge_result.h"

#include "engine/base/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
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
        KeepOnScreen();
    }
    // It pops up over the new item, drifts upwards and is gone.
    constexpr float kPop = 0.25f;
    constexpr float kRise = 0.5f;
    object->SetLocalScale(0.4f);
    Tweens::Scale(object, 1.0f, kPop).SetEase(Ease::OutBack);
    Tweens::LocalMoveAxis(object, 1, object->LocalPosition().y + kRise, lifeTime).SetEase(Ease::OutQuad);
    Destroy(object, lifeTime);
}

void MergeResult::KeepOnScreen() {
    const Camera* view = camera;
    const WorldLabel* label = text;
    if (!view || !label) return;
    const float halfWidth = label->Size().x / 2;
    const Vec3 centre = label->object->Position();
    const Vec3 along = label->object->Right();
    const float left = view->WorldToScreen(centre - along * halfWidth).x;
    const float right = view->WorldToScreen(centre + along * halfWidth).x;
    if (halfWidth <= 0 || right <= left) return;
    const float width = static_cast<float>(Screen::Size().x), margin = width * screenMargin;
    // Pixels still to move, positive towards the right. A word too wide for both margins is
    // aligned to the left one.
    const float shift = left < margin ? margin - left : right > width - margin ? width - margin - right : 0;
    // The word's own span converts pixels to world units: 30 pixels short, with a 2 unit word
    // covering 300 pixels, moves it 0.2 units.
    object->Translate(along * (shift * 2 * halfWidth / (right - left)));
}
