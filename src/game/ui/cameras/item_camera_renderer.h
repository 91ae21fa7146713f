// Shows one item's model by itself, on a layer that only its own camera draws: the element that a
// level brings closer, on the result screen. Its camera is on exactly while it is enabled.
#pragma once

#include "engine/scene/component.h"

class AlphaGroup;
class Camera;
class Graphic;
class ItemObject;

class ItemCameraRenderer : public Component {
public:
    Ref<GameObject> itemPivot;
    int layer = 0;
    Ref<Camera> cam;

    // Replaces what was shown.
    void Render(const ItemObject& item);
    void Clear();
    GameObject* Shown() const { return oldItem; }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> oldItem;
};

// Keeps a graphic out of the drawing while its group is fully transparent.
class TransparentDisabler : public Component {
public:
    Ref<AlphaGroup> group;
    Ref<Graphic> target;

private:
    void Start() override;
    void Update() override;
};
