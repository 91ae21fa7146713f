/*
 * Builds a GL program from a .vert and a .frag file of the same name and sets its uniforms.
 * Nothing is compiled until Use or Prepare finds no program for the current context. Set acts on
 * whatever program GL has in use, so Use has to come before it. ReleaseCompiler then hands back
 * the memory that builds took.
 */
#include "engine/render/gpu/shader.h"

#include <fmt/format.h>
#include <malloc.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/base/assets.h"
#include "engine/render/gpu/gl.h"

namespace {

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines,
                                           ReadWholeFile(AssetPath("shaders/" + file)));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on with the program

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // As this unwinds, Build's GpuObject deletes the program, and the attached shader goes with
    // it.
    throw std::runtime_error(fmt::format("shaders/{}: {}", file, message.data()));
}

bool compiledSinceRelease = false;

}  // namespace

Shader::Shader(std::string name, std::string defines) : name(std::move(name)), defines(std::move(defines)) {}

void Shader::Use() {
    Prepare();
    glUseProgram(program.Name());
}

bool Shader::Prepare() {
    // False means that there was nothing to do, so a caller can tell whether time went on a build.
    if (program) return false;
    Build();
    return true;
}

void Shader::ReleaseCompiler() {
    // One flag serves all shaders, and taking it resets it: calls with no build since the last
    // return at once.
    if (!std::exchange(compiledSinceRelease, false)) return;
    glReleaseShaderCompiler();
    malloc_trim(0);  // what the compiler freed lies between what stays, where the heap would keep it
}

void Shader::Build() {
    // Set before compiling, so that a build that throws still counts as having used the compiler.
    compiledSinceRelease = true;
    // Built aside and moved in only once linked, so a failure leaves `program` absent and the next
    // Use tries again.
    GpuObject built(GpuObject::Kind::Program);
    Attach(built.Name(), GL_VERTEX_SHADER, name + ".vert", defines);
    Attach(built.Name(), GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(built.Name());

    GLint linked = 0;
    glGetProgramiv(built.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(built.Name(), message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("shaders/{}: {}", name, message.data()));
    }
    program = std::move(built);
    // Locations hold for one linked program only, and a rebuild in a new context may number them
    // differently.
    locations.clear();
}

int Shader::Location(const char* uniform) {
    for (const auto& [known, location] : locations) {
        if (known == uniform) return location;
    }
    // A name that the program lacks gives -1, which is remembered too and which glUniform calls
    // ignore.
    return locations.emplace_back(uniform, glGetUniformLocation(program.Name(), uniform)).second;
}

void Shader::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }

void Shader::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }

void Shader::Set(const char* uniform, Vec2 value) { glUniform2f(Location(uniform), value.x, value.y); }

void Shader::Set(const char* uniform, Vec3 value) { glUniform3f(Location(uniform), value.x, value.y, value.z); }

void Shader::Set(const char* uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* uniform, const Mat4* values, int count) {
    // `values` must point to `count` matrices in a row. They need no transposing, since glm stores
    // columns first as GL does.
    glUniformMatrix4fv(Location(uniform), count, GL_FALSE, glm::value_ptr(*values));
}
