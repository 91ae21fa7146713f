// Owns one GL object. Caches outlive GL contexts (a test process opens many), so an object made in an earlier
// context reads as absent and is never deleted in a later one.
#pragma once

class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    // Call when the context is about to go: every existing object becomes absent.
    static void ForgetAll();

    explicit operator bool() const;
    unsigned Name() const { return name; }

private:
    Kind kind = Kind::Buffer;
    unsigned name = 0;
    int context = 0;
};
