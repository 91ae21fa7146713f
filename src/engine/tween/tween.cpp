/*
 * Keeps all tweens and delayed calls in one list and steps them once per update. Start appends a
 * record and returns a handle, whose setters write straight into that record. Update advances the
 * live records and only then erases those that are over, so callbacks may start, kill or complete
 * tweens while the list is being walked. Killing merely marks a record.
 */
#include "engine/tween/tween.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/clock.h"

struct RunningTween : Object {
    struct Callback {
        // May be another object than the tween's target, so its life is checked separately at each
        // call.
        ObjectId owner;
        std::function<void()> call;

        // A copy runs, because the callback may replace itself.
        void operator()() const {
            if (call && owner.IsAlive()) Guarded(std::function(call));
        }
    };

    bool IsOver() const { return ended || !target.IsAlive(); }

    void Advance() {
        elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
        // Summed frame times can fall just short: ten steps of 0.1 may give slightly less than 1.
        // The tolerance ends the tween on that step instead of one frame later.
        constexpr double kTolerance = 1e-6;
        const double time = elapsed - delay;
        if (time < -kTolerance) return;
        // A duration of 0 finishes here, before the division below. A negative loop count skips
        // the time test, and so never ends by itself.
        if (duration <= 0 || (loops >= 0 && time + kTolerance >= double{duration} * loops)) return Finish();

        // With a duration of 2 and a time of 2.5, cycles is 1.25: cycle 1, a quarter through,
        // which Yoyo turns into 0.75. The max matters because the tolerance lets in a time just
        // below 0, whose floor of -1 would show the tween nearly at its end.
        const double cycles = std::max(time, 0.0) / duration;
        const auto within = static_cast<float>(cycles - std::floor(cycles));
        Apply(IsBackwards(static_cast<int64_t>(cycles)) ? 1 - within : within);
    }

    void Finish() {
        // Set before the callbacks run, so that one which calls Complete on this tween finds it
        // inactive and does not finish it again.
        ended = true;
        // A Yoyo of 2 loops ends on a backward cycle, at 0, back where it started. If the step
        // throws, onComplete is not called.
        if (Apply(loops > 0 && IsBackwards(loops - 1) ? 0 : 1)) onComplete();
    }

    ObjectId target;
    std::function<Tweens::Step()> begin;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loops = 1;
    TweenLoop loopKind = TweenLoop::Restart;
    bool unscaled = false;
    bool ended = false;
    Callback onUpdate, onComplete;

private:
    bool IsBackwards(int64_t cycle) const { return loopKind == TweenLoop::Yoyo && cycle % 2 == 1; }

    // A tween that throws is logged once and dropped.
    bool Apply(float t) {
        try {
            // Emptied before it is called, so it runs once even if it throws. Completing a tween
            // during its delay also gets its start value here.
            if (begin) step = std::exchange(begin, nullptr)();
            // With a last key at 2 seconds, t = 0.25 reads the curve at 0.5. This needs at least
            // one key, which SetEase ensures.
            if (step) step(curve ? curve->Evaluate(t * curve->keys.back().time) : Eased(ease, t));
        } catch (const std::exception& exception) {
            Log::Exception(exception, "a tween");
            ended = true;
            return false;
        }
        onUpdate();
        return true;
    }

    Tweens::Step step;
    double elapsed = 0;
};

namespace {

struct TweenList {
    // Held by pointer, so that a record stays put when a callback starts a tween and the vector
    // grows.
    std::vector<std::unique_ptr<RunningTween>> all;
};

auto& AllTweens() { return PerRun<TweenList>().all; }

// Tweens that the visitor starts are not visited.
template <class Visitor>
void ForEachLiveTween(Visitor visit) {
    auto& all = AllTweens();
    for (size_t i = 0, count = all.size(); i < count; ++i)
        if (!all[i]->IsOver()) visit(*all[i]);
}

template <class Visitor>
void ForEachTweenOf(const Object* target, Visitor visit) {
    if (!target) return;
    // The id is copied first, because a callback may destroy the target during the walk.
    ForEachLiveTween([&, id = target->Id()](RunningTween& tween) {
        if (tween.target == id) visit(tween);
    });
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (!tween) return *this;
    tween->ease = ease;
    // Apply prefers a curve to an ease, so an old curve would hide the new ease.
    tween->curve.reset();
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (tween && !curve.keys.empty()) tween->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (tween) tween->delay = seconds;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (tween) tween->unscaled = unscaled;
    return *this;
}

Tween Tween::SetLoops(int count, TweenLoop kind) const {
    if (!tween) return *this;
    tween->loops = count;
    tween->loopKind = kind;
    return *this;
}

Tween Tween::OnUpdate(const Object* owner, std::function<void()> callback) const {
    if (tween) tween->onUpdate = {owner->Id(), std::move(callback)};
    return *this;
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const {
    if (tween) tween->onComplete = {owner->Id(), std::move(callback)};
    return *this;
}

bool Tween::IsActive() const { return tween && !tween->IsOver(); }

void Tween::Kill() const {
    if (tween) tween->ended = true;
}

void Tween::Complete() const {
    if (IsActive()) tween->Finish();
}

namespace Tweens {

Tween Start(const Object* target, float duration, std::function<Step()> begin) {
    if (!target) throw MissingObjectError("A tween needs a target");
    RunningTween& tween = *AllTweens().emplace_back(std::make_unique<RunningTween>());
    tween.target = target->Id();
    tween.duration = duration;
    tween.begin = std::move(begin);
    return Tween(&tween);
}

Tween Value(const Object* target, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, duration);
}

Tween DelayedCallInGameTime(const Object* owner, float seconds, std::function<void()> callback) {
    // The wait is the duration, not the delay. With no step to apply, the tween just runs out and
    // calls back.
    return Start(owner, seconds, nullptr).OnComplete(owner, std::move(callback));
}

Tween DelayedCall(const Object* owner, float realSeconds, std::function<void()> callback) {
    return DelayedCallInGameTime(owner, realSeconds, std::move(callback)).SetUnscaled();
}

void Kill(const Object* target) {
    ForEachTweenOf(target, [](RunningTween& tween) { tween.ended = true; });
}

void Complete(const Object* target) {
    ForEachTweenOf(target, [](RunningTween& tween) { tween.Finish(); });
}

bool IsTweening(const Object* target) {
    bool any = false;
    ForEachTweenOf(target, [&](RunningTween&) { any = true; });
    return any;
}

int Count() {
    int count = 0;
    ForEachLiveTween([&](RunningTween&) { ++count; });
    return count;
}

void Update() {
    ForEachLiveTween([](RunningTween& tween) { tween.Advance(); });
    std::erase_if(AllTweens(), [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace Tweens
