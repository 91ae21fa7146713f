/*
 * Turns the five finishing-move files into timelines and presets, all at once on the first request
 * in a run, and answers later requests from memory. Loading reads a file's timeline, checks its
 * markers, then points a preset at that timeline and adds a template for each prop. Presets hold
 * addresses of timelines and callers receive addresses of presets, so both live in maps whose
 * elements stay put.
 */
#include "content/fatality/fatality_presets.h"

#include <map>

#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/base/per_run.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models.h"
#include "engine/timeline/timeline.h"
#include "game/core/layers.h"
#include "game/levels/fatality/fatality_preset.h"
#include "game/levels/fatality/quick_time_event_track.h"
#include "game/ui/sequences/fatality_tracks.h"

namespace content {
namespace {

// Each kind is both the key a caller asks with and part of a file name: "gun" is read from
// timelines/fatality_gun.json.
constexpr const char* kKinds[] = {"blade", "blunt", "polearm", "gun", "magic"};

struct Presets {
    std::map<std::string, Timeline, std::less<>> timelines;
    std::map<std::string, FatalityPreset, std::less<>> presets;
    bool loaded = false;
};

Template<FatalitySpawnItem> PropTemplate(const std::string& model, const std::string& bone, Vec3 at, Vec3 rotation) {
    // Everything is captured by value, since the template can be built after the loop in Load that
    // held these strings has ended.
    return {model, [=](GameObject& root) {
                AddModel(root, model);
                auto& prop = root.Add<FatalitySpawnItem>();
                prop.parentBone = bone;
                prop.localPosition = at;
                prop.localRotation = FromEuler(rotation);
            }};
}

// A timeline that never reaches its finish signal leaves the fight waiting for ever, and one with two
// final hits pays twice.
void CheckMarkers(const DataNode& root, const Timeline& timeline) {
    int finalHits = 0;
    float finish = -1;
    bool returns = false;
    for (const auto& track : timeline.tracks) {
        for (const auto& marker : track->markers) {
            if (marker->signal == "FinalHit") ++finalHits;
            // The latest finish signal counts. The starting value of -1 means that none was seen,
            // so a marker at 0 still counts as one.
            if (marker->signal == "FinishQuickTimeEvent") finish = std::max(finish, marker->time);
        }
        if (track->name == "fatality") returns = returns || !track->clips.empty();
    }
    root.Check(finalHits == 1, "a finishing move has exactly one FinalHit");
    root.Check(finish >= 0, "a finishing move ends with FinishQuickTimeEvent");
    // The tolerance absorbs float rounding: in a move of 4 seconds a finish at 4 passes and one at
    // 3.9 fails.
    root.Check(finish >= timeline.duration - 1e-4f, "FinishQuickTimeEvent must be the last moment");
    root.Check(returns, "a finishing move needs its fatality track, to bring the hero back");
}

void Load(Presets& all) {
    // The move's own track, and the game's: sounds that play as their clip starts.
    TrackKinds kinds = FatalityTrackKinds();
    kinds.merge(GameTrackKinds());
    for (const char* kind : kKinds) {
        const std::string path = std::string("timelines/fatality_") + kind + ".json";
        ReadData(path, [&](const DataNode& root) {
            // The reference stays good while later kinds are added, because std::map does not move
            // its elements; the preset below stores its address.
            Timeline& timeline = all.timelines[kind] = Timeline::Read(root, kinds);
            CheckMarkers(root, timeline);
            FatalityPreset& preset = all.presets[kind];
            preset.playableAsset = &timeline;
            if (auto props = root.Find("props")) {
                for (const DataNode& prop : props->Items()) {
                    std::string model, bone = "Head";
                    Vec3 at{0}, rotation{0};
                    prop.Require("model", model);
                    prop.Check(Models::Has(model), "no such model");
                    prop.Read("bone", bone);
                    prop.Read("at", at);
                    prop.Read("rot", rotation);
                    preset.enemyFatalityItems.push_back(PropTemplate(model, bone, at, rotation));
                }
            }
        });
    }
    all.loaded = true;
}

}  // namespace

const FatalityPreset* FatalityPresetNamed(std::string_view name) {
    Presets& all = PerRun<Presets>();
    if (!all.loaded) Load(all);
    const auto found = all.presets.find(name);
    if (found == all.presets.end()) throw DataError(fmt::format("There is no finishing move \"{}\"", name));
    return &found->second;
}

// Any known kind would do, as one request loads all five.
void LoadFatalityPresets() { FatalityPresetNamed(kKinds[0]); }

}  // namespace content
