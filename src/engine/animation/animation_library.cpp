// Reads skeletons, clips and graphs, and checks every name in them against the others.
#include <filesystem>
#include <map>

#include "engine/animation/animator_graph.h"
#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/base/per_run.h"

namespace {

struct Library {
    std::map<std::string, Skeleton, std::less<>> skeletons;
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::vector<const AnimationClip*> clipOrder;
    std::map<std::string, AnimatorGraph, std::less<>> graphs;
    bool clipsRead = false;
};

Library& Loaded() { return PerRun<Library>(); }

// A bone's part of a key or a pose: turns in degrees and shifts in metres.
struct PoseParts {
    std::map<std::string, Quat> turns;
    std::map<std::string, Vec3> shifts;
};

void ReadBones(const DataNode& node, const Skeleton* skeleton, std::string_view key, std::map<std::string, Quat>& turns,
               std::map<std::string, Vec3>* shifts) {
    const auto members = node.Find(key);
    if (!members) return;
    for (const auto& [bone, value] : members->Members()) {
        value.Check(!skeleton || skeleton->Find(bone) >= 0,
                    fmt::format("the skeleton \"{}\" has no bone \"{}\"", skeleton ? skeleton->name : "", bone));
        if (shifts) (*shifts)[bone] = value.As<Vec3>();
        else turns[bone] = value.As<Quat>();
    }
}

PoseParts ReadPose(const DataNode& node, const Skeleton* skeleton, const std::map<std::string, PoseParts>& poses) {
    PoseParts parts;
    if (const auto named = node.Find("pose")) {
        std::vector<std::string> names;
        if (named->IsString()) names.push_back(named->As<std::string>());
        else names = named->As<std::vector<std::string>>();
        for (const std::string& name : names) {
            const auto found = poses.find(name);
            named->Check(found != poses.end(), fmt::format("there is no pose \"{}\" in this file", name));
            for (const auto& [bone, turn] : found->second.turns) parts.turns[bone] = turn;
            for (const auto& [bone, shift] : found->second.shifts) parts.shifts[bone] = shift;
        }
    }
    ReadBones(node, skeleton, "turn", parts.turns, nullptr);
    std::map<std::string, Quat> unused;
    ReadBones(node, skeleton, "shift", unused, &parts.shifts);
    return parts;
}

template <class Value>
void AddKey(std::vector<std::pair<std::string, KeyTrack<Value>>>& tracks, const std::string& bone,
            const typename KeyTrack<Value>::Key& key) {
    auto track = std::ranges::find(tracks, bone, &std::pair<std::string, KeyTrack<Value>>::first);
    if (track == tracks.end()) track = tracks.insert(tracks.end(), {bone, {}});
    track->second.keys.push_back(key);
}

// A loop closes by easing from its last key back into its first.
template <class Value>
void CloseLoop(KeyTrack<Value>& track, float length) {
    if (track.keys.empty() || track.keys.back().time >= length) return;
    auto closing = track.keys.front();
    closing.time = length;
    track.keys.push_back(closing);
}

void ReadClip(const DataNode& node, const Skeleton* skeleton, const std::map<std::string, PoseParts>& poses,
              AnimationClip& clip) {
    node.Require("length", clip.length);
    node.Check(clip.length > 0, "length must be above 0");
    node.Read("loop", clip.loop);
    float lastTime = -1;
    for (const DataNode& item : node["keys"].Items()) {
        const float time = item["time"].As<float>();
        item.Check(time > lastTime && time <= clip.length, "times must rise and lie within the length");
        lastTime = time;
        const Ease ease = item.Get("ease", Ease::InOutQuad);
        const PoseParts parts = ReadPose(item, skeleton, poses);
        for (const auto& [bone, turn] : parts.turns) AddKey(clip.turns, bone, {time, ease, turn});
        for (const auto& [bone, shift] : parts.shifts) AddKey(clip.shifts, bone, {time, ease, shift});
        if (const auto root = item.Find("root")) clip.root.keys.push_back({time, ease, root->As<Vec3>()});
    }
    node.Check(lastTime >= 0, "a clip needs a key");
    if (clip.loop) {
        for (auto& [bone, track] : clip.turns) CloseLoop(track, clip.length);
        for (auto& [bone, track] : clip.shifts) CloseLoop(track, clip.length);
        node.Check(clip.root.keys.empty() || clip.root.keys.front().value == Vec3(0),
                   "a looping clip's root must start at 0");
    }
    if (const auto curves = node.Find("curves"))
        for (const auto& [name, curve] : curves->Members()) clip.curves.emplace_back(name, curve.As<Curve>());
    if (const auto events = node.Find("events")) {
        for (const DataNode& item : events->Items()) {
            ClipEvent& event = clip.events.emplace_back();
            item.Require("time", event.time);
            item.Require("name", event.name);
            item.Check(event.time >= 0 && event.time <= clip.length, "an event must lie within the length");
            item.Check(clip.events.size() < 2 || clip.events.rbegin()[1].time <= event.time, "events must be in order");
        }
    }
}

void ReadClips(const std::string& path, const DataNode& root) {
    Library& library = Loaded();
    {
        const std::string skeletonName = root.Get("skeleton", std::string());
        const Skeleton* skeleton = skeletonName.empty() ? nullptr : &Animations::GetSkeleton(skeletonName);
        std::map<std::string, PoseParts> poses;
        if (const auto named = root.Find("poses"))
            for (const auto& [name, node] : named->Members()) poses[name] = ReadPose(node, skeleton, poses);
        for (const auto& [name, node] : root["clips"].Members()) {
            node.Check(!library.clips.contains(name), fmt::format("the clip \"{}\" is also in another file", name));
            AnimationClip clip{.name = name, .file = path, .skeleton = skeletonName};
            ReadClip(node, skeleton, poses, clip);
            library.clipOrder.push_back(&library.clips.emplace(name, std::move(clip)).first->second);
        }
    }
}

void ReadClipFile(const std::string& path) {
    ReadData(path, [&](const DataNode& root) { ReadClips(path, root); });
}

void ReadAllClips() {
    Library& library = Loaded();
    if (std::exchange(library.clipsRead, true)) return;
    try {
        for (const std::string& path : ListAssets("animations/clips", ".json")) ReadClipFile(path);
    } catch (...) {
        library.clips.clear();
        library.clipOrder.clear();
        library.clipsRead = false;
        throw;
    }
}

Skeleton::Limb ReadLimb(const DataNode& node) {
    Skeleton::Limb limb;
    node.Read("mass", limb.mass);
    node.Read("center", limb.center);
    node.Read("radius", limb.radius);
    node.Read("length", limb.length);
    node.Read("bend", limb.bend);
    node.Read("sideways", limb.sideways);
    node.Read("twist", limb.twist);
    node.Check(limb.mass > 0 && limb.radius > 0 && limb.length >= 0, "mass and radius must be above 0");
    node.Check(limb.bend.x <= limb.bend.y, "the least bend must come first");
    return limb;
}

int ParameterOf(const DataNode& node, const AnimatorGraph& graph) {
    const int index = graph.FindParameter(HashName(node.As<std::string>()));
    node.Check(index >= 0, fmt::format("there is no parameter \"{}\"", node.As<std::string>()));
    return index;
}

int FloatParameterOf(const DataNode& node, const AnimatorGraph& graph) {
    const int index = ParameterOf(node, graph);
    node.Check(graph.parameters[index].type == ParameterType::Float, "the parameter must be a float");
    return index;
}

Motion ReadMotion(const DataNode& node, const AnimatorGraph& graph) {
    Motion motion;
    if (node.IsString()) {
        const std::string name = node.As<std::string>();
        ReadAllClips();
        const auto found = Loaded().clips.find(name);
        node.Check(found != Loaded().clips.end(), fmt::format("there is no clip \"{}\"", name));
        const std::string skeleton = graph.skeleton ? graph.skeleton->name : "";
        node.Check(found->second.skeleton == skeleton,
                   fmt::format("the clip \"{}\" is for the skeleton \"{}\"", name, found->second.skeleton));
        for (const auto& [parameter, curve] : found->second.curves) {
            const int index = graph.FindParameter(HashName(parameter));
            node.Check(index >= 0 && graph.parameters[index].type == ParameterType::Float,
                       fmt::format("the clip \"{}\" drives \"{}\", which is no float of this graph", name, parameter));
        }
        motion.clip = &found->second;
        return motion;
    }
    motion.parameter = FloatParameterOf(node["blend"], graph);
    for (const DataNode& item : node["motions"].Items()) {
        const auto entry = item.Items();
        item.Check(entry.size() == 2, "a blended motion is [threshold, motion]");
        motion.blend.push_back({entry[0].As<float>(), ReadMotion(entry[1], graph)});
        item.Check(motion.blend.size() < 2 || motion.blend.rbegin()[1].threshold < motion.blend.back().threshold,
                   "thresholds must rise");
    }
    node.Check(!motion.blend.empty(), "a blend needs motions");
    return motion;
}

Condition ReadCondition(const DataNode& node, const AnimatorParameter& parameter) {
    Condition condition;
    switch (parameter.type) {
        case ParameterType::Trigger:
            node.Check(node.As<bool>(), "a trigger can only be asked for when set: true");
            break;
        case ParameterType::Bool: condition.value = node.As<bool>() ? 1 : 0; break;
        case ParameterType::Int:
            if (!node.IsArray()) {
                condition.value = static_cast<float>(node.As<int>());
                break;
            }
            [[fallthrough]];
        case ParameterType::Float: {
            const auto test = node.Items();
            node.Check(test.size() == 2, "a test is [\"<\", \">\", \"==\" or \"!=\", value]");
            static constexpr const char* kTests[] = {"==", "!=", ">", "<"};
            condition.test = static_cast<Condition::Test>(test[0].OneOf(kTests));
            condition.value = test[1].As<float>();
            break;
        }
    }
    return condition;
}

int StateOf(const DataNode& node, const AnimatorGraph& graph) {
    const int index = graph.FindState(node.As<std::string>());
    node.Check(index >= 0, fmt::format("there is no state \"{}\"", node.As<std::string>()));
    return index;
}

Transition ReadTransition(const DataNode& node, const AnimatorGraph& graph, bool fromAnyState) {
    Transition transition;
    transition.to = StateOf(node["to"], graph);
    if (const auto when = node.Find("when")) {
        for (const auto& [name, value] : when->Members()) {
            const int parameter = graph.FindParameter(HashName(name));
            value.Check(parameter >= 0, fmt::format("there is no parameter \"{}\"", name));
            Condition& condition =
                transition.conditions.emplace_back(ReadCondition(value, graph.parameters[parameter]));
            condition.parameter = parameter;
        }
    }
    if (const auto exitTime = node.Find("exitTime")) transition.exitTime = exitTime->As<float>();
    node.Read("duration", transition.duration);
    if (fromAnyState) {
        node.Read("toSelf", transition.toSelf);
        if (const auto except = node.Find("except"))
            for (const DataNode& item : except->Items()) transition.exceptFrom.push_back(StateOf(item, graph));
    }
    node.Check(transition.duration >= 0, "duration must not be negative");
    node.Check(transition.exitTime || !transition.conditions.empty(), "a transition needs a condition or an exit time");
    return transition;
}

void ReadParameters(const DataNode& node, AnimatorGraph& graph) {
    auto add = [&](const std::string& name, ParameterType type, float initial, const DataNode& at) {
        at.Check(graph.FindParameter(HashName(name)) < 0, fmt::format("the parameter \"{}\" is there twice", name));
        graph.parameters.push_back({name, HashName(name), type, initial});
    };
    if (const auto bools = node.Find("bools"))
        for (const auto& [name, value] : bools->Members()) add(name, ParameterType::Bool, value.As<bool>(), value);
    if (const auto ints = node.Find("ints"))
        for (const auto& [name, value] : ints->Members())
            add(name, ParameterType::Int, static_cast<float>(value.As<int>()), value);
    if (const auto floats = node.Find("floats"))
        for (const auto& [name, value] : floats->Members()) add(name, ParameterType::Float, value.As<float>(), value);
    if (const auto triggers = node.Find("triggers"))
        for (const DataNode& item : triggers->Items()) add(item.As<std::string>(), ParameterType::Trigger, 0, item);
}

void ReadGraph(const DataNode& root, AnimatorGraph& graph) {
    if (const auto skeleton = root.Find("skeleton"))
        graph.skeleton = &Animations::GetSkeleton(skeleton->As<std::string>());
    if (const auto parameters = root.Find("parameters")) ReadParameters(*parameters, graph);
    const auto states = root["states"].Members();
    root["states"].Check(!states.empty(), "a graph needs a state");
    for (const auto& [name, node] : states) {
        graph.states.push_back({.name = name, .pathHash = static_cast<int>(HashName(name))});
        node.Check(graph.states.back().pathHash != 0, "this name hashes to 0; choose another");
    }
    for (size_t i = 0; i < states.size(); ++i) {
        const DataNode& node = states[i].second;
        AnimatorState& state = graph.states[i];
        node.Read("tag", state.tag);
        state.motion = ReadMotion(node["motion"], graph);
        node.Read("speed", state.speed);
        node.Check(state.speed >= 0, "speed must not be negative");
        if (const auto parameter = node.Find("speedParameter"))
            state.speedParameter = FloatParameterOf(*parameter, graph);
        if (const auto transitions = node.Find("transitions"))
            for (const DataNode& item : transitions->Items())
                state.transitions.push_back(ReadTransition(item, graph, false));
    }
    if (const auto anyState = root.Find("anyState"))
        for (const DataNode& item : anyState->Items()) graph.anyState.push_back(ReadTransition(item, graph, true));
}

}  // namespace

int AnimatorGraph::FindParameter(uint32_t hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorGraph::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

namespace Animations {

const Skeleton& GetSkeleton(std::string_view name) {
    auto& skeletons = Loaded().skeletons;
    if (const auto found = skeletons.find(name); found != skeletons.end()) return found->second;
    Skeleton skeleton{.name = std::string(name)};
    ReadData(fmt::format("animations/skeletons/{}.json", name), [&](const DataNode& root) {
        for (const auto& [boneName, node] : root["bones"].Members()) {
            node.Check(skeleton.Find(boneName) < 0, "a bone's name must be unique");
            Skeleton::Bone& bone = skeleton.bones.emplace_back();
            bone.name = boneName;
            node.Require("at", bone.position);
            if (const auto parent = node.Find("parent")) {
                bone.parent = skeleton.Find(parent->As<std::string>());
                parent->Check(bone.parent >= 0, "the parent must be a bone listed above");
            }
            if (const auto limb = node.Find("limb")) bone.limb = ReadLimb(*limb);
        }
        if (const auto ragdoll = root.Find("ragdoll")) {
            ragdoll->Read("killDuration", skeleton.killDuration);
            ragdoll->Read("topple", skeleton.topple);
            ragdoll->Check(skeleton.killDuration >= 0, "killDuration must not be negative");
        }
    });
    return skeletons.emplace(name, std::move(skeleton)).first->second;
}

const AnimationClip* FindClip(std::string_view name) {
    ReadAllClips();
    const auto& clips = Loaded().clips;
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

const AnimationClip& Clip(std::string_view name) {
    if (const AnimationClip* clip = FindClip(name)) return *clip;
    throw std::runtime_error(fmt::format("there is no clip \"{}\"", name));
}

std::vector<const AnimationClip*> AllClips() {
    ReadAllClips();
    return Loaded().clipOrder;
}

const AnimatorGraph& Graph(std::string_view name) {
    auto& graphs = Loaded().graphs;
    if (const auto found = graphs.find(name); found != graphs.end()) return found->second;
    AnimatorGraph graph{.name = std::string(name)};
    ReadData(fmt::format("animations/{}.json", name), [&](const DataNode& root) { ReadGraph(root, graph); });
    return graphs.emplace(name, std::move(graph)).first->second;
}

void ReadClipsText(std::string_view name, std::string_view text) {
    ReadAllClips();
    ReadDataText(name, text, [&](const DataNode& root) { ReadClips(std::string(name), root); });
}

const AnimatorGraph& ReadGraphText(std::string_view name, std::string_view text) {
    AnimatorGraph graph{.name = std::string(name)};
    ReadDataText(name, text, [&](const DataNode& root) { ReadGraph(root, graph); });
    auto [placed, isNew] = Loaded().graphs.emplace(name, std::move(graph));
    if (!isNew) throw std::runtime_error(fmt::format("there is already a graph \"{}\"", name));
    return placed->second;
}

void LoadAll() {
    ReadAllClips();
    for (const std::string& path : ListAssets("animations", ".json")) {
        const std::filesystem::path file(path);
        if (file.parent_path().filename() == "animations") Graph(file.stem().string());
    }
}

}  // namespace Animations
