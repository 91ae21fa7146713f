/*
 * Keeps at most one item model under a pivot and switches its camera on and off together with the
 * component. A new item first destroys the old model, then is instantiated and fitted to the
 * pivot. A second component compares a group's alpha with a tiny threshold in each update and
 * switches a graphic accordingly.
 */
#include "game/ui/cameras/item_camera_renderer.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/items/crafting/item_craft.h"
#include "game/items/crafting/item_object.h"

void ItemCameraRenderer::Wake() {
    if (Camera* camera = cam) camera->SetEnabled(false);
}

void ItemCameraRenderer::OnEnable() {
    if (Camera* camera = cam) camera->SetEnabled(true);
}

void ItemCameraRenderer::OnDisable() {
    if (Camera* camera = cam) camera->SetEnabled(false);
}

void ItemCameraRenderer::Render(const ItemObject& item) {
    Clear();
    ItemCraft& craft = item.prefab.Instantiate(itemPivot);
    GameObject& shown = *craft.object;
    shown.SetLocalPosition(Vec3(0));
    shown.SetLocalRotation(kNoRotation);
    shown.SetLocalScale(craft.scaleInProgression);
    // The children take the layer too, or parts of the model would stay off the layer meant for
    // this camera.
    shown.SetLayerRecursively(layer);
    oldItem = &shown;
}

void ItemCameraRenderer::Clear() {
    if (GameObject* shown = oldItem) Destroy(shown);
    oldItem = nullptr;
}

// Off from the start, until the first update has looked at the group's alpha.
void TransparentDisabler::Start() { target->SetEnabled(false); }

void TransparentDisabler::Update() { target->SetEnabled(std::abs(group->alpha) > 1e-5f); }
