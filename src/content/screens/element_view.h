// The element that a level brings closer, shown on the result window as its own model: a camera of its
// own, far from the road, draws it into a picture that lies in the window.
#pragma once

class GameObject;
class ItemCameraRenderer;

namespace content {

// The picture fills `parent`; the renderer is off until the window shows it.
ItemCameraRenderer& AddElementView(GameObject& parent);

}  // namespace content
