#include "engine/base/random.h"

#include <limits>

#include "engine/base/per_run.h"

namespace {

uint64_t Mix(uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

struct SharedGenerator {
    SeededRandom generator{0};
};

SeededRandom& Shared() { return PerRun<SharedGenerator>().generator; }

}  // namespace

SeededRandom::SeededRandom() : state(Shared().NextBits()) {}

SeededRandom::SeededRandom(int64_t seed) : state(Mix(static_cast<uint64_t>(seed))) {}

uint64_t SeededRandom::NextBits() { return Mix(state += 0x9E3779B97F4A7C15); }

double SeededRandom::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

int SeededRandom::Next() { return Next(std::numeric_limits<int>::max()); }

int SeededRandom::Next(int max) { return Next(0, max); }

int SeededRandom::Next(int min, int max) {
    const auto span = static_cast<double>(std::max<int64_t>(int64_t{max} - min, 0));
    return static_cast<int>(min + static_cast<int64_t>(NextDouble() * span));
}

float SeededRandom::Range(float a, float b) {
    constexpr float kLargest24Bit = 0xFFFFFF;
    return std::lerp(a, b, static_cast<float>(NextBits() >> 40) / kLargest24Bit);
}

namespace Random {

// The complement keeps the shared sequence apart from that of a level with the same number.
void Seed(uint64_t seed) { Shared() = SeededRandom(static_cast<int64_t>(~seed)); }

float Value() { return Shared().Range(0, 1); }

float Range(float a, float b) { return Shared().Range(a, b); }

int Range(int min, int max) { return Shared().Next(min, max); }

Vec3 OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

}  // namespace Random
