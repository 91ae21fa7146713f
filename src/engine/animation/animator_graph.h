// A state machine of clips as its file under assets/animations/ describes it (docs/content/animations.md).
// It holds no running state: every animator that plays it keeps its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/skeleton.h"

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    uint32_t hash = 0;
    ParameterType type = ParameterType::Float;
    float initial = 0;
};

// One clip, or several blended by a float parameter at rising thresholds.
struct Motion {
    struct Point;
    const AnimationClip* clip = nullptr;
    int parameter = -1;
    std::vector<Point> blend;
};

// A motion of a blend, and the parameter's value at which it has the whole weight.
struct Motion::Point {
    float threshold = 0;
    Motion motion;
};

struct Condition {
    enum class Test { Equal, NotEqual, Greater, Less };
    int parameter = 0;
    Test test = Test::Equal;
    float value = 1;
};

struct Transition {
    int to = 0;
    std::vector<Condition> conditions;  // all must hold
    std::optional<float> exitTime;      // normalized time of the state it leaves
    float duration = 0.1f;              // of the blend, in seconds
    bool toSelf = false;                // whether one from any state may restart the state it is in
    std::vector<int> exceptFrom;        // states that one from any state never leaves
};

struct AnimatorState {
    std::string name;
    int pathHash = 0;
    std::string tag;
    Motion motion;
    float speed = 1;
    int speedParameter = -1;  // a float that multiplies the speed
    std::vector<Transition> transitions;
};

struct AnimatorGraph {
    std::string name;
    const Skeleton* skeleton = nullptr;  // null for a graph of any named objects
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;  // the first is where it starts
    std::vector<Transition> anyState;   // tried before the state's own

    // -1 if there is none.
    int FindParameter(uint32_t hash) const;
    int FindState(std::string_view stateName) const;
};

namespace Animations {

// Read on first use and kept for the run. An unknown name or a faulty file throws, naming the file
// and the member.
const AnimatorGraph& Graph(std::string_view name);
const AnimationClip& Clip(std::string_view name);
// Null if there is none.
const AnimationClip* FindClip(std::string_view name);
const Skeleton& GetSkeleton(std::string_view name);
// Every clip, by file and then in the order written.
std::vector<const AnimationClip*> AllClips();
// For text from elsewhere, named as errors will call it. A name may not be used twice.
void ReadClipsText(std::string_view name, std::string_view text);
const AnimatorGraph& ReadGraphText(std::string_view name, std::string_view text);
// Reads every skeleton, clip and graph.
void LoadAll();

}  // namespace Animations
