// Draws one DrawList into the bound surface: solid meshes near to far, the sky behind them, then whatever is
// see-through far to near.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"

class Shader;

struct PassSettings {
    Atmosphere atmosphere;
    Vec3 toLight{0, 1, 0};
    Vec3 lightColor{1, 1, 1};
    bool drawSky = false;
    bool topRowFirst = false;  // for textures and bitmaps; the window has its bottom row first

    // A white lamp over the viewer's left shoulder, and no fog.
    static PassSettings Studio(const View& view);
};

class ScenePass {
public:
    void Draw(DrawList& list, const PassSettings& settings);
    // Makes ready one of the shaders that the pass needs, if any is left; false when none is. It is compiled, then
    // drawn onto nothing in the bound surface, once in each way that the pass draws with it, since a driver that
    // draws on the processor compiles code of its own for each way on first use. Frames that draw no world yet can
    // take the shaders one at a time, so that the first frame that does has little left to compile.
    bool PrepareAShader();

private:
    using Item = DrawList::Item;

    void DrawToon(const DrawList& list, const Item& item, const PassSettings& settings);
    void DrawSky(const View& view, const PassSettings& settings);
    void DrawSeeThrough(DrawList& list, const PassSettings& settings);
    void BatchEffects(DrawList& list);
    void DrawEffects(const Item& batch);
    void UseEffectLayout();
    static void SetEffectAttributes();
    void Rehearse(Shader& shader);

    Mat4 viewProjection{1};
    std::vector<Item> batches;
    std::vector<uint32_t> sortedIndices;
    GpuObject effectLayout, effectVertices, effectIndices;
};
