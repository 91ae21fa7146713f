// An antialiased surface with depth to draw a scene into, before it is resolved to a texture or the window.
#pragma once

#include "engine/base/maths.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gpu_object.h"

class Texture;

class RenderTarget {
public:
    // Makes it the surface drawn to, reallocating when the size has changed.
    void Bind(IVec2 newSize);
    // The same for a scene bound for the window. Where nothing is antialiased that is the window itself, which has
    // depth too: the surfaces in between would only cost their memory and two copies a frame. Where the drawing is
    // done on the processor, whose time goes by the pixel, a window larger than the budget's own screen has the
    // world drawn at that screen's count of pixels instead, and scaled up as it is resolved, so that a large window
    // costs no more than a small one; the interface, drawn after it at the window's own size, stays sharp.
    void BindForWindow(IVec2 windowSize);
    // The bound surface's pixels over the window's: 1 but where the world is drawn smaller.
    Vec2 WindowScale() const;
    // Both leave the destination bound.
    void ResolveTo(const Texture& texture);
    void ResolveToWindow();

private:
    void Resolve(unsigned source, unsigned destination, IVec2 to, unsigned filter);

    IVec2 size{0, 0};
    IVec2 windowSize{0, 0};
    bool isWindow = false;  // bound for the window, and that is the window itself
    GpuObject framebuffer, color, depth, textureFramebuffer;
    // A multisampled surface resolves only into one of the same format, which a window's need not be (it often
    // has no alpha), so the window is reached through a plain surface in between.
    GpuObject plainFramebuffer, plainColor;
    IVec2 plainSize{0, 0};
};

// Clears the colour and depth of the bound surface, inside the scissor box if there is one.
void ClearSurface(Color color);
// Part of the bound surface, in GL's row order and with its alpha as stored.
Bitmap ReadSurface(IVec2 origin, IVec2 size);
