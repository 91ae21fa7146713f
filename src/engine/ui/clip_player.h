// Keyframed motion for screens, and chains of effects.
//
//     UiClip clip;
//     clip.Pop(title, 0.1f).Alpha(group, {{0, 0}, {0.3f, 1}}).Mark(0.6f, "Shown");
//     player.OnEvent.Add(this, &Window::OnClipEvent);
//     player.Play(clip);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

// Curves, timed in seconds, that are bound to objects. A track whose object is gone is passed over.
class UiClip {
public:
    bool loop = false;

    // The time of the last key or mark.
    float Length() const { return length; }
    void Sample(float time) const;

    UiClip& Scale(GameObject& target, Curve curve);
    // Of the object's AlphaGroup, which is added if need be.
    UiClip& Alpha(GameObject& target, Curve curve);
    // The curve times `by`, from the anchored position that the object has now.
    UiClip& Move(GameObject& target, Vec2 by, Curve curve);
    // Degrees, anticlockwise.
    UiClip& Turn(GameObject& target, Curve curve);
    // The object is active from `from` until `until`, and inactive otherwise.
    UiClip& Active(GameObject& target, float from, float until = 1e9f);
    UiClip& Track(const Object& owner, Curve curve, std::function<void(float)> apply);
    // Grows from nothing, overshoots and settles.
    UiClip& Pop(GameObject& target, float start = 0, float duration = 0.35f);
    // A named event for the player to raise.
    UiClip& Mark(float time, std::string name);

private:
    friend class ClipPlayer;

    struct BoundCurve {
        ObjectId owner;
        Curve curve;
        std::function<void(float)> apply;
    };
    struct NamedTime {
        float time = 0;
        std::string name;
    };

    std::vector<BoundCurve> tracks;
    std::vector<NamedTime> marks;
    float length = 0;
};

// Plays one clip at a time, while its object is active.
class ClipPlayer : public Component {
public:
    UiClip clip;
    float speed = 1;
    // Real time, so that a window can open while play is paused.
    bool unscaled = true;
    bool playOnEnable = false;
    Event<const std::string&> OnEvent;

    // From the start; the first pose is taken at once.
    void Play();
    void Play(const UiClip& newClip);
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    // For the frame loop.
    void Advance();

private:
    void OnEnable() override;

    float time = 0;
    bool playing = false;
    bool atStart = false;
    unsigned playCount = 0;
};

// Shakes, flashes, fades and sounds that play together: a clip, and calls made as it starts.
class EffectSequence : public ClipPlayer {
public:
    std::vector<std::function<void()>> actions;
    // Ended when this one plays, because it moves the same things.
    Ref<EffectSequence> opposite;

    void Play();
};
