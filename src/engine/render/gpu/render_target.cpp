/*
 * Holds the colour and depth that a scene is drawn into, and copies the result to a texture or the
 * window. Samples picks the path: with four samples the window is reached by two blits through a
 * plain surface; with none it is drawn directly, or drawn smaller and stretched when over the
 * pixel budget. Binding comes before resolving, which reads the size and framebuffer that it left.
 */
#include "engine/render/gpu/render_target.h"

#include <cmath>
#include <string_view>

#include "engine/render/gpu/gl.h"
#include "engine/render/texture.h"

namespace {

constexpr int kSamples = 4;  // the most that every GL ES 3 device has
// The screen that the budgets are set for, 540 x 960: what the processor draws in good time.
constexpr double kMostSoftwarePixels = 540.0 * 960.0;

// Drawn on the processor, four samples cost a third of the frame rate: the edges stay rough there instead.
int Samples() {
    // Worked out once and kept for the whole process, so the first call needs a current context.
    static const int samples = [] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // GL returns null on failure, which a string_view cannot be made from.
        const std::string_view renderer = name ? name : "";
        for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
            if (renderer.find(software) != renderer.npos) return 0;
        return kSamples;
    }();
    return samples;
}

// The window's size, or a smaller one of the same shape within what the processor draws in good time.
IVec2 WorldSize(IVec2 window) {
    const double pixels = static_cast<double>(window.x) * window.y;
    if (Samples() > 0 || pixels <= kMostSoftwarePixels) return window;
    // Scaling each side by the root of the ratio brings the area to the budget: 1080 x 1920 has
    // four times the pixels, so the root is 0.5 and the world is 540 x 960.
    return glm::max(IVec2(glm::round(Vec2(window) * static_cast<float>(std::sqrt(kMostSoftwarePixels / pixels)))), 1);
}

// Attaches to whichever framebuffer is bound. The caller must keep the result, as its destructor
// deletes the storage.
GpuObject Attach(GLenum attachment, GLenum format, IVec2 size) {
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples(), format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

}  // namespace

void RenderTarget::Bind(IVec2 newSize) {
    // A framebuffer from an earlier context tests false, so the buffers are remade there even at
    // an unchanged size.
    const bool isNew = !framebuffer || newSize != size;
    if (!framebuffer) framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (!isNew) return;
    size = newSize;
    // The new buffer takes the attachment before the assignment lets the old one be deleted.
    color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void RenderTarget::BindForWindow(IVec2 newWindowSize) {
    windowSize = newWindowSize;
    const IVec2 world = WorldSize(windowSize);
    isWindow = Samples() == 0 && world == windowSize;
    if (isWindow) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bind(world);
}

// The floor of 1 avoids dividing by a window of no size.
Vec2 RenderTarget::WindowScale() const { return isWindow ? Vec2(1) : Vec2(size) / Vec2(glm::max(windowSize, 1)); }

void RenderTarget::ResolveTo(const Texture& texture) {
    const GLuint name = texture.Bind();
    if (!textureFramebuffer) textureFramebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // A multisampled blit may not scale, so both rectangles have the same size.
    Resolve(framebuffer.Name(), textureFramebuffer.Name(), size, GL_NEAREST);
}

void RenderTarget::ResolveToWindow() {
    if (isWindow) return;  // it was drawn there
    // Without samples a blit may scale, so this one step stretches the smaller world over the
    // window, smoothed by the linear filter.
    if (Samples() == 0) return Resolve(framebuffer.Name(), 0, windowSize, GL_LINEAR);
    // A fresh framebuffer has nothing attached, so it needs a new buffer even when the size is the
    // same.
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
    Resolve(framebuffer.Name(), plainFramebuffer.Name(), size, GL_NEAREST);
    Resolve(plainFramebuffer.Name(), 0, size, GL_NEAREST);
}

void RenderTarget::Resolve(unsigned source, unsigned destination, IVec2 to, unsigned filter) {
    // Blits heed the scissor box as well and would be cut to it.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void ClearSurface(Color color) {
    // With depth writes off, glClear would leave the depth as it was.
    glDepthMask(GL_TRUE);
    // Premultiplied, like the effect vertices: white at alpha 0.5 clears to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap ReadSurface(IVec2 origin, IVec2 size) {
    Bitmap bitmap(size.x, size.y);
    // At four bytes a pixel, rows meet GL's default alignment without padding, so they fill the
    // bitmap exactly.
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}
