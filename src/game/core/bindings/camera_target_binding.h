// Pairs a virtual camera with targets that change from fight to fight. Both sides hold the same token.
#pragma once

#include "engine/scene/component.h"
#include "game/core/messages/presentation_messages.h"

class CameraTargetBindRequester : public Component {
public:
    // The camera has its targets when this returns.
    void AutoBind() const;

    const SignalMessage* bindMessage = nullptr;
    Ref<VirtualCamera> virtualCamera;
};

class CameraTargetBinder : public Component {
public:
    const SignalMessage* bindMessage = nullptr;
    bool bindFollow = false;
    Ref<GameObject> targetFollow;
    bool bindLookat = false;
    Ref<GameObject> targetLookat;

private:
    void Wake() override;

    void OnBindRequest(const GameMessages::VirtualCameraTargetBindRequest& request);
};
