/*
 * Draws clips as a sheet of poses, one row a clip. MatchClips turns patterns into clips, and
 * ClipStrips poses a single rigged figure at even times through each, adding a held prop, a target
 * post and the ground. The figure is shared by all rows, so every frame sets its position and pose
 * again before drawing.
 */
#include "picture/clip_strip.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "content/characters/rig.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/picture.h"
#include "engine/render/skinned_renderer.h"
#include "picture/sheet.h"

namespace {

// Where the opponent's body begins: its distance once a lunge has closed in, or at the start of a
// fight, less the radius of its hit collider.
constexpr const char* kFighterSkeleton = "humanoid";
// 0.45 ahead, and 2.75 for the far one below.
constexpr float kCloseTarget = 0.7f - 0.25f;
constexpr float kFarTarget = 3 - 0.25f;

// A held thing to show, from the clip's name: "rig_prop_one_handed" for "one_handed_attack_1".
const char* PropFor(const std::string& clip) {
    // Built once, on the first call, and kept for good, which is what keeps the returned c_str
    // pointers valid.
    static const std::vector<std::pair<std::string, std::string>> kProps = [] {
        std::vector<std::pair<std::string, std::string>> props;
        for (const std::string& name : Models::Names())
            if (name.starts_with("rig_prop_")) props.emplace_back(name.substr(9), name);
        // Longest first, so that the most exact name wins: were there props for both "one" and
        // "one_handed", "one_handed_attack_1" would get the second.
        std::ranges::sort(props, [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return props;
    }();
    for (const auto& [prefix, model] : kProps)
        if (clip.starts_with(prefix + "_")) return model.c_str();
    return nullptr;
}

}  // namespace

std::vector<const AnimationClip*> MatchClips(const std::vector<std::string>& patterns) {
    const std::vector<const AnimationClip*> all = Animations::AllClips();
    std::vector<const AnimationClip*> matched;
    for (const std::string& pattern : patterns) {
        const size_t before = matched.size();
        // Clips come out in the order of the patterns, and one that fits two patterns gets two
        // rows.
        for (const AnimationClip* clip : all)
            if (fnmatch(pattern.c_str(), clip->name.c_str(), 0) == 0) matched.push_back(clip);
        if (matched.size() == before) throw std::runtime_error(fmt::format("no clip matches \"{}\"", pattern));
    }
    return matched;
}

Bitmap ClipStrips(const std::vector<const AnimationClip*>& clips, const std::string& figureModel, int frames,
                  int cellSize) {
    GameObject& stage = GameObject::Create("Stage");
    GameObject& figure = stage.AddChild("Figure");
    const CharacterRig rig = content::BuildRig(figure, RigSide::Hero);
    auto& skin = figure.AddChild("Look").Add<SkinnedRenderer>(Models::Get(figureModel));
    skin.BindSkeleton(figure);
    const Material plain;

    std::vector<Bitmap> pictures;
    for (size_t row = 0; row < clips.size(); ++row) {
        const AnimationClip& clip = *clips[row];
        if (clip.skeleton != kFighterSkeleton)
            throw std::runtime_error(fmt::format("{} is not for the fighters' skeleton", clip.name));
        // Only the root's forward or backward distance at the clip's end counts, so a clip that
        // goes out and returns is treated as staying put.
        const bool travels = !clip.root.keys.empty() && std::abs(clip.root.Sample(clip.length).z) > 0.2f;
        const float target = travels ? kFarTarget : kCloseTarget;
        std::string events;
        for (const ClipEvent& event : clip.events) events += fmt::format(" {}@{:.2f}", event.name, event.time);
        fmt::print("row {}: {} ({:.2f} s{}){}\n", row + 1, clip.name, clip.length, clip.loop ? ", loops" : "", events);

        const char* prop = PropFor(clip.name);
        const Mesh* held = prop ? &Models::Get(prop) : nullptr;
        // Framed once a row from the stage and not from the pose, so the figure's movement shows
        // between frames.
        const View view = FrameMesh(Models::Get(travels ? "rig_stage_far" : "rig_stage"), {90, 6}, 0.02f);
        for (int i = 0; i < frames; ++i) {
            // Both ends are included: 8 frames of a 1.4 s clip fall 0.2 s apart, the last at 1.4.
            // The max avoids dividing by zero for a single frame.
            const float seconds = clip.length * static_cast<float>(i) / static_cast<float>(std::max(frames - 1, 1));
            figure.SetLocalPosition(clip.root.Sample(seconds));
            // Has to come before the drawing, since the prop below is placed by the weapon pivot's
            // matrix in this pose.
            rig.animator->Sample(clip.name, seconds);
            DrawList list;
            list.Reset(view);
            skin.Draw(list);
            if (held) list.AddMesh(*held, rig.weaponPivot->WorldMatrix(), plain);
            list.AddMesh(Models::Get("rig_target"), glm::translate(Mat4(1), Vec3(0, 0, target)), plain);
            list.AddMesh(Models::Get("rig_ground"), Mat4(1), plain);
            pictures.push_back(TakePicture(list, {cellSize, cellSize * 3 / 2}, kSheetBackground));
        }
    }
    DestroyImmediately(&stage);
    return TileSheet(pictures, frames);
}
