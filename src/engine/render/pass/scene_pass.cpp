/*
 * Draws a list of items in three stages: solid meshes, then the sky, then everything see-through
 * from back to front. DrawToon serves meshes in the first and last stage, while loose effect
 * triangles are gathered into batches by BatchEffects and drawn by DrawEffects. Draw must set the
 * view projection first, because both read it from the pass. The shaders are shared by all passes,
 * and PrepareAShader can ready them one at a time before any scene needs them.
 */
#include "engine/render/pass/scene_pass.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/render/gpu/gl.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/mesh.h"
#include "engine/render/render_stats.h"

namespace {

constexpr float kSkyRise = 0.25f;  // the slope of a ray 14 degrees above the horizon

struct Shaders {
    Shader toon{"toon"};
    // The same source built a second time for skinned meshes. The bone limit is passed in from
    // Mesh so that the shader and the meshes agree on it.
    Shader skinnedToon{"toon", fmt::format("#define SKINNED\n#define MAX_BONES {}", Mesh::kMaxBones)};
    Shader sky{"sky"};
    Shader effect{"effect"};
};

Shaders& GetShaders() {
    static Shaders shaders;
    return shaders;
}

std::array<Shader*, 4> AllShaders() {
    Shaders& shaders = GetShaders();
    return {&shaders.toon, &shaders.skinnedToon, &shaders.sky, &shaders.effect};
}

// A range as the shaders want it: its start and the inverse of its length.
Vec2 Ramp(float from, float to) { return {from, 1 / std::max(to - from, 1e-3f)}; }

void SetLight(Shader& shader, const PassSettings& settings, float fog) {
    shader.Set("toLight", settings.toLight);
    shader.Set("lightColor", settings.lightColor);
    shader.Set("shadeColor", Rgb(settings.atmosphere.shade));
    shader.Set("fog", Vec4(Rgb(settings.atmosphere.fogColor), fog));
    // A fog from 20 to 60 is sent as (20, 0.025), so a distance of 40 comes to (40 - 20) * 0.025 =
    // 0.5 without a division. Ramp keeps equal ends from dividing by zero.
    shader.Set("fogRange", Ramp(settings.atmosphere.fogStart, settings.atmosphere.fogEnd));
}

}  // namespace

// The layout of the see-through vertices, for the bound buffer.
void ScenePass::SetEffectAttributes() {
    using Vertex = DrawList::PackedVertex;
    SetAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// Stops after the first shader that had work to do, so a caller can spread the cost by calling
// again until it returns false.
bool ScenePass::PrepareAShader() {
    for (Shader* shader : AllShaders()) {
        if (!shader->Prepare()) continue;
        Rehearse(*shader);
        return true;
    }
    return false;
}

// Draws once with the shader in the states that the real drawing uses, since a driver may put off
// part of its work until the first draw. The states here have to follow those in DrawToon, DrawSky
// and DrawEffects, or the rehearsal covers the wrong case.
void ScenePass::Rehearse(Shader& shader) {
    Shaders& shaders = GetShaders();
    glEnable(GL_SCISSOR_TEST);
    // An empty scissor rectangle discards every pixel, so the target stays as it was.
    glScissor(0, 0, 0, 0);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader.Use();
    if (&shader == &shaders.toon || &shader == &shaders.skinnedToon) {
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        // Toon meshes are drawn without blending among the solids and with it among the
        // see-through items.
        for (const bool seeThrough : {false, true}) {
            (seeThrough ? glEnable : glDisable)(GL_BLEND);
            Mesh::Quad().Draw();
        }
    } else if (&shader == &shaders.sky) {
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        Texture::White().Bind();
        UseEffectLayout();
        const std::vector<DrawList::PackedVertex> corners(3);
        const std::vector<uint32_t> triangle{0, 1, 2};
        FillBuffer(GL_ARRAY_BUFFER, effectVertices.Name(), corners, GL_STREAM_DRAW);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, effectIndices.Name(), triangle, GL_STREAM_DRAW);
        SetEffectAttributes();
        // Effects marked as on top are drawn without the depth test, the others with it.
        for (const bool onTop : {false, true}) {
            (onTop ? glDisable : glEnable)(GL_DEPTH_TEST);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// The light stands above, to the left and behind the viewer, and moves with the view, so a model
// is lit alike from any angle. Fog begins at the far plane's distance, which leaves nearer
// subjects clear of it.
PassSettings PassSettings::Studio(const View& view) {
    return {.atmosphere = {.shade = {0.7f, 0.7f, 0.84f, 1}, .fogStart = view.farPlane, .fogEnd = view.farPlane * 2},
            .toLight = glm::normalize(view.up * 0.7f - view.right * 0.45f - view.forward * 0.6f),
            .topRowFirst = true};
}

void ScenePass::Draw(DrawList& list, const PassSettings& settings) {
    // All four are compiled for the first scene drawn, so that the compiler sets itself up once, not at each first use.
    for (Shader* shader : AllShaders()) shader->Prepare();
    viewProjection = list.viewProjection;
    // Turns the image upside down in clip space. GL stores the bottom row first, so the top row of
    // the picture then comes first in memory.
    if (settings.topRowFirst) viewProjection = Mat4(glm::mat3(1, 0, 0, 0, -1, 0, 0, 0, 1)) * viewProjection;
    glActiveTexture(GL_TEXTURE0);
    // Equal depths pass, so something drawn exactly at the cleared far depth still shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);

    // What is drawn first hides what comes later before it is shaded. Low orders are backgrounds, so they go last.
    std::ranges::sort(list.solid, {}, [](const Item& item) { return std::tuple(-item.order, item.distance); });
    for (const Item& item : list.solid) DrawToon(list, item, settings);
    if (settings.drawSky) DrawSky(list.view, settings);
    // Comes last because blending needs the finished colours behind it.
    DrawSeeThrough(list, settings);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Clearing the depth buffer obeys this mask too, so leaving it off would keep the next clear
    // from working.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Draws one mesh, solid or see-through; the caller has set the blending. The item's matrices are a
// run in the list: its bones if it is skinned, otherwise its model matrix.
void ScenePass::DrawToon(const DrawList& list, const Item& item, const PassSettings& settings) {
    const Material& material = *item.material;
    const Mat4* matrices = &list.matrices[item.first];
    Shader& shader = item.skinned ? GetShaders().skinnedToon : GetShaders().toon;
    shader.Use();
    shader.Set(item.skinned ? "bones" : "model", matrices, static_cast<int>(item.count));
    shader.Set("viewProjection", &viewProjection);
    shader.Set("eye", list.view.eye);
    // The two alphas multiply, so a tint of 0.5 on a material faded to 0.5 ends at 0.25.
    shader.Set("tint", Vec4(Rgb(material.tint), material.tint.a * material.alpha));
    shader.Set("flash", Vec4(Rgb(material.flash), material.flash.a));
    shader.Set("rimColor", Rgb(material.rimColor) * material.rimColor.a);
    shader.Set("rimRange", Ramp(material.rimMin, material.rimMax));
    // Studio light replaces only the light and fog of this item. Whether the picture is flipped
    // still comes from the settings of the pass.
    SetLight(shader, material.studioLight ? PassSettings::Studio(list.view) : settings, material.fog);

    const bool isMirrored = glm::determinant(glm::mat3(*matrices)) < 0;
    glFrontFace(isMirrored == settings.topRowFirst ? GL_CW : GL_CCW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    item.mesh->Draw();
}

void ScenePass::DrawSky(const View& view, const PassSettings& settings) {
    Shader& shader = GetShaders().sky;
    shader.Use();
    // The sky does not use the view projection, so a flipped picture has to be allowed for here as
    // well.
    const float upwards = settings.topRowFirst ? -view.up.y : view.up.y;
    // How steeply the middle of the view climbs, and what is added towards the right and upper
    // edges, in units of kSkyRise. A level view with a half extent of 0.5 upwards gives (0, 0, 2).
    shader.Set("rise", Vec3(view.forward.y, view.right.y * view.halfExtent.x, upwards * view.halfExtent.y) / kSkyRise);
    shader.Set("horizonColor", Rgb(settings.atmosphere.fogColor));
    shader.Set("zenithColor", Rgb(settings.atmosphere.skyColor));
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The sky leaves the depth buffer alone, so it cannot hide the see-through items that follow.
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    RenderStats::Current().CountDraw(1);
}

void ScenePass::DrawSeeThrough(DrawList& list, const PassSettings& settings) {
    BatchEffects(list);
    if (batches.empty()) return;
    UseEffectLayout();
    // All effects share one upload of vertices, and the batches pick ranges of the sorted indices.
    // This has to follow BatchEffects, which fills those indices.
    FillBuffer(GL_ARRAY_BUFFER, effectVertices.Name(), list.vertices, GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, effectIndices.Name(), sortedIndices, GL_STREAM_DRAW);
    SetEffectAttributes();

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Item& batch : batches) {
        if (batch.mesh) {
            DrawToon(list, batch, settings);
        } else {
            DrawEffects(batch);
        }
    }
}

void ScenePass::UseEffectLayout() {
    if (!effectLayout) {
        effectLayout = GpuObject(GpuObject::Kind::VertexArray);
        effectVertices = GpuObject(GpuObject::Kind::Buffer);
        effectIndices = GpuObject(GpuObject::Kind::Buffer);
    }
    glBindVertexArray(effectLayout.Name());
}

void ScenePass::BatchEffects(DrawList& list) {
    // Low orders first, then far before near. The stable sort keeps items that tie in the order
    // they were added, so they do not swap from frame to frame.
    std::ranges::stable_sort(list.seeThrough, {},
                             [](const Item& item) { return std::tuple(item.order, -item.distance); });
    batches.clear();
    sortedIndices.clear();
    for (const Item& item : list.seeThrough) {
        if (item.mesh) {
            batches.push_back(item);
        } else if (item.count > 0) {
            // Only neighbours in the sorted order may merge, or the blending order would change.
            // Runs of 6 and 3 indices with one style become a batch of 9 from 0; after a mesh, a
            // further run of 6 starts a new batch from 9.
            const bool continues = !batches.empty() && !batches.back().mesh &&
                                   batches.back().style.texture == item.style.texture &&
                                   batches.back().style.onTop == item.style.onTop;
            if (!continues) batches.push_back({.first = sortedIndices.size(), .style = item.style});
            batches.back().count += item.count;
            // Copies the run of indices as it is. They still point into the list's vertices, which
            // therefore need no sorting.
            const auto run = std::span(list.indices).subspan(item.first, item.count);
            sortedIndices.insert(sortedIndices.end(), run.begin(), run.end());
        }
    }
}

void ScenePass::DrawEffects(const Item& batch) {
    (batch.style.texture ? *batch.style.texture : Texture::White()).Bind();
    Shader& shader = GetShaders().effect;
    shader.Use();
    shader.Set("viewProjection", &viewProjection);
    glDisable(GL_CULL_FACE);
    (batch.style.onTop ? glDisable : glEnable)(GL_DEPTH_TEST);
    // Effects do not write depth, so overlapping ones blend instead of cutting each other off.
    glDepthMask(GL_FALSE);
    // Bound again for each batch, as a mesh drawn in between may have bound its own.
    glBindVertexArray(effectLayout.Name());
    // GL takes the offset into the bound index buffer as a pointer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.first * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    RenderStats::Current().CountDraw(static_cast<int>(batch.count / 3));
}
