// The scene's cameras, so that stages and screens can switch between them without a search.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Camera;
class CameraTargetBindRequester;
class TargetGroup;
class VirtualCamera;

class CamerasBindings : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<Camera> xrayCamera;
    Ref<Camera> fieldItemsCamera;

    Ref<VirtualCamera> mainVirtualCam;
    Ref<VirtualCamera> fightingVirtualCamera;
    Ref<VirtualCamera> menuVirtualCamera;
    Ref<VirtualCamera> failedVirtualCamera;
    Ref<VirtualCamera> chestVirtualCamera;
    Ref<VirtualCamera> xRayVirtualCamera;

    // What the fighting camera keeps in view.
    Ref<TargetGroup> targetGroup;
    // The cameras of the finishing moves.
    std::vector<Ref<CameraTargetBindRequester>> cameraTargetBindRequesters;
};
