// A fixture with one screen-filling canvas, 1080 x 1920 units on a 540 x 960 screen, and fingers to touch it with.
#pragma once

#include <string>

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

class UiTest : public EngineTest {
protected:
    // A rectangle whose corners are these offsets from these anchors.
    static UiRect& AddRect(GameObject& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                           Vec2 offsetMax) {
        UiRect& rect = UiRect::Of(parent.AddChild(std::move(name)));
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetOffsets(offsetMin, offsetMax);
        return rect;
    }
    // A rectangle of that size, its middle that far from the parent's.
    static UiRect& AddBox(GameObject& parent, std::string name, Vec2 centre, Vec2 size) {
        return AddRect(parent, std::move(name), Vec2(0.5f), Vec2(0.5f), centre - size / 2.0f, centre + size / 2.0f);
    }
    // The same, taking touches.
    static TouchArea& AddTarget(GameObject& parent, std::string name, Vec2 centre, Vec2 size) {
        return AddBox(parent, std::move(name), centre, size).object->Add<TouchArea>();
    }

    // Design units from the middle of the page, to screen pixels.
    static Vec2 Pixel(Vec2 units) { return Vec2(270, 480) + units * 0.5f; }

    void Press(Vec2 pixel, int pointer = 0) { Feed(PointerEvent::Kind::Down, pixel, pointer); }
    void MoveTo(Vec2 pixel, int pointer = 0) { Feed(PointerEvent::Kind::Move, pixel, pointer); }
    void Release(Vec2 pixel, int pointer = 0) { Feed(PointerEvent::Kind::Up, pixel, pointer); }
    void Tap(Vec2 pixel) {
        Press(pixel);
        Release(pixel);
    }
    // In steps, a frame each, as a finger moves.
    void Drag(Vec2 from, Vec2 to, int steps = 8, bool lift = true) {
        Press(from);
        for (int step = 1; step <= steps; ++step) MoveTo(glm::mix(from, to, static_cast<float>(step) / steps));
        if (lift) Release(to);
    }

    void Feed(PointerEvent::Kind kind, Vec2 pixel, int pointer) {
        Input::Feed({kind, pointer, pixel});
        RunFrames();
    }

    GameObject& root = GameObject::Create("Canvas");
    Canvas& canvas = root.Add<Canvas>();
};
