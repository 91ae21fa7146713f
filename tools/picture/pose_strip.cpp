#include "picture/pose_strip.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "engine/animation/animator_graph.h"
#include "engine/animation/poser.h"
#include "engine/animation/skeleton.h"
#include "engine/render/skinned_renderer.h"
#include "picture/sheet.h"

namespace {

constexpr int kPoses = 6;
// Raised a little and to the side, so that a limb in front of the body still shows.
constexpr PictureAngle kSideView{35, 12};
// Room round the figure at rest for the arms and legs of a pose.
constexpr float kPoseMargin = 0.1f;

// One figure standing at the origin on the clip's skeleton.
struct Figure {
    GameObject& root;
    SkinnedRenderer& renderer;
    Poser poser;

    Figure(const AnimationClip& clip, const std::string& model)
        : root(GameObject::Create(clip.name)),
          renderer(root.Add<SkinnedRenderer>(Models::Get(model))),
          poser(root, false) {
        const std::vector<GameObject*> bones = AddBones(root, Animations::GetSkeleton(clip.skeleton));
        renderer.BindSkeleton(*bones.front());
    }
    ~Figure() { DestroyImmediately(&root); }

    Bitmap At(const AnimationClip& clip, float seconds, const View& view, int size) {
        Poser::Pose pose;
        poser.Clear(pose);
        poser.Add(clip, seconds, 1, pose);
        poser.Apply(pose);
        DrawList list;
        list.Reset(view);
        renderer.Draw(list);
        return TakePicture(list, {size, size}, kSheetBackground);
    }
};

}  // namespace

std::vector<const AnimationClip*> MatchClips(const std::vector<std::string>& patterns) {
    std::vector<const AnimationClip*> clips;
    for (const std::string& pattern : patterns) {
        const size_t before = clips.size();
        for (const AnimationClip* clip : Animations::AllClips())
            if (fnmatch(pattern.c_str(), clip->name.c_str(), 0) == 0) clips.push_back(clip);
        if (clips.size() == before) throw std::runtime_error(fmt::format("no clip matches \"{}\"", pattern));
    }
    return clips;
}

Bitmap PoseStrip(const std::vector<const AnimationClip*>& clips, const std::string& model,
                 std::optional<PictureAngle> angle, int cellSize) {
    if (cellSize == 0) cellSize = 1400 / kPoses;
    const View view = FrameMesh(Models::Get(model), angle.value_or(kSideView), kPoseMargin);
    std::vector<Bitmap> pictures;
    for (size_t row = 0; row < clips.size(); ++row) {
        const AnimationClip& clip = *clips[row];
        std::string events;
        for (const ClipEvent& event : clip.events) events += fmt::format(" {} at {:.2f} s", event.name, event.time);
        fmt::print("row {}: {}, {:.2f} s{}{}\n", row + 1, clip.name, clip.length, clip.loop ? ", looping" : "",
                   events.empty() ? "" : "," + events);
        Figure figure(clip, model);
        for (int i = 0; i < kPoses; ++i)
            pictures.push_back(figure.At(clip, clip.length * static_cast<float>(i) / (kPoses - 1), view, cellSize));
    }
    return TileSheet(pictures, kPoses);
}
