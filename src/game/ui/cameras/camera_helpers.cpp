/*
 * Four small components that adjust cameras. One passes the level's messages on to the fight
 * camera's target group, one picks the follow camera's offsets once as it wakes, and one mirrors a
 * camera in each update. The main camera puts itself into a static slot when it wakes, and the
 * disabler reaches it through that slot alone.
 */
#include "game/ui/cameras/camera_helpers.h"

#include "engine/base/log.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"

void CamAddTargetRequestHandler::Start() {
    GameLevel::Subscribe(this, &CamAddTargetRequestHandler::OnAdd);
    GameLevel::Subscribe(this, &CamAddTargetRequestHandler::OnRemove);
}

void CamAddTargetRequestHandler::OnAdd(const GameMessages::AddFightCamTargetRequest& request) {
    if (request.target) camerasBindings->targetGroup->AddMember(request.target, 1, request.radius);
}

void CamAddTargetRequestHandler::OnRemove(const GameMessages::RemoveFightCamTargetRequest& request) {
    camerasBindings->targetGroup->RemoveMember(request.target);
}

void TransposerCameraScreenOptions::Wake() {
    const auto screen = DeviceScreenTracker::DeviceScreenType();
    // The first setup for this screen type wins; with none, the virtual camera keeps the offsets
    // it already has.
    for (const ScreenTypeSetup& setup : screenTypeSetups) {
        if (setup.DeviceScreenType != screen) continue;
        vcam->followOffset = setup.FollowOffset;
        vcam->trackedObjectOffset = setup.TrackedObjectOffset;
        return;
    }
}

void MainCamera::Wake() {
    if (!link) link = object->Get<Camera>();
    // A second main camera is reported but still takes the slot, so the last one to wake is the
    // one that gets switched on and off.
    if (Instance) Log::Error("More than one main camera present in scene.");
    Instance = link;
}

void MainCameraDisabler::OnEnable() {
    // The slot is empty until a main camera has woken; enabling a disabler before that changes
    // nothing.
    if (Camera* camera = MainCamera::Instance) camera->SetEnabled(false);
}

void MainCameraDisabler::OnDisable() {
    if (Camera* camera = MainCamera::Instance) camera->SetEnabled(true);
}

void CameraCopy::Update() {
    target->CopyFrom(*source);
    // Set after the copy, so that the override holds whatever mask the copy brings along.
    target->cullingMask = overrideCullingMask;
}
