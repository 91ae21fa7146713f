// Vectors, rotations, colours and the small numeric helpers. Space is left-handed and in metres:
// +x right, +y up, +z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// Display (sRGB) colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);  // spherical, the short way

// t is clamped to 0..1.
inline float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
template <class T>
requires std::is_class_v<T> T Lerp(const T& from, const T& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// Where value lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
// Equal but for rounding: within a millionth of the larger magnitude.
bool Approximately(float a, float b);
// Halves go to the even neighbour. Saturates at the ends of int; not-a-number gives 0.
int RoundToInt(double value);
// Towards zero, saturating like RoundToInt.
int TruncateToInt(double value);
// Never traps: a mod 0 is a, and a mod -1 is 0. Otherwise the sign follows a.
int Remainder(int a, int b);
// Wraps t into 0..length.
float Repeat(float t, float length);
// Runs from 0 to length and back as t grows.
float PingPong(float t, float length);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
// A critically damped spring that takes about smoothTime seconds to arrive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);
// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Points +z along forward; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
