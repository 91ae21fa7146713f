#include "engine/ui/scroll_view.h"

#include "engine/base/curve.h"
#include "engine/platform/input.h"
#include "engine/scene/clock.h"

namespace {

// The share of its speed that a coasting list keeps after a second.
constexpr float kDecelerationRate = 0.135f;
constexpr float kStopSpeed = 10;  // units a second, too slow to see
// How quickly content pulled past its end springs back, in seconds.
constexpr float kSpringBack = 0.1f;
// How far a notch of the mouse wheel moves a list, in units.
constexpr float kWheelStep = 160;
// How stiffly content pulled past its end resists: the larger, the less it gives.
constexpr float kStiffness = 0.55f;
// A flick this fast (units a second) turns the page even if it has not moved far.
constexpr float kFlickSpeed = 600;

// Pulling past the end gives way less and less.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overshoot) * kStiffness / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

}  // namespace

Rect ScrollView::Range() const {
    const UiRect* moving = content;
    if (!moving) return {};
    const Rect view = Frame().LocalRect();
    const Rect own = moving->LocalRect();
    const Vec2 anchorPoint = Vec2(moving->object->LocalPosition()) - moving->AnchoredPosition();
    // Content larger than the window may show any part of itself; smaller content stays at the top left.
    const Vec2 showsEnd(view.max.x - anchorPoint.x - own.max.x, view.min.y - anchorPoint.y - own.min.y);
    const Vec2 showsStart(view.min.x - anchorPoint.x - own.min.x, view.max.y - anchorPoint.y - own.max.y);
    Rect range;
    range.min.x = std::min(showsEnd.x, showsStart.x);
    range.max.x = showsStart.x;
    range.min.y = showsStart.y;
    range.max.y = std::max(showsEnd.y, showsStart.y);
    return range;
}

Vec2 ScrollView::NormalizedPosition() const {
    const UiRect* moving = content;
    if (!moving) return {0, 1};
    const Rect range = Range();
    const Vec2 position = moving->AnchoredPosition();
    const Vec2 span = range.Size();
    return {span.x > 0 ? Clamp01((range.max.x - position.x) / span.x) : 0,
            span.y > 0 ? Clamp01((range.max.y - position.y) / span.y) : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    UiRect* moving = content;
    if (!moving) return;
    const Rect range = Range();
    moving->SetAnchoredPosition(
        {range.max.x - Clamp01(position.x) * range.Size().x, range.max.y - Clamp01(position.y) * range.Size().y});
    velocity = Vec2(0);
}

bool ScrollView::WantsDrag(const UiPointer& pointer) {
    if (!IsActiveAndEnabled() || !content) return false;
    const Vec2 moved = glm::abs(pointer.position - pointer.pressPosition);
    return (vertical && moved.y >= moved.x) || (horizontal && moved.x >= moved.y);
}

void ScrollView::OnBeginDrag(const UiPointer& pointer) {
    const UiRect* moving = content;
    if (!moving) return;
    dragging = true;
    velocity = Vec2(0);
    // From where the finger went down, so that the content keeps to it from the first touch.
    lastPosition = Frame().ScreenToLocal(pointer.pressPosition);
    dragStart = moving->AnchoredPosition() - lastPosition;
}

void ScrollView::OnDrag(const UiPointer& pointer) {
    UiRect* moving = content;
    if (!dragging || !moving || !IsActiveAndEnabled()) return;
    const Vec2 local = Frame().ScreenToLocal(pointer.position);
    lastPosition = local;

    // Past the ends, the content follows the finger less and less.
    const Rect range = Range();
    const Vec2 view = Frame().Size();
    const Vec2 wanted = dragStart + local;
    Vec2 position = moving->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            // An axis switched off in the middle of a drag stays where it is from now on.
            dragStart[axis] = position[axis] - local[axis];
            continue;
        }
        const float low = range.min[axis], high = range.max[axis];
        const float over = wanted[axis] < low ? wanted[axis] - low : wanted[axis] > high ? wanted[axis] - high : 0;
        position[axis] = over == 0 ? wanted[axis] : (over < 0 ? low : high) + RubberBand(over, view[axis]);
    }
    const float seconds = std::max(Time::UnscaledDelta(), 1e-4f);
    velocity = glm::mix(velocity, (position - moving->AnchoredPosition()) / seconds, 0.5f);
    moving->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const UiPointer&) { dragging = false; }

void ScrollView::Coast(float seconds) {
    UiRect* moving = content;
    if (!moving || seconds <= 0) return;
    const Rect range = Range();
    Vec2 position = moving->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const bool free = axis == 0 ? horizontal : vertical;
        const float low = range.min[axis], high = range.max[axis];
        if (!free) velocity[axis] = 0;
        if (position[axis] < low || position[axis] > high) {
            // Springs back to the end that it passed.
            const float end = position[axis] < low ? low : high;
            float speed = velocity[axis];
            position[axis] = SmoothDamp(position[axis], end, speed, kSpringBack, seconds);
            velocity[axis] = speed;
            if (std::abs(position[axis] - end) < 0.5f) position[axis] = end, velocity[axis] = 0;
        } else if (velocity[axis] != 0) {
            velocity[axis] *= std::pow(kDecelerationRate, seconds);
            if (std::abs(velocity[axis]) < kStopSpeed) velocity[axis] = 0;
            position[axis] += velocity[axis] * seconds;
        }
    }
    if (position != moving->AnchoredPosition()) moving->SetAnchoredPosition(position);
}

void ScrollView::LateUpdate() {
    if (dragging) return;
    // On a desktop the wheel scrolls the list under the mouse.
    if (const float notches = Input::Wheel(); notches != 0 && vertical && content && !dynamic_cast<Pager*>(this) &&
                                              Frame().ContainsScreenPoint(Input::PointerPosition())) {
        const Rect range = Range();
        UiRect& moving = *content;
        const float y = std::clamp(moving.AnchoredPosition().y - notches * kWheelStep, range.min.y, range.max.y);
        moving.SetAnchoredPosition({moving.AnchoredPosition().x, y});
        velocity.y = 0;
    }
    Coast(Time::UnscaledDelta());
}

void ScrollView::OnDisable() {
    if (dragging) OnEndDrag(UiPointer{});
    dragging = false;
    velocity = Vec2(0);
}

Pager::Pager() {
    horizontal = true;
    vertical = false;
}

void Pager::SetPages(const std::vector<GameObject*>& newPages, bool keepIndex) {
    UiRect* moving = content;
    if (!moving) return;
    pageCount = static_cast<int>(newPages.size());
    const float count = static_cast<float>(std::max(pageCount, 1));
    // The content is as many windows wide as there are pages, so it follows the window's size by itself.
    moving->SetPivot({0, 0.5f});
    moving->SetAnchors({0, 0}, {count, 1});
    moving->SetSizeDelta(Vec2(0));
    for (int i = 0; i < pageCount; ++i) {
        GameObject* pageObject = newPages[static_cast<size_t>(i)];
        pageObject->SetParent(moving->object, Keep::LocalPose);
        pageObject->SetSiblingIndex(i);
        UiRect& rect = UiRect::Of(*pageObject);
        rect.SetAnchors({static_cast<float>(i) / count, 0}, {static_cast<float>(i + 1) / count, 1});
        rect.SetOffsets(Vec2(0), Vec2(0));
    }
    const int previous = page;
    page = keepIndex ? std::clamp(page, 0, std::max(pageCount - 1, 0)) : 0;
    slideDuration = 0;
    dragging = false;
    velocity = Vec2(0);
    moving->SetAnchoredPosition({-static_cast<float>(page) * Frame().Size().x, 0});
    if (page != previous) OnPageChanged(page);
}

void Pager::GoToPage(int index, float duration) {
    UiRect* moving = content;
    if (!moving || pageCount == 0) return;
    index = std::clamp(index, 0, pageCount - 1);
    slideFrom = moving->AnchoredPosition().x;
    slideTime = 0;
    slideDuration = duration;
    if (duration <= 0) moving->SetAnchoredPosition({-static_cast<float>(index) * Frame().Size().x, 0});
    if (index != page) {
        page = index;
        OnPageChanged(page);
    }
}

void Pager::OnBeginDrag(const UiPointer& pointer) {
    slideDuration = 0;
    ScrollView::OnBeginDrag(pointer);
}

void Pager::OnEndDrag(const UiPointer& pointer) {
    ScrollView::OnEndDrag(pointer);
    const UiRect* moving = content;
    const float width = Frame().Size().x;
    if (!moving || width <= 0) return;
    const float shown = -moving->AnchoredPosition().x / width;
    int target = static_cast<int>(std::lround(shown));
    // A flick turns the page in its direction, however little it has moved.
    if (velocity.x < -kFlickSpeed && shown > static_cast<float>(page) - 0.5f) target = std::max(target, page + 1);
    if (velocity.x > kFlickSpeed && shown < static_cast<float>(page) + 0.5f) target = std::min(target, page - 1);
    velocity = Vec2(0);
    GoToPage(target);
}

void Pager::Coast(float seconds) {
    UiRect* moving = content;
    if (!moving) return;
    const float goal = -static_cast<float>(page) * Frame().Size().x;
    float x = goal;
    if (slideDuration > 0 && slideTime < slideDuration) {
        slideTime += seconds;
        x = LerpUnclamped(slideFrom, goal, Eased(Ease::OutCubic, slideTime / slideDuration));
    }
    if (moving->AnchoredPosition().x != x) moving->SetAnchoredPosition({x, moving->AnchoredPosition().y});
}
