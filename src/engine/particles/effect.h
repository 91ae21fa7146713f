// A particle effect as its file describes it: a few emitters that play together.
// The format is in docs/content/effects.md.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

class DataNode;

// Each particle picks its own value between the two.
struct Spread {
    float min = 0;
    float max = 0;

    float At(float t) const { return min + (max - min) * t; }
};

enum class EmitterShape { Sphere, Dome, Ring, Cone };
constexpr auto EnumNames(EmitterShape) { return std::array{"sphere", "dome", "ring", "cone"}; }

enum class ParticleFacing { Camera, Velocity, Ground, Upright };
constexpr auto EnumNames(ParticleFacing) { return std::array{"camera", "velocity", "ground", "upright"}; }

struct Emitter {
    // How many, and when.
    int burst = 0;
    float rate = 0;  // a second
    float perMetre = 0;
    float delay = 0;
    Spread life{1, 1};

    // Where they start, in the object's space.
    EmitterShape shape = EmitterShape::Sphere;
    Vec3 offset{0};
    Vec3 box{0};
    float radius = 0;
    Vec3 direction{0, 1, 0};
    float angle = 20;

    // How they move.
    Spread speed;
    float drag = 0;
    float gravity = 0;
    Vec3 drift{0};
    float orbit = 0;  // degrees a second about the object's y axis
    bool local = false;
    bool floor = false;
    bool collides = false;

    // How they look.
    std::string sprite;
    bool glow = false;
    ParticleFacing facing = ParticleFacing::Camera;
    Spread size{1, 1};
    float aspect = 1;
    float stretch = 0;
    Spread rotation;
    Spread spin;
    float flutter = 0;
    std::vector<float> sizes{1};
    std::vector<Color> colors{kWhite};
    std::vector<Color> tints{kWhite};
};

struct Effect {
    // Loads assets/effects/<name>.json on first use; an unknown name throws.
    static const Effect& Get(std::string_view name);
    // Checks every file.
    static void LoadAll();

    float duration = 1;
    bool loop = false;
    std::vector<Emitter> emitters;  // never empty; drawn in this order
};

void ReadValue(const DataNode& node, Effect& effect);
// Lets other data files name an effect.
void ReadValue(const DataNode& node, const Effect*& effect);
