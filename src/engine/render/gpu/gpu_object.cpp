/*
 * Creates and deletes one GL object, remembering which context it was made in by number. ForgetAll
 * raises the current number, after which older objects test false and their destructors make no GL
 * call. Moving swaps the two sides, so a name keeps a single owner and what the target held goes
 * when the source is destroyed.
 */
#include "engine/render/gpu/gpu_object.h"

#include <utility>

#include "engine/render/gpu/gl.h"

namespace {
// Starts above 0, the context of a default GpuObject, so that an empty one reads as absent.
int currentContext = 1;
}

GpuObject::GpuObject(Kind kind) : kind(kind), context(currentContext) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

// The member defaults are set before the swap, so `other` is left empty.
GpuObject::GpuObject(GpuObject&& other) noexcept { *this = std::move(other); }

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

GpuObject::~GpuObject() {
    if (!*this) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

void GpuObject::ForgetAll() { ++currentContext; }

GpuObject::operator bool() const { return context == currentContext; }
