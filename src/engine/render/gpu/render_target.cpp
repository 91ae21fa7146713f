#include "engine/render/gpu/render_target.h"

#include <string_view>

#include "engine/render/gpu/gl.h"
#include "engine/render/texture.h"

namespace {

constexpr int kSamples = 4;  // the most that every GL ES 3 device has

// Drawn on the processor, four samples cost a third of the frame rate: the edges stay rough there instead.
int Samples() {
    static const int samples = [] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view renderer = name ? name : "";
        for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
            if (renderer.find(software) != renderer.npos) return 0;
        return kSamples;
    }();
    return samples;
}

GpuObject Attach(GLenum attachment, GLenum format, IVec2 size) {
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples(), format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

}  // namespace

void RenderTarget::Bind(IVec2 newSize) {
    const bool isNew = !framebuffer || newSize != size;
    if (!framebuffer) framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (!isNew) return;
    size = newSize;
    color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void RenderTarget::BindForWindow(IVec2 newSize) {
    if (Samples() > 0) return Bind(newSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::ResolveTo(const Texture& texture) {
    const GLuint name = texture.Bind();
    if (!textureFramebuffer) textureFramebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    Resolve(framebuffer.Name(), textureFramebuffer.Name());
}

void RenderTarget::ResolveToWindow() {
    if (Samples() == 0) return;  // it was drawn there
    const bool isNew = !plainFramebuffer || !plainColor;
    if (!plainFramebuffer) plainFramebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, plainFramebuffer.Name());
    if (isNew || plainSize != size) {
        plainSize = size;
        plainColor = GpuObject(GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, plainColor.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, plainColor.Name());
    }
    Resolve(framebuffer.Name(), plainFramebuffer.Name());
    Resolve(plainFramebuffer.Name(), 0);
}

void RenderTarget::Resolve(unsigned source, unsigned destination) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void ClearSurface(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap ReadSurface(IVec2 origin, IVec2 size) {
    Bitmap bitmap(size.x, size.y);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}
