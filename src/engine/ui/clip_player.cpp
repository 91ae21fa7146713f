/*
 * Builds clips from curves bound to setters, and plays them. Each builder adds a track or a mark
 * and stretches the length, by which the player knows when to stop or wrap. Play rewinds and shows
 * the first pose; each Advance then moves the time, raises the marks it passed and samples the new
 * pose.
 */
#include "engine/ui/clip_player.h"

#include "engine/scene/clock.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace {

float EndOf(const Curve& curve) { return curve.keys.empty() ? 0 : curve.keys.back().time; }

}  // namespace

void UiClip::Sample(float time) const {
    // The setters hold plain references, so this test must come before the call. For the same
    // reason the owner given to Track must be the very object that the setter touches.
    for (const BoundCurve& track : tracks)
        if (track.owner.IsAlive()) track.apply(track.curve.Evaluate(time));
}

UiClip& UiClip::Track(const Object& owner, Curve curve, std::function<void(float)> apply) {
    length = std::max(length, EndOf(curve));
    tracks.push_back({owner.Id(), std::move(curve), std::move(apply)});
    return *this;
}

UiClip& UiClip::Scale(GameObject& target, Curve curve) {
    return Track(target, std::move(curve), [&target](float scale) { target.SetLocalScale(Vec3(scale, scale, 1)); });
}

UiClip& UiClip::Alpha(GameObject& target, Curve curve) {
    AlphaGroup& group = AlphaGroup::Of(target);
    return Track(group, std::move(curve), [&group](float alpha) { group.alpha = alpha; });
}

UiClip& UiClip::Move(GameObject& target, Vec2 by, Curve curve) {
    UiRect& rect = UiRect::Of(target);
    // Read while the clip is being built, so a replay starts from the same place and not from
    // where the last one ended.
    const Vec2 from = rect.AnchoredPosition();
    return Track(rect, std::move(curve), [&rect, from, by](float t) { rect.SetAnchoredPosition(from + by * t); });
}

UiClip& UiClip::Turn(GameObject& target, Curve curve) {
    return Track(target, std::move(curve), [&target](float degrees) { target.SetLocalEuler({0, 0, degrees}); });
}

UiClip& UiClip::Active(GameObject& target, float from, float until) {
    // The curve is the time itself. A switch is not a key: only its start, or a real end, counts towards the length.
    tracks.push_back({target.Id(), Curve::Linear({{0, 0}, {1e9f, 1e9f}}), [&target, from, until](float time) {
                          const bool on = time >= from && time < until;
                          if (target.IsActive() != on) target.SetActive(on);
                      }});
    // Active(x, 2) counts 2 towards the length, Active(x, 2, 5) counts 5.
    length = std::max(length, until < 1e8f ? until : from);
    return *this;
}

UiClip& UiClip::Pop(GameObject& target, float start, float duration) {
    // With a start of 0.1 and a duration of 0.35, it peaks at 0.31 and settles at 0.45.
    return Scale(target, Curve({{start, 0}, {start + duration * 0.6f, 1.12f}, {start + duration, 1}}));
}

UiClip& UiClip::Mark(float time, std::string name) {
    marks.push_back({time, std::move(name)});
    length = std::max(length, time);
    return *this;
}

void ClipPlayer::Play() {
    time = 0;
    playing = true;
    atStart = true;
    // Tells an Advance that is still raising marks that a handler has started play again.
    ++playCount;
    clip.Sample(0);
    Roster<ClipPlayer>::Add(this);
}

void ClipPlayer::Play(const UiClip& newClip) {
    clip = newClip;
    Play();
}

void ClipPlayer::OnEnable() {
    Roster<ClipPlayer>::Add(this);
    if (playOnEnable) Play();
}

void ClipPlayer::Advance() {
    if (!playing) return;
    const float before = time;
    time += (unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
    const unsigned run = playCount;
    // Marks at 0 are raised on the first step, then each one once as time passes it.
    for (const UiClip::NamedTime& mark : clip.marks) {
        // A step from 0.58 to 0.6 raises a mark at 0.6; the next step starts at 0.6 and leaves it
        // out. Marks passed in one step are raised in the order they were added, not by time.
        const bool passed = (atStart ? mark.time >= before : mark.time > before) && mark.time <= time;
        if (passed) OnEvent.RaiseGuarded(mark.name);
        // Leaving at once matters: a new clip replaces the marks being walked, and the time now
        // belongs to the new run.
        if (playCount != run || !playing) return;  // a handler started or stopped play
    }
    atStart = false;
    const float length = clip.Length();
    if (time >= length) {
        // A looping clip with no length ends like any other, as fmod by 0 gives no number.
        if (clip.loop && length > 0) {
            time = std::fmod(time, length);
            atStart = true;
        } else {
            // Held at the length, so that the last pose is the clip's end however long the frame
            // was.
            time = length;
            playing = false;
        }
    }
    clip.Sample(time);
}

void EffectSequence::Play() {
    // Stopped before this one takes its first pose. Stop only halts the other, leaving things
    // where it had moved them.
    if (EffectSequence* other = opposite) other->Stop();
    ClipPlayer::Play();
    for (const auto& action : actions) Guarded(action);
}
