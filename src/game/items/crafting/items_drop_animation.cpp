/*
 * Moves a batch of items along curves from where they lie to a row of end points near the hero.
 * Play fixes the path, delay and duration of each item once. Update then advances them and lets go
 * of an item when it arrives, is gone or has another parent.
 */
#include "game/items/crafting/items_drop_animation.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/clock.h"

void ItemsDropAnimation::Play(const std::vector<GameObject*>& items) {
    animatedItems.clear();
    const Vec3 hero = playerPoint ? playerPoint->Position() : object->Position();
    for (size_t i = 0; i < items.size(); ++i) {
        GameObject* item = items[i];
        item->SetParent(root ? root.Get() : object, Keep::WorldPose);
        AnimatedItem& animated = animatedItems.emplace_back();
        const float dx = Random::Range(-depthAmplitudeSpread, depthAmplitudeSpread);
        const float extraTime = Random::Range(0.0f, durationSpread);
        animated.delay = Random::Range(0.0f, delaySpread);
        animated.item = item;
        animated.startPosition = item->Position();
        // The row runs along z while x is scattered: with offsetFromPlayer 2 and sideAmplitude
        // 0.5, items 0, 1 and 2 end at hero.z + 2, 2.5 and 3.
        animated.endPosition = {hero.x + dx, targetHeightPosition,
                                hero.z + offsetFromPlayer + sideAmplitude * static_cast<float>(i)};
        animated.duration = duration + extraTime;
        animated.parent = item->Parent();
    }
}

void ItemsDropAnimation::Update() {
    for (auto each = animatedItems.begin(); each != animatedItems.end();) {
        AnimatedItem& animated = *each;
        GameObject* item = animated.item;
        // Once the board takes an item (a new parent) it is the board's to move.
        if (!item || item->Parent() != animated.parent) {
            each = animatedItems.erase(each);
            continue;
        }
        animated.elapsedTime += Time::Delta();
        // Negative until the delay is over. With delay 0.2 and duration 0.8, an elapsed time of
        // 0.6 gives 0.5, and 1 is reached at 1.0.
        const float f = animated.GetFraction();
        const float a = heightCurve.Evaluate(f);
        const float b = std::clamp(sideCurve.Evaluate(f), 0.0f, 1.0f);
        const Vec3 from = animated.startPosition;
        const Vec3 to = animated.endPosition;
        item->SetPosition({Lerp(from.x, to.x, b), LerpUnclamped(from.y, to.y, a), Lerp(from.z, to.z, b)});
        // The position is set before this test, so the frame that passes 1 still places the item
        // at the end of its curves.
        each = f < 1 ? each + 1 : animatedItems.erase(each);
    }
}
