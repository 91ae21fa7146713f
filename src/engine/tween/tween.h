// Values that move over time, and delayed calls.
//
//     Tweens::Scale(object, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { Settle(); });
//
// A tween belongs to its target: it runs whether or not that is active, and ends silently when it
// is destroyed. It takes its first step in the next tween update, and reads its start value when
// its delay is over. Tweens use game time and delayed calls real time, unless told otherwise.
#pragma once

#include <functional>

#include "engine/base/curve.h"
#include "engine/base/maths.h"
#include "engine/base/object.h"

class GameObject;
struct RunningTween;

enum class TweenLoop { Restart, Yoyo };

// A handle. Dropping it leaves the tween running; every call is harmless once the tween has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<RunningTween> started) : tween(started) {}

    // The default is Ease::OutQuad. May be changed on the way.
    Tween SetEase(Ease ease) const;
    // The curve is stretched over the duration, and the tween ends on the curve's last value.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool unscaled = true) const;
    // A count of -1 loops until killed.
    Tween SetLoops(int count, TweenLoop kind = TweenLoop::Restart) const;
    // After each step, and after the last; neither is called once its owner is gone.
    Tween OnUpdate(const Object* owner, std::function<void()> callback) const;
    Tween OnComplete(const Object* owner, std::function<void()> callback) const;

    bool IsActive() const;
    // Stops where it is, with no callback.
    void Kill() const;
    // Jumps to the end and runs the callbacks before returning.
    void Complete() const;

private:
    Ref<RunningTween> tween;
};

namespace Tweens {

// The general form: `begin` runs once when the delay is over and returns what takes the eased
// progress, 0 to 1, at every step.
using Step = std::function<void(float progress)>;
Tween Start(const Object* target, float duration, std::function<Step()> begin);

// From whatever `get` gives at the start, to `to`. For float, Vec2, Vec3, Color and Quat.
template <class T, class Getter, class Setter>
Tween To(const Object* target, Getter get, Setter set, T to, float duration) {
    return Start(target, duration, [=]() -> Step {
        return [=, from = T(get())](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
    });
}

Tween Value(const Object* target, float from, float to, float duration, std::function<void(float)> set);

// A delay of 0 runs in the next tween update. Calls that fall due together run in the order made.
Tween DelayedCall(const Object* owner, float realSeconds, std::function<void()> callback);
Tween DelayedCallInGameTime(const Object* owner, float seconds, std::function<void()> callback);

// The object is the target of these. An axis is 0, 1 or 2 for x, y, z.
Tween Move(GameObject* object, Vec3 to, float duration);
Tween MoveAxis(GameObject* object, int axis, float to, float duration);
Tween LocalMove(GameObject* object, Vec3 to, float duration);
Tween LocalMoveAxis(GameObject* object, int axis, float to, float duration);
Tween Rotate(GameObject* object, Quat to, float duration);
Tween LocalRotate(GameObject* object, Quat to, float duration);
Tween Scale(GameObject* object, Vec3 to, float duration);
Tween Scale(GameObject* object, float to, float duration);
// Trembles around the local position, less and less, and ends where it began.
Tween ShakePosition(GameObject* object, Vec3 strength, float duration, float shakesPerSecond = 10);

// Every tween and delayed call of this target.
void Kill(const Object* target);
void Complete(const Object* target);
bool IsTweening(const Object* target);

int Count();
// For the frame loop.
void Update();

}  // namespace Tweens
