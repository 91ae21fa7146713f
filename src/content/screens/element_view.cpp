#include "content/screens/element_view.h"

#include <cmath>
#include <memory>

#include "content/theme/widgets.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/core/layers.h"
#include "game/ui/cameras/item_camera_renderer.h"

namespace content {
namespace {

// Below the ground, where no fighter or scenery comes; its layer keeps it out of every other camera anyway.
constexpr Vec3 kStudio{0, -60, 0};
// An item at its own scale is a little less than a unit across and stands on its pivot; the camera looks at
// its middle from a little above, as its icon does.
constexpr Vec3 kMiddle{0, 0.25f, 0};
constexpr float kDistance = 2.1f;
constexpr float kPitch = 12;
constexpr float kFieldOfView = 30;
constexpr int kPicturePixels = 256;

}  // namespace

ItemCameraRenderer& AddElementView(GameObject& parent) {
    GameObject& studio = GameObject::Create("ElementStudio");
    studio.SetPosition(kStudio);
    auto& renderer = studio.Add<ItemCameraRenderer>();
    renderer.layer = Layers::kItemView;
    renderer.itemPivot = &studio.AddChild("ItemPivot");

    // Items show their best side to -z.
    const float pitch = glm::radians(kPitch);
    GameObject& eye = studio.AddChild("ItemCamera", kMiddle + kDistance * Vec3(0, std::sin(pitch), -std::cos(pitch)));
    eye.LookAt(kStudio + kMiddle);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.cullingMask = LayerBit(Layers::kItemView);
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = kClear;
    camera.target = std::make_shared<Texture>(kPicturePixels, kPicturePixels);
    renderer.cam = &camera;

    auto& picture = AddNode(parent, "ElementModel").Add<TextureImage>();
    picture.texture = camera.target.get();
    return renderer;
}

}  // namespace content
