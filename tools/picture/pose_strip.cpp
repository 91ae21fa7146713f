#include "picture/pose_strip.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "content/characters/rig.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/poser.h"
#include "engine/animation/skeleton.h"
#include "engine/render/skinned_renderer.h"
#include "picture/sheet.h"

namespace {

// Raised a little and to the side, so that a limb in front of the body still shows.
constexpr PictureAngle kSideView{35, 12};
// Room round the figure at rest for the arms and legs of a pose.
constexpr float kPoseMargin = 0.1f;

// The fighters' skeleton, and where an opponent's body begins: its distance once a lunge has closed in, or
// at the start of a fight, less the radius of its hit collider.
constexpr const char* kFighterSkeleton = "humanoid";
constexpr float kCloseTarget = 0.7f - 0.25f;
constexpr float kFarTarget = 3 - 0.25f;
// A clip whose root ends further away than this travels.
constexpr float kTravel = 0.2f;

// A held thing to show, from the clip's name: "rig_prop_one_handed" for "one_handed_attack_1".
const Mesh* PropFor(const std::string& clip) {
    std::string prefix = clip;
    for (size_t cut = prefix.rfind('_'); cut != std::string::npos; cut = prefix.rfind('_')) {
        prefix.resize(cut);
        if (const std::string model = "rig_prop_" + prefix; Models::Has(model)) return &Models::Get(model);
    }
    return nullptr;
}

bool Travels(const AnimationClip& clip) {
    return !clip.root.keys.empty() && glm::length(clip.root.Sample(clip.length)) > kTravel;
}

// One figure standing at the origin on the clip's skeleton; a fighter is built as the game builds it.
struct Figure {
    GameObject& root;
    GameObject* weaponPivot = nullptr;
    SkinnedRenderer* renderer = nullptr;
    std::optional<Poser> poser;

    Figure(const AnimationClip& clip, const std::string& model) : root(GameObject::Create(clip.name)) {
        GameObject& look = root.AddChild("Look");
        renderer = &look.Add<SkinnedRenderer>(Models::Get(model));
        if (clip.skeleton == kFighterSkeleton) {
            weaponPivot = content::BuildRig(root, RigSide::Hero).weaponPivot;
            renderer->BindSkeleton(*root.FindChild("Hips"));
        } else {
            renderer->BindSkeleton(*AddBones(root, Animations::GetSkeleton(clip.skeleton)).front());
        }
        poser.emplace(root, false);
    }
    ~Figure() { DestroyImmediately(&root); }

    Bitmap At(const AnimationClip& clip, float seconds, const View& view, int size) {
        Poser::Pose pose;
        poser->Clear(pose);
        poser->Add(clip, seconds, 1, pose);
        poser->Apply(pose);
        root.SetLocalPosition(clip.root.Sample(seconds));

        const Material plain;
        DrawList list;
        list.Reset(view);
        renderer->Draw(list);
        if (weaponPivot) {
            if (const Mesh* held = PropFor(clip.name)) list.AddMesh(*held, weaponPivot->WorldMatrix(), plain);
            const float target = Travels(clip) ? kFarTarget : kCloseTarget;
            list.AddMesh(Models::Get("rig_target"), glm::translate(Mat4(1), Vec3(0, 0, target)), plain);
            list.AddMesh(Models::Get("rig_ground"), Mat4(1), plain);
        }
        return TakePicture(list, {size, size * 5 / 4}, kSheetBackground);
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
                 std::optional<PictureAngle> angle, int cellSize, int poses) {
    if (cellSize == 0) cellSize = 1400 / poses;
    std::vector<Bitmap> pictures;
    for (size_t row = 0; row < clips.size(); ++row) {
        const AnimationClip& clip = *clips[row];
        std::string events;
        for (const ClipEvent& event : clip.events) events += fmt::format(" {} at {:.2f} s", event.name, event.time);
        fmt::print("row {}: {}, {:.2f} s{}{}\n", row + 1, clip.name, clip.length, clip.loop ? ", looping" : "",
                   events.empty() ? "" : "," + events);
        // A fighter's stage is framed the same for every clip, so that reach and travel compare.
        const bool staged = clip.skeleton == kFighterSkeleton;
        const char* frame = Travels(clip) ? "rig_stage_far" : "rig_stage";
        const View view =
            FrameMesh(Models::Get(staged ? frame : model), angle.value_or(kSideView), staged ? 0.02f : kPoseMargin);
        Figure figure(clip, model);
        for (int i = 0; i < poses; ++i) {
            const float seconds = clip.length * static_cast<float>(i) / static_cast<float>(poses - 1);
            pictures.push_back(figure.At(clip, seconds, view, cellSize));
        }
    }
    return TileSheet(pictures, poses);
}
