// A GL program from assets/shaders/<name>.vert and .frag, compiled at its first use. The version and precision lines
// are supplied here, followed by `defines`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/gpu/gpu_object.h"

class Shader {
public:
    explicit Shader(std::string name, std::string defines = "");

    // Throws with the compiler's message when the source is faulty.
    void Use();

    // These act on the shader in use. A uniform is named by a string literal, whose address is the cache key.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, const Mat4* values, int count = 1);

private:
    void Build();
    int Location(const char* uniform);

    std::string name;
    std::string defines;
    GpuObject program;
    std::vector<std::pair<const char*, int>> locations;
};
