/*
 * Binds game objects' position, rotation and scale to the general tween. Most functions pass a
 * getter and a setter, as member pointers, to one of two helpers, whose closures Tweens::To calls:
 * the getter once at the start, the setter at each step. The shake has no end value, so it builds
 * its own step and goes to Start directly. The closures hold the bare object pointer, which relies
 * on the object also being the target: a tween whose target is gone is not advanced.
 */
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace {

template <class T>
Tween TweenPose(GameObject* object, T (GameObject::*get)() const, void (GameObject::*set)(T), T to, float duration) {
    return Tweens::To(
        object, [=] { return (object->*get)(); }, [=](T value) { (object->*set)(value); }, to, duration);
}

// The other two axes stay free for whatever else moves the object.
Tween TweenAxis(GameObject* object, Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3), int axis, float to,
                float duration) {
    // The vector is read again at every step, so a change made to y since the last step survives a
    // tween of x.
    const auto setAxis = [=](float value) {
        Vec3 position = (object->*get)();
        position[axis] = value;
        (object->*set)(position);
    };
    return Tweens::To(
        object, [=] { return (object->*get)()[axis]; }, setAxis, to, duration);
}

}  // namespace

namespace Tweens {

Tween Move(GameObject* object, Vec3 to, float duration) {
    return TweenPose(object, &GameObject::Position, &GameObject::SetPosition, to, duration);
}

Tween MoveAxis(GameObject* object, int axis, float to, float duration) {
    return TweenAxis(object, &GameObject::Position, &GameObject::SetPosition, axis, to, duration);
}

Tween LocalMove(GameObject* object, Vec3 to, float duration) {
    return TweenPose(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, duration);
}

Tween LocalMoveAxis(GameObject* object, int axis, float to, float duration) {
    return TweenAxis(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, axis, to, duration);
}

Tween Rotate(GameObject* object, Quat to, float duration) {
    return TweenPose(object, &GameObject::Rotation, &GameObject::SetRotation, to, duration);
}

Tween LocalRotate(GameObject* object, Quat to, float duration) {
    return TweenPose(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation, to, duration);
}

Tween Scale(GameObject* object, Vec3 to, float duration) {
    return TweenPose<Vec3>(object, &GameObject::LocalScale, &GameObject::SetLocalScale, to, duration);
}

Tween Scale(GameObject* object, float to, float duration) { return Scale(object, Vec3(to), duration); }

Tween ShakePosition(GameObject* object, Vec3 strength, float duration, float shakesPerSecond) {
    // One shake is half a sine wave, a swing to one side: 10 a second for 0.5 seconds gives 5 pi,
    // five swings on x.
    const float turns = kPi * shakesPerSecond * duration;
    const auto begin = [=]() -> Step {
        // The resting place is read when the delay is over, not when the tween is made.
        return [=, rest = object->LocalPosition()](float t) {
            // Unrelated rates on the three axes read as a tremble without drawing random numbers.
            const Vec3 wave = glm::sin(Vec3(1.0f, 1.37f, 0.83f) * (t * turns));
            // The last factor is 0 at t = 1, so the object lands exactly on its resting place.
            object->SetLocalPosition(rest + strength * wave * (1 - t));
        };
    };
    // Linear keeps the swings evenly spaced; the default ease would crowd them towards the start.
    return Start(object, duration, begin).SetEase(Ease::Linear);
}

}  // namespace Tweens
