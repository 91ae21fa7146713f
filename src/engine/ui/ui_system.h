// The interface as a whole: its steps in a frame, and what a finger would find on the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"

class Button;
class Camera;
class GameObject;
class Graphic;

namespace Ui {

// The frame loop's steps, in order. While something covers the interface (the debug console), fingers that go
// down do not reach it, but those already down are still moved and released.
void DeliverPointers(bool acceptPresses = true);
void AdvanceClips();
// Fits the canvases and rebuilds the layouts that changed. Anyone may call it to have that done now.
void UpdateLayout();
void Draw();

// The frontmost graphic that stops a touch there.
Graphic* GraphicAt(Vec2 screenPoint);
// The object whose handlers would get a press there.
GameObject* HandlerAt(Vec2 screenPoint);

struct VisibleText {
    std::string text;  // without tags
    Vec2 position{0};
    GameObject* object = nullptr;
};
// Back to front, the labels in the world first.
std::vector<VisibleText> VisibleTexts();

struct VisibleRect {
    enum class Kind { Text, Picture };
    Kind kind = Kind::Text;
    std::string text;  // of a label, without tags
    Rect area;         // in screen pixels, cut by the masks above it but not by the screen
    Vec2 seenAt{0};    // the middle of what the screen shows of it
    GameObject* object = nullptr;
};
// The labels, and the pictures that are not sliced panels, that can be seen now, with the room they take: the labels
// in the world first, then the interface back to front.
std::vector<VisibleRect> VisibleRects();

struct ReachableControl {
    GameObject* object = nullptr;
    std::string text;  // of the labels inside it
    Vec2 position{0};  // where a tap reaches it
};
// Everything that would act on a tap now.
std::vector<ReachableControl> ReachableControls();

// The camera that the director moves, or else the first that draws the world onto the screen; null if none does.
const Camera* MainCamera();
// The middle of an interface object, or where the main camera sees any other.
Vec2 ScreenPositionOf(GameObject& object);

}  // namespace Ui
