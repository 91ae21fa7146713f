/*
 * Draws the world camera by camera: those with a target texture first, so that the window's
 * cameras can show this frame's pictures, then the rest into one surface that is resolved to the
 * window. For each camera Gather refills the shared DrawList, and the shared pass draws it before
 * the next camera begins. PrepareAhead binds the same window surface from the same state, so
 * shaders are made ready against what they will draw into.
 */
#include "engine/render/frame.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/color_vectors.h"
#include "engine/render/gpu/gl.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/pass/scene_pass.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"

namespace {

constexpr Color kBarColor = Color::Hex(0x0d1230);

// Kept from frame to frame for its memory and GL objects.
struct FrameState {
    DrawList list;
    ScenePass pass;
    // Two surfaces, so that a target and a window of different sizes do not force a reallocation
    // back and forth within each frame.
    RenderTarget window, texture;
};

std::vector<const Camera*> CamerasInOrder() {
    std::vector<const Camera*> cameras;
    Roster<Camera>::ForEach([&](const Camera& camera) { cameras.push_back(&camera); });
    // False sorts before true, so overlays come last whatever their depth. Being stable, the sort
    // leaves cameras of equal depth in the roster's order.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(camera->isOverlay, camera->depth); });
    return cameras;
}

PassSettings SceneLighting() {
    PassSettings settings{.atmosphere = Atmosphere::Current()};
    Vec3 toLight(0), color(0);
    float total = 0;
    Roster<Light>::ForEach([&](const Light& light) {
        // A light shines along its forward, so the way to it is the opposite. All lights merge
        // into one, its direction leaning to the stronger ones and its colour their sum: two white
        // lights of 0.5 give full white.
        toLight -= light.object->Forward() * light.intensity;
        color += Rgb(light.color) * light.intensity;
        total += light.intensity;
    });
    // With no light of any intensity, the pass keeps its default direction and colour.
    if (total > 0) {
        settings.toLight = Normalized(toLight);
        settings.lightColor = color;
    }
    return settings;
}

void SetViewport(IVec2 corner, IVec2 size) {
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
}

// A rectangle of window pixels, on a surface that may be drawn at a smaller scale.
void SetViewport(Vec2 scale, IVec2 corner, IVec2 size) {
    // Both corners are rounded, not the size, so neighbours still share an edge. At a scale of
    // 0.4, pixels 101 to 204 become 40 to 82; rounding the size of 103 to 41 would end a pixel
    // short.
    const IVec2 from(glm::round(Vec2(corner) * scale)), to(glm::round(Vec2(corner + size) * scale));
    SetViewport(from, glm::max(to - from, 1));
}

void Gather(DrawList& list, const Camera& camera) {
    list.Reset(camera.GetView());
    for (const Renderer* renderer : Renderer::All()) {
        if (!renderer->IsActiveAndEnabled() || !(camera.cullingMask & LayerBit(renderer->object->layer))) continue;
        // Set before Draw, because items copy it as they are added.
        list.sortingOrder = renderer->sortingOrder;
        Guarded([&] { renderer->Draw(list); });
    }
}

void DrawToTexture(FrameState& state, const Camera& camera) {
    Gather(state.list, camera);
    state.texture.Bind(camera.target->Size());
    SetViewport({0, 0}, camera.target->Size());
    ClearSurface(camera.backgroundColor);
    state.pass.Draw(state.list, PassSettings::Studio(state.list.view));
    state.texture.ResolveTo(*camera.target);
}

void DrawToWindow(FrameState& state, const Camera& camera, bool isFirst) {
    Gather(state.list, camera);
    const ClearMode clear = camera.isOverlay ? ClearMode::DepthOnly : camera.clearMode;
    // Checked before any clearing, so an overlay with nothing to show costs neither a clear nor a
    // pass.
    if (clear == ClearMode::DepthOnly && state.list.IsEmpty()) return;

    const Rect pixels = camera.PixelRect();
    SetViewport(state.window.WindowScale(), Screen::Origin() + IVec2(pixels.min), pixels.Size());
    if (clear == ClearMode::SolidColor) {
        // glClear ignores the viewport but heeds the scissor box, which SetViewport has put round
        // this camera's rectangle. Without the test, the colour would cover the other cameras'
        // pictures too.
        glEnable(GL_SCISSOR_TEST);
        ClearSurface(camera.backgroundColor.WithAlpha(1));
        glDisable(GL_SCISSOR_TEST);
    } else if (!isFirst) {
        // Earlier cameras' depth would hide this one's things; their colours stay. The first
        // camera finds depth already cleared by DrawWorld.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    PassSettings settings = SceneLighting();
    settings.drawSky = clear == ClearMode::Sky;
    state.pass.Draw(state.list, settings);
}

}  // namespace

void Frame::DrawWorld() {
    RenderStats::Current() = {};
    FrameState& state = PerRun<FrameState>();
    const std::vector<const Camera*> cameras = CamerasInOrder();
    // A scissor test left on would confine the clears that follow to an old box.
    glDisable(GL_SCISSOR_TEST);
    for (const Camera* camera : cameras) {
        if (camera->target) DrawToTexture(state, *camera);
    }

    state.window.BindForWindow(Screen::WindowSize());
    ClearSurface(kBarColor);
    bool isFirst = true;
    for (const Camera* camera : cameras) {
        if (!camera->target) DrawToWindow(state, *camera, std::exchange(isFirst, false));
    }
    state.window.ResolveToWindow();
    // Cameras may have left a smaller or scaled viewport, and what comes next draws in the
    // window's own pixels.
    SetViewport(Screen::Origin(), Screen::Size());
}

bool Frame::PrepareAhead() {
    FrameState& state = PerRun<FrameState>();
    state.window.BindForWindow(Screen::WindowSize());
    const bool prepared = state.pass.PrepareAShader();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return prepared;
}

void Frame::Finish() { glFinish(); }

Bitmap Frame::Capture() {
    const Bitmap upsideDown = ReadSurface({0, 0}, Screen::WindowSize());
    Bitmap picture(upsideDown.width, upsideDown.height);
    for (int y = 0; y < picture.height; ++y) {
        // GL's first row is the bottom one and Bitmap's is the top: of three rows, row 0 is copied
        // from row 2.
        std::copy_n(upsideDown.At(0, picture.height - 1 - y), picture.width * 4, picture.At(0, y));
        // Alpha left in the window by blending would make parts of the saved picture see-through.
        for (int x = 0; x < picture.width; ++x) picture.At(x, y)[3] = 255;
    }
    return picture;
}
