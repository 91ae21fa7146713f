/*
 * Builds curves from points and evaluates them as cubic stretches between keys, each key having
 * one slope on its way in and one on its way out. Linear sets the slopes, Smooth starts from its
 * result and evens out the inner ones, and Evaluate reads them. Eased is separate and maps a share
 * of 0 to 1 through a fixed shape.
 */
#include "engine/base/curve.h"

#include <glm/gtx/easing.hpp>

// Points must come in order of time, which the search in Evaluate relies on. Two at the same time
// make a jump, with no slope worked out between them.
Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (const Vec2 point : points) {
        Key key{point.x, point.y};
        if (!curve.keys.empty() && key.time > curve.keys.back().time) {
            Key& previous = curve.keys.back();
            key.inSlope = previous.outSlope = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        Key& key = curve.keys[i];
        // The harmonic mean of the two slopes keeps each stretch between its end values.
        const float product = key.inSlope * key.outSlope;
        // Slopes of 1 and 3 give 1.5. Where they differ in sign, or one is zero, the key becomes
        // flat, so a peak is not overshot. The first and last keys keep their straight slopes.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here, with the first value.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The checks above leave a key on either side, and `b` is strictly later than `a`, so the span
    // is never zero.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& a = after[-1];
    const Key& b = after[0];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float s = 1 - t;
    // Slopes are per unit of time, so the span scales them to the stretch. From (0, 0) to (2, 6)
    // with slopes of 3, time 1 gives 0.75 + 2.25 = 3, on the straight line.
    return s * s * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((3 - 2 * t) * b.value - s * span * b.inSlope);
}

float Eased(Ease ease, float t) {
    // NaN counts as 0. The ends are exactly 0 and 1 for every shape, though the Back and Elastic
    // ones leave that range in between.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InExpo: return glm::exponentialEaseIn(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}
