/*
 * Tweens axis 2, which is z, and keeps the target for DestinationZ to report meanwhile.
 */
#include "game/fights/character/player_tweener.h"

Tween PlayerTweener::MoveTo(float targetZ, float moveTime, std::function<void()> onComplete) {
    tween.Kill();
    this->targetZ = targetZ;
    tween = Tweens::MoveAxis(object, 2, targetZ, moveTime);
    if (onComplete) tween.OnComplete(this, std::move(onComplete));
    return tween;
}
