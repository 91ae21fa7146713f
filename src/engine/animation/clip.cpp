/*
 * Reads a keyed value by easing between the two keys around the time.
 */
#include "engine/animation/clip.h"

#include <algorithm>

template <class Value>
Value KeyTrack<Value>::Sample(float seconds) const {
    if (keys.empty()) return Value{};
    if (seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    // The checks above ensure that a later key exists with one before it, and their times differ,
    // so the division holds.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    const Key& from = *(next - 1);
    const float t = Eased(next->ease, (seconds - from.time) / (next->time - from.time));
    return LerpUnclamped(from.value, next->value, t);
}

template struct KeyTrack<Quat>;
template struct KeyTrack<Vec3>;
