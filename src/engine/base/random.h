// Random numbers that are the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/base/maths.h"

// A generator of its own, for whatever must repeat from a seed. Every call takes exactly one step,
// also for an empty range, and neighbouring seeds give unrelated numbers.
class SeededRandom {
public:
    // Seeded from the run's generator.
    SeededRandom();
    explicit SeededRandom(int64_t seed);

    uint64_t NextBits();
    double NextDouble();            // 0 <= x < 1
    int Next();                     // 0 <= n < INT_MAX
    int Next(int max);              // 0 <= n < max, or 0
    int Next(int min, int max);     // min <= n < max, or min
    float Range(float a, float b);  // both ends included

private:
    uint64_t state;
};

// The run's shared generator, seeded by --seed.
namespace Random {

void Seed(uint64_t seed);
float Value();                  // 0 to 1, both included
float Range(float a, float b);  // both ends included
int Range(int min, int max);    // min <= n < max, or min
Vec3 OnUnitSphere();
Vec3 InsideUnitSphere();

template <class List>
auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot pick from an empty list");
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
