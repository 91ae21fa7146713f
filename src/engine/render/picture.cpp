/*
 * Renders a draw list or a single mesh off screen and returns the pixels with colour no longer
 * multiplied by alpha. The mesh form builds a view that fits the mesh, puts both into a fresh list
 * and hands that to the list form. That one draws into its own render target, resolves it into a
 * texture, reads the pixels back and, on leaving, restores the GL state it saved.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/gpu/gl.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/pass/scene_pass.h"

namespace {

// Puts back the GL state that a pass under way relies on: an icon is rendered the first time it is bound.
class GlStateGuard {
public:
    GlStateGuard() {
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        for (size_t i = 0; i < kSwitches.size(); ++i) switches[i] = glIsEnabled(kSwitches[i]);
    }

    ~GlStateGuard() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glUseProgram(program);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glActiveTexture(textureUnit);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        for (size_t i = 0; i < kSwitches.size(); ++i) (switches[i] ? glEnable : glDisable)(kSwitches[i]);
    }

private:
    static constexpr std::array<GLenum, 4> kSwitches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST};

    static GLuint Get(GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return static_cast<GLuint>(value);
    }

    GLuint framebuffer = Get(GL_FRAMEBUFFER_BINDING);
    GLuint program = Get(GL_CURRENT_PROGRAM);
    GLuint layout = Get(GL_VERTEX_ARRAY_BINDING);
    GLuint buffer = Get(GL_ARRAY_BUFFER_BINDING);
    GLuint textureUnit = Get(GL_ACTIVE_TEXTURE);
    std::array<GLint, 4> viewport{};
    std::array<bool, kSwitches.size()> switches{};
};

// A channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is skipped to avoid
// dividing by zero, and the cap keeps a channel above its alpha from wrapping round.
void Unpremultiply(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        uint8_t* pixel = &bitmap.pixels[i];
        if (pixel[3] == 0) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(std::min(255, pixel[c] * 255 / pixel[3]));
    }
}

}  // namespace

View FrameMesh(const Mesh& mesh, const PictureAngle& angle, float margin) {
    const float yaw = glm::radians(angle.yaw), pitch = glm::radians(angle.pitch), roll = glm::radians(angle.roll);
    // The floor keeps a mesh without size from putting both planes at zero. The eye stands 8 radii
    // off with planes at 4 and 16, so the bounds, 7 to 9 radii away, fit between them.
    const float radius = std::max(glm::length(mesh.bounds.Size()) / 2, 0.01f);
    const float distance = radius * 8;

    View view;
    view.forward = -Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    const Vec3 level(-std::cos(yaw), 0, std::sin(yaw));
    view.right = level * std::cos(roll) + glm::cross(view.forward, level) * std::sin(roll);
    view.up = glm::cross(view.forward, view.right);
    view.eye = mesh.bounds.Center() - view.forward * distance;
    view.nearPlane = distance / 2;
    view.farPlane = distance * 2;

    // A top of 0.25 on a mesh 2 high frames only its upper 0.5; the small slack admits vertices
    // right on that line.
    const float lowest = mesh.bounds.max.y - mesh.bounds.Size().y * angle.top - 1e-4f;
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const MeshVertex& vertex : mesh.vertices) {
        if (vertex.position.y < lowest) continue;
        const Vec2 seen(view.ToViewport(vertex.position));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    if (low.x >= high.x) return view;
    // The eye moves sideways first, since ToWorld needs the old halfExtent. Then a mesh spanning
    // 0.44 of the view at margin 0.06 scales it by 0.44 / 0.88 = 0.5.
    view.eye = view.ToWorld(Vec3((low + high) / 2.0f, distance)) - view.forward * distance;
    view.halfExtent *= std::max(high.x - low.x, high.y - low.y) / (1 - 2 * margin);
    return view;
}

Bitmap TakePicture(DrawList& list, IVec2 size, Color background) {
    // Declared first and so destroyed last, after the target and texture are gone.
    const GlStateGuard guard;
    RenderTarget target;
    target.Bind(size);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    ClearSurface(background);
    ScenePass().Draw(list, PassSettings::Studio(list.view));

    const Texture resolved(size.x, size.y);
    target.ResolveTo(resolved);
    Bitmap picture = ReadSurface({0, 0}, size);
    Unpremultiply(picture);
    return picture;
}

Bitmap TakePicture(const Mesh& mesh, const PictureAngle& angle, int size, Color background) {
    const Material material;
    DrawList list;
    list.Reset(FrameMesh(mesh, angle));
    list.AddMesh(mesh, Mat4(1), material);
    return TakePicture(list, {size, size}, background);
}
