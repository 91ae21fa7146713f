// Tweens of interface properties. The component given is the target.
#pragma once

#include "engine/tween/tween.h"

class AlphaGroup;
class Graphic;
class Image;
class ScrollView;
class UiRect;

namespace Tweens {

Tween Fade(AlphaGroup* group, float to, float duration);
Tween Recolor(Graphic* graphic, Color to, float duration);
Tween Fill(Image* image, float to, float duration);
Tween AnchoredMove(UiRect* rect, Vec2 to, float duration);
Tween Anchors(UiRect* rect, Vec2 min, Vec2 max, float duration);
Tween ScrollVertically(ScrollView* view, float to, float duration);

}  // namespace Tweens
