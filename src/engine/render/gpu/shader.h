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
    // Compiles it now, if it is not already; true if it did.
    bool Prepare();

    // Call once a frame's drawing is done. If a shader was compiled, the compiler lets go of its tables, which take
    // megabytes in software; making them again for the next shader takes a few milliseconds, so shaders are best
    // compiled together.
    static void ReleaseCompiler();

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
