/*
 * Flattens the active canvases into one list of graphics, back to front, and answers from it what
 * to paint, what a finger touches and what can be seen. Painting reads the list forwards, while
 * hit tests read it backwards and then climb the parents to the nearest object with handlers. The
 * list is built afresh for each query, so a handler that hides or moves something changes the next
 * answer. A press is recorded by pointer id when the finger goes down; moves and the release find
 * it there, and the release removes it.
 */
#include "engine/ui/ui_system.h"

#include <map>
#include <optional>

#include "engine/base/per_run.h"
#include "engine/camera/camera_director.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/world_graphics.h"

namespace {

// A finger moves this far, in layout units, before it drags rather than taps.
constexpr float kDragThreshold = 18;
// Layout is settled in a few passes, for groups whose size their parents' groups set.
constexpr int kLayoutPasses = 3;
// What is drawn over a label at least this opaque hides it.
constexpr float kOpaque = 0.95f;

// A graphic as it is drawn this frame, with what the objects above it make of it.
struct Drawn {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    float alpha = 1;
    // No value means no mask applies, which differs from an empty rectangle, where nothing shows.
    std::optional<Rect> clip;
    bool touchable = true;
};

// Handed down by value, so what one branch of the tree adds does not reach its siblings.
struct Walk {
    float alpha = 1;
    std::optional<Rect> clip;
    bool touchable = true;
};

// Adds an object's own graphics before those of its children, so children are drawn over their
// parent and later siblings over earlier ones.
void Collect(GameObject& node, const Canvas& canvas, Walk walk, std::vector<Drawn>& drawn) {
    if (!node.IsActiveInHierarchy()) return;
    // Another canvas below this one draws its own objects, in its own place in the order.
    if (const Canvas* inner = node.Get<Canvas>(); inner && inner != &canvas) return;
    // Groups and masks are gathered before any graphic is added, so they act on graphics of the
    // same object whatever the order of its components. Nested groups multiply: 0.5 inside 0.5
    // leaves 0.25.
    for (Component* component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = dynamic_cast<AlphaGroup*>(component)) {
            walk.alpha *= group->alpha;
            walk.touchable = walk.touchable && group->takesTouches;
        } else if (dynamic_cast<ClipMask*>(component)) {
            const Rect mask = UiRect::Of(node).WorldRect();
            // Nested masks can only narrow the area.
            walk.clip = walk.clip ? walk.clip->Intersection(mask) : mask;
        }
    }
    for (Component* component : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->IsEnabled())
            drawn.push_back({graphic, &canvas, walk.alpha, walk.clip, walk.touchable && canvas.takesTouches});
    for (GameObject* child : node.Children()) Collect(*child, canvas, walk, drawn);
}

// What the groups above a canvas make of it; masks above it do not reach it.
Walk Inherited(const Canvas& canvas) {
    Walk walk;
    // Begins at the parent, because Collect reads the canvas's own groups; beginning at the canvas
    // would count them twice, turning an alpha of 0.5 into 0.25.
    for (const GameObject* node = canvas.object->Parent(); node; node = node->Parent()) {
        for (const AlphaGroup* group : node->GetAll<AlphaGroup>()) {
            if (!group->IsEnabled()) continue;
            walk.alpha *= group->alpha;
            walk.touchable = walk.touchable && group->takesTouches;
        }
    }
    return walk;
}

std::vector<const Canvas*> CanvasesInOrder() {
    std::vector<const Canvas*> canvases;
    Roster<Canvas>::ForEach([&](const Canvas& canvas) { canvases.push_back(&canvas); });
    // Pairs compare sortingOrder first, and EnabledAt only between equals: (0, 7) comes before (1,
    // 2), and (1, 2) before (1, 5), which is drawn in front.
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->sortingOrder, canvas->EnabledAt()); });
    return canvases;
}

// Every graphic that is drawn, back to front.
std::vector<Drawn> DrawnGraphics() {
    std::vector<Drawn> drawn;
    // Each canvas adds its graphics as one block, so nothing on a lower canvas can come in front
    // of a higher one.
    for (const Canvas* canvas : CanvasesInOrder()) Collect(*canvas->object, *canvas, Inherited(*canvas), drawn);
    return drawn;
}

bool TakesTouchAt(const Drawn& entry, Vec2 point) {
    if (!entry.touchable || !entry.graphic->takesTouches) return false;
    // What a mask cuts away cannot be touched either.
    if (entry.clip && !entry.clip->Contains(point)) return false;
    return entry.graphic->Covers(point);
}

// Handler is an interface beside Component, so it is found by a cast across the object. Only the
// component's own switch is checked here, not whether the object is active.
template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& node) {
    std::vector<Handler*> handlers;
    for (Component* component : node.Components())
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsEnabled())
            handlers.push_back(handler);
    return handlers;
}

// A finger that went down on the interface, until it is lifted.
struct Press {
    // The references outlive single events, and handlers may destroy things in between, so they
    // are tested again before use.
    Ref<GameObject> object;  // whose handlers have it
    // The object of the frontmost graphic, which may lie below the one with the handlers; the
    // search for a dragger begins here.
    Ref<GameObject> touched;
    std::vector<Ref<Component>> handlers;
    // Set when a handler accepts the drag. While it is set, the release makes no click.
    Ref<Component> dragger;
    UiPointer pointer;
    Vec3 pressedSpot{0};  // where the finger went down, in the pressed object's own space
    bool moved = false;   // far enough to count as a drag, taken or not
};

struct Presses {
    // A map keeps references to its entries valid when others come or go, so one finger's press
    // can be held while handlers run.
    std::map<int, Press> byPointer;
};

// Scales the threshold with the screen's width: on a screen twice as wide as the design, 18 units
// become 36 pixels.
float DragThresholdPixels() { return kDragThreshold * static_cast<float>(Screen::Size().x) / Canvas::kDesignWidth; }

void Down(const PointerEvent& event) {
    Press press;
    press.pointer = {event.pointer, event.position, event.position, Vec2(0)};
    // Kept even if no object above it handles presses, since something above it may still take a
    // drag.
    if (Graphic* graphic = Ui::GraphicAt(event.position)) press.touched = graphic->object;
    press.object = Ui::HandlerAt(event.position);
    // The interface's world space is in screen pixels, so the event's position converts directly.
    // Up turns this spot back into a screen point.
    if (GameObject* target = press.object) press.pressedSpot = target->ToLocal(Vec3(event.position, 0));
    if (GameObject* target = press.object)
        for (PointerHandler* handler : HandlersOn<PointerHandler>(*target))
            press.handlers.emplace_back(dynamic_cast<Component*>(handler));
    Presses& presses = PerRun<Presses>();
    // Stored before the handlers run, and the loop below walks the local copy, so changes to the
    // map cannot disturb it.
    presses.byPointer[event.pointer] = press;
    // Each handler is tested at its turn, as an earlier one may have destroyed it, and is guarded
    // by itself so that its failure does not keep the others from the event.
    for (Component* handler : press.handlers)
        if (handler) Guarded([&] { dynamic_cast<PointerHandler*>(handler)->OnPointerDown(press.pointer); });
}

void StartDrag(Press& press) {
    // Set even if nobody takes the drag, so the search is made once per press.
    press.moved = true;
    // The nearest willing handler wins. One that refuses in WantsDrag leaves the drag to something
    // further up, as when a button lies inside a larger area that can be dragged.
    for (GameObject* node = press.touched; node; node = node->Parent()) {
        for (DragHandler* handler : HandlersOn<DragHandler>(*node)) {
            auto* component = dynamic_cast<Component*>(handler);
            if (!component->IsActiveAndEnabled() || !handler->WantsDrag(press.pointer)) continue;
            // Recorded before the call, so OnEndDrag still follows if OnBeginDrag fails.
            press.dragger = component;
            Guarded([&] { handler->OnBeginDrag(press.pointer); });
            return;
        }
    }
}

void Move(const PointerEvent& event) {
    auto found = PerRun<Presses>().byPointer.find(event.pointer);
    // A finger whose press was not accepted has no entry, so its moves are ignored.
    if (found == PerRun<Presses>().byPointer.end()) return;
    Press& press = found->second;
    // The delta must be taken before the position is overwritten: from x = 100 to x = 130 it is
    // 30.
    press.pointer.delta = event.position - press.pointer.position;
    press.pointer.position = event.position;
    // Measured from where the finger went down, not from the last event, so a slow drag adds up
    // too. The event that starts a drag also reaches OnDrag below.
    if (!press.moved && glm::length(event.position - press.pointer.pressPosition) > DragThresholdPixels())
        StartDrag(press);
    if (Component* dragger = press.dragger; dragger && dragger->IsActiveAndEnabled())
        Guarded([&] { dynamic_cast<DragHandler*>(dragger)->OnDrag(press.pointer); });
}

void Up(const PointerEvent& event) {
    auto& presses = PerRun<Presses>().byPointer;
    auto found = presses.find(event.pointer);
    if (found == presses.end()) return;
    // Taken out of the map before any handler runs, so the press is over whatever they do.
    Press press = std::move(found->second);
    presses.erase(found);
    press.pointer.delta = event.position - press.pointer.position;
    press.pointer.position = event.position;
    // Handlers hear of the release wherever the finger is and whether or not it dragged; only the
    // click depends on that.
    for (Component* handler : press.handlers)
        if (handler) Guarded([&] { dynamic_cast<PointerHandler*>(handler)->OnPointerUp(press.pointer); });
    // A dragger disabled during the drag gets no more OnDrag, but still gets this call, so it can
    // finish what it began.
    if (Component* dragger = press.dragger)
        Guarded([&] { dynamic_cast<DragHandler*>(dragger)->OnEndDrag(press.pointer); });
    // Looked up after the calls above, so an object that they hid or covered is not clicked.
    const bool stillOver = press.object && Ui::HandlerAt(event.position) == press.object.Get();
    // A still finger on a window that grows or slides in chose what it pressed, wherever the window
    // carried it, so long as the spot pressed is still there and uncovered.
    const bool still =
        !press.moved && glm::length(event.position - press.pointer.pressPosition) <= DragThresholdPixels();
    // If the button slid up 50 pixels under a still finger, the pressed spot is now 50 pixels
    // higher, and the hit test there must find the same object.
    const bool carried = press.object && still && press.object->IsActiveInHierarchy() &&
                         Ui::HandlerAt(Vec2(press.object->ToWorld(press.pressedSpot))) == press.object.Get();
    // A finger lifted because the game lost focus (a call, another app) has chosen nothing.
    if (press.dragger || !(stillOver || carried) || !Application::HasFocus()) return;
    // A finger that moved past the threshold without anyone taking the drag still clicks if it is
    // lifted over the same object.
    for (Component* handler : press.handlers)
        if (handler) Guarded([&] { dynamic_cast<PointerHandler*>(handler)->OnClick(press.pointer); });
}

// Whether a graphic drawn in front of a point leaves nothing behind it to be read there.
bool Hides(const Drawn& front, Vec2 point) {
    const Graphic& graphic = *front.graphic;
    const auto* image = dynamic_cast<const Image*>(&graphic);
    // Only these kinds of picture can hide something; text never does.
    if (!image && !dynamic_cast<const CutoutOverlay*>(&graphic) && !dynamic_cast<const TextureImage*>(&graphic))
        return false;
    // A partly filled image counts as hiding nothing, even where it is filled.
    if (image && image->fill != Image::Fill::None && image->fillAmount < 1) return false;
    // The factors multiply, and the fainter end of the gradient counts: an opaque image in a group
    // of alpha 0.9 stays below 0.95 and hides nothing.
    const float alpha =
        front.alpha * graphic.color.a * graphic.tint.a * std::min(graphic.gradient.top.a, graphic.gradient.bottom.a);
    if (alpha < kOpaque || (front.clip && !front.clip->Contains(point))) return false;
    return graphic.Covers(point);
}

// Joins the labels with single spaces, so "Buy" and "100" give "Buy 100"; empty ones are skipped
// and leave no double space.
std::string TextsInside(const GameObject& object) {
    std::string text;
    for (const Label* label : object.GetAllInChildren<Label>()) {
        if (!label->IsEnabled()) continue;
        const std::string plain = label->PlainText();
        if (plain.empty()) continue;
        if (!text.empty()) text += ' ';
        text += plain;
    }
    return text;
}

// Where a label in the world stands on the screen; nothing when it is behind the eye.
std::optional<Rect> ScreenArea(const Camera& camera, const WorldLabel& label) {
    const Vec3 centre = label.object->Position();
    if (camera.WorldToScreen(centre).z <= 0) return std::nullopt;
    const Vec2 half = label.Size() / 2.0f;
    // The same choice of axes as WorldGraphic::DrawFlat makes, so the area matches what is drawn.
    const Vec3 right = (label.faceCamera ? camera.object->Right() : label.object->Right()) * half.x;
    const Vec3 up = (label.faceCamera ? camera.object->Up() : label.object->Up()) * half.y;
    const Vec2 first(camera.WorldToScreen(centre - right - up));
    // A tilted label is not upright on the screen, so the box grows from one corner until it
    // encloses all four.
    Rect area{first, first};
    for (const Vec3 corner : {centre + right - up, centre - right + up, centre + right + up}) {
        const Vec2 point(camera.WorldToScreen(corner));
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

// A label that can be read, or a picture drawn whole rather than sliced as a panel's frame is.
std::optional<Ui::VisibleRect::Kind> KindOf(const Drawn& entry) {
    const Graphic& graphic = *entry.graphic;
    // Too faint to count as seen: a group of 0.2 over a colour of 0.2 gives 0.04.
    if (entry.alpha * graphic.color.a * graphic.tint.a < 0.05f) return std::nullopt;
    if (const auto* label = dynamic_cast<const Label*>(&graphic))
        return label->PlainText().empty() ? std::nullopt : std::optional(Ui::VisibleRect::Kind::Text);
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || !image->sprite) return std::nullopt;
    const Insets border = image->sprite.Border();
    if (border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0) return std::nullopt;
    return Ui::VisibleRect::Kind::Picture;
}

}  // namespace

namespace Ui {

void DeliverPointers(bool acceptPresses) {
    // Events are handled in the order they came, so a press and its release in one frame still
    // make a click.
    for (const PointerEvent& event : Input::PointerEvents()) {
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                if (acceptPresses) Down(event);
                break;
            case PointerEvent::Kind::Move: Move(event); break;
            case PointerEvent::Kind::Up: Up(event); break;
        }
    }
}

void AdvanceClips() {
    Roster<ClipPlayer>::ForEach([](ClipPlayer& player) { player.Advance(); });
}

void UpdateLayout() {
    Roster<Canvas>::ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
    // Inner groups first, so that one that fits its content is measured before its parent places it; a group that
    // a rebuild resized is seen to in the next pass.
    std::vector<std::pair<int, Ref<LayoutGroup>>> groups;
    // Depth is stored negated so that an ascending sort puts the deepest first: depths 3 and 5
    // become -3 and -5, and -5 leads. The stable sort keeps groups of equal depth in roster order.
    Roster<LayoutGroup>::ForEach([&](LayoutGroup& group) {
        int depth = 0;
        for (const GameObject* node = group.object; node; node = node->Parent()) ++depth;
        groups.emplace_back(-depth, &group);
    });
    std::ranges::stable_sort(groups, {}, &std::pair<int, Ref<LayoutGroup>>::first);
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
        bool rebuilt = false;
        // A rebuild may destroy or disable other groups, hence the check at each turn.
        // RebuildIfChanged stands left of the "or" so that it runs even when an earlier group has
        // already set the flag.
        for (auto& [depth, group] : groups)
            if (LayoutGroup* live = group; live && live->IsActiveAndEnabled())
                Guarded([&] { rebuilt = live->RebuildIfChanged() || rebuilt; });
        if (!rebuilt) break;
    }
    // Anchors follow last, once the canvases and layouts have settled.
    Roster<WorldAnchor>::ForEach([](WorldAnchor& anchor) { anchor.Follow(); });
}

void Draw() {
    // One painter is kept between frames, so it must be cleared before use.
    static UiPainter painter;
    painter.Clear();
    for (const Drawn& entry : DrawnGraphics()) {
        painter.transform = entry.graphic->object->WorldMatrix();
        painter.alpha = entry.alpha;
        painter.clip = entry.clip;
        Guarded([&] { entry.graphic->Paint(painter); });
    }
    painter.DrawToScreen();
}

Graphic* GraphicAt(Vec2 screenPoint) {
    const std::vector<Drawn> drawn = DrawnGraphics();
    // The last entry is the frontmost, so the first hit from the end wins.
    for (auto entry = drawn.rbegin(); entry != drawn.rend(); ++entry)
        if (TakesTouchAt(*entry, screenPoint)) return entry->graphic;
    return nullptr;
}

// Climbs only from the frontmost graphic. If nothing above that one handles presses, the answer is
// null, and the touch does not fall through to what lies behind.
GameObject* HandlerAt(Vec2 screenPoint) {
    Graphic* graphic = GraphicAt(screenPoint);
    for (GameObject* node = graphic ? graphic->object : nullptr; node; node = node->Parent())
        if (!HandlersOn<PointerHandler>(*node).empty()) return node;
    return nullptr;
}

std::vector<VisibleRect> VisibleRects() {
    std::vector<VisibleRect> seen;
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    if (const Camera* camera = MainCamera()) {
        for (const Renderer* renderer : Renderer::All()) {
            const auto* label = dynamic_cast<const WorldLabel*>(renderer);
            if (!label || !label->IsActiveAndEnabled() || label->color.a <= 0) continue;
            const std::optional<Rect> area = ScreenArea(*camera, *label);
            const Vec2 centre(camera->WorldToScreen(label->object->Position()));
            std::string plain = label->PlainText();
            if (area && screen.Contains(centre) && !plain.empty())
                seen.push_back({VisibleRect::Kind::Text, std::move(plain), *area, centre, label->object});
        }
    }
    const std::vector<Drawn> drawn = DrawnGraphics();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto kind = KindOf(drawn[i]);
        if (!kind) continue;
        const Graphic& graphic = *drawn[i].graphic;
        Rect area = graphic.Frame().WorldRect();
        if (drawn[i].clip) area = area.Intersection(*drawn[i].clip);
        // The area returned keeps what runs off the screen, but the middle is that of the visible
        // part: from x = -50 to 150 the area stays whole and the middle is at 75.
        const Rect onScreen = area.Intersection(screen);
        if (onScreen.Size().x <= 0 || onScreen.Size().y <= 0) continue;
        const Vec2 centre = onScreen.Center();
        // Only later entries can be in front, and only the middle is tested. Objects inside this
        // one do not hide it, so a picture with an icon on it still counts.
        const bool hidden =
            std::any_of(drawn.begin() + static_cast<ptrdiff_t>(i) + 1, drawn.end(), [&](const Drawn& front) {
                return !front.graphic->object->IsInside(graphic.object) && Hides(front, centre);
            });
        if (hidden) continue;
        const auto* label = dynamic_cast<const Label*>(&graphic);
        seen.push_back({*kind, label ? label->PlainText() : "", area, centre, graphic.object});
    }
    return seen;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (VisibleRect& rect : VisibleRects())
        if (rect.kind == VisibleRect::Kind::Text) texts.push_back({std::move(rect.text), rect.seenAt, rect.object});
    return texts;
}

std::vector<ReachableControl> ReachableControls() {
    std::vector<ReachableControl> controls;
    std::vector<const GameObject*> seen;
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    for (const Drawn& entry : DrawnGraphics()) {
        if (!entry.touchable || !entry.graphic->takesTouches) continue;
        for (GameObject* node = entry.graphic->object; node; node = node->Parent()) {
            const auto handlers = HandlersOn<PointerHandler>(*node);
            if (handlers.empty()) continue;
            // A control with several graphics is judged once, by the first of them in drawing
            // order.
            if (std::ranges::find(seen, node) != seen.end()) break;
            seen.push_back(node);
            if (const Button* button = node->Get<Button>(); button && !button->AcceptsTaps()) break;
            // The middle of what can be seen of it, or failing that a point nearer its edge.
            Rect area = entry.graphic->Frame().WorldRect().Intersection(screen);
            if (entry.clip) area = area.Intersection(*entry.clip);
            if (area.Size().x <= 0 || area.Size().y <= 0) break;
            // For an area from (100, 0) to (200, 40) this tries (150, 20), (125, 10), (175, 30),
            // (125, 30) and (175, 10).
            for (const Vec2 fraction : {Vec2(0.5f), Vec2(0.25f), Vec2(0.75f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f)}) {
                const Vec2 point = glm::mix(area.min, area.max, fraction);
                // Goes through the same hit test as a real press, so a point covered by something
                // else is passed over.
                if (HandlerAt(point) == node) {
                    controls.push_back({node, TextsInside(*node), point});
                    break;
                }
            }
            // A press goes to the nearest object with handlers, so those further up are not
            // reached through this graphic.
            break;
        }
    }
    return controls;
}

const Camera* MainCamera() {
    if (CameraDirector* director = CameraDirector::Main())
        if (const Camera* camera = director->object->Get<Camera>()) return camera;
    const Camera* found = nullptr;
    // Takes the first in the roster that is neither an overlay nor drawing into a target.
    Roster<Camera>::ForEach([&](const Camera& camera) {
        if (!found && !camera.isOverlay && !camera.target) found = &camera;
    });
    return found;
}

Vec2 ScreenPositionOf(GameObject& object) {
    if (const UiRect* rect = object.Get<UiRect>()) return rect->WorldRect().Center();
    if (const Camera* camera = MainCamera()) return Vec2(camera->WorldToScreen(object.Position()));
    // With neither a rectangle nor a camera the answer is zero, which a caller cannot tell from a
    // real position there.
    return Vec2(0);
}

}  // namespace Ui
