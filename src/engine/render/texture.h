// An image for the GPU. Making one needs no screen: nothing reaches GL until it is first bound. On the GPU it is
// premultiplied (blend with ONE, ONE_MINUS_SRC_ALPHA), and uv (0, 0) is its top left.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gpu_object.h"

struct TextureOptions {
    bool mipmaps = false;  // smooth when drawn much smaller, but dearer in software
    bool repeat = false;
    // White, keeping only the pictures' alpha: one byte a pixel on the GPU instead of four, as letters need.
    bool alphaOnly = false;
};

// Lays pictures on a transparent image, each with its top left corner: `place(picture, corner)` for each.
using TexturePieces = std::function<void(const std::function<void(const Bitmap&, IVec2)>& place)>;

class Texture {
public:
    // `source` is called at the first Bind, and again after Invalidate or on a new GL context.
    explicit Texture(std::function<Bitmap()> source, TextureOptions options = {});
    // An image of that size made of pieces, such as a sprite page: each piece goes up on its own, so that the whole
    // never sits in memory beside its copy in the driver. Called when `source` would be.
    Texture(IVec2 size, TexturePieces pieces, TextureOptions options = {});
    // A blank texture for a camera to draw into (Camera::target).
    Texture(int width, int height);

    static const Texture& White();
    // A white disc that fades to nothing at its edge.
    static const Texture& SoftDisc();

    // Zero until a texture with a source has been bound.
    IVec2 Size() const { return size; }
    // Whether the GPU holds the current picture: not before the first Bind, nor after Invalidate.
    bool IsCurrent() const { return name && !isStale; }
    // Binds to the active texture unit and returns the GL name.
    unsigned Bind() const;
    // The source has changed: ask it again at the next Bind.
    void Invalidate() { isStale = true; }
    // For a texture made of pieces: a new size, and the pieces are asked again at the next Bind.
    void Resize(IVec2 newSize) {
        size = newSize;
        isStale = true;
    }
    // For a texture made of pieces: more of them, laid on the image as it stands at the next Bind, for an atlas that
    // fills as it is drawn from. Its `pieces` must lay these too, since the whole image may go up instead.
    void AddPieces(TexturePieces more) { added.push_back(std::move(more)); }
    // Replaces part of the image at once, for an atlas that grows while it is drawn from. Needs GL.
    void Update(const Bitmap& patch, int x, int y);

private:
    void Upload() const;
    void SendAdded() const;
    void Allocate() const;
    void Clear() const;
    // Sends a picture to the bound texture.
    void Send(const Bitmap& picture, IVec2 corner) const;

    std::function<Bitmap()> source;
    TexturePieces pieces;
    mutable std::vector<TexturePieces> added;
    TextureOptions options;
    mutable IVec2 size{0, 0};
    mutable bool isStale = false;
    mutable GpuObject name;
};

// A rectangle of a texture, such as one sprite of an atlas. With no texture it is plain white.
struct TextureRegion {
    const Texture* texture = nullptr;
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};

    // The uv of a point given from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Uv(Vec2 point) const { return glm::mix(topLeft, bottomRight, Vec2(point.x, 1 - point.y)); }
};
