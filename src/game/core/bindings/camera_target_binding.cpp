#include "game/core/bindings/camera_target_binding.h"

#include "engine/camera/virtual_camera.h"
#include "game/core/game_level.h"

namespace {

// Switching a camera off and on makes it cut to its new targets, where it would otherwise chase them.
Routine Restart(Ref<VirtualCamera> camera) {
    camera->SetEnabled(false);
    co_await EndOfFrame();
    if (camera) camera->SetEnabled(true);
}

}  // namespace

void CameraTargetBindRequester::AutoBind() const {
    GameLevel::Publish(GameMessages::VirtualCameraTargetBindRequest{bindMessage, virtualCamera});
}

void CameraTargetBinder::Wake() { GameLevel::Subscribe(this, &CameraTargetBinder::OnBindRequest); }

void CameraTargetBinder::OnBindRequest(const GameMessages::VirtualCameraTargetBindRequest& request) {
    if (request.bindMessage != bindMessage) return;
    if (bindFollow) request.virtualCamera->follow = targetFollow;
    if (bindLookat) request.virtualCamera->lookAt = targetLookat;
    // The camera owns the routine, so that it comes back on even if this binder is destroyed meanwhile.
    Routines::Start(request.virtualCamera, Restart(request.virtualCamera));
}
