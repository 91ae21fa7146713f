// Small helpers of the cameras: the fight camera's extra targets, offsets for the screen's shape, the
// main camera's registry, and a camera that mirrors another.
#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "game/core/utilities/device_screen_tracker.h"

class Camera;
class CamerasBindings;
class VirtualCamera;

namespace GameMessages {
struct AddFightCamTargetRequest;
struct RemoveFightCamTargetRequest;
}  // namespace GameMessages

// Frames what a skill throws into the fight, such as a tornado, for as long as it asks.
class CamAddTargetRequestHandler : public Component {
public:
    Ref<CamerasBindings> camerasBindings;

private:
    void Start() override;
    void OnAdd(const GameMessages::AddFightCamTargetRequest& request);
    void OnRemove(const GameMessages::RemoveFightCamTargetRequest& request);
};

// A square tablet sees more of the road than a tall phone: the follow camera moves for it.
class TransposerCameraScreenOptions : public Component {
public:
    struct ScreenTypeSetup {
        DeviceScreenTracker::DeviceScreenTypes DeviceScreenType = DeviceScreenTracker::DeviceScreenTypes::Unidentified;
        Vec3 FollowOffset{0};
        Vec3 TrackedObjectOffset{0};
    };

    Ref<VirtualCamera> vcam;
    std::vector<ScreenTypeSetup> screenTypeSetups;

private:
    void Wake() override;
};

class MainCamera : public Component {
public:
    Ref<Camera> link;  // unset: the camera on this object
    static inline Ref<Camera> Instance;

private:
    void Wake() override;
};

// Switches the main camera off while it is enabled, for screens that cover the whole world.
class MainCameraDisabler : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

class CameraCopy : public Component {
public:
    Ref<Camera> source, target;
    LayerMask overrideCullingMask = kAllLayers;

private:
    void Update() override;
};
