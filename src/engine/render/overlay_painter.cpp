/*
 * Uploads the given triangles afresh at each call and draws them in one go, cut to a rectangle.
 * With no depth test, later triangles cover earlier ones. The GPU objects are made at the first
 * draw.
 */
#include "engine/render/overlay_painter.h"

#include "engine/platform/screen.h"
#include "engine/render/gpu/gl.h"
#include "engine/render/texture.h"

void OverlayPainter::Draw(const std::vector<Vertex>& triangles, const Texture& texture, Rect clip) {
    if (!vertexArray) {
        vertexArray = GpuObject(GpuObject::Kind::VertexArray);
        buffer = GpuObject(GpuObject::Kind::Buffer);
    }
    const IVec2 origin = Screen::Origin(), size = Screen::Size();
    // Keeps the maximum from falling below the minimum, as GL rejects a negative scissor size.
    const IVec2 clipMin(clip.min), clipMax(glm::max(clip.min, clip.max));
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom. In a viewport 600 high, a clip from y 100 to 250 starts at
    // 350 and is 150 high.
    glScissor(origin.x + clipMin.x, origin.y + size.y - clipMax.y, clipMax.x - clipMin.x, clipMax.y - clipMin.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    shader.Use();
    shader.Set("screenSize", Vec2(size));
    glActiveTexture(GL_TEXTURE0);
    texture.Bind();
    glBindVertexArray(vertexArray.Name());
    FillBuffer(GL_ARRAY_BUFFER, buffer.Name(), triangles, GL_STREAM_DRAW);
    SetAttribute<Vertex>(0, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    // Left on, it would clip whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}
