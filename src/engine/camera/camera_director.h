// Moves the real Camera on its object to the live virtual camera, blending when that changes.
#pragma once

#include "engine/camera/virtual_camera.h"

class CameraDirector : public Component {
public:
    // The scene's director; null if it has none.
    static CameraDirector* Main();

    VirtualCamera* LiveCamera() const { return live; }
    bool IsBlending() const { return blendElapsed < blendDuration; }

    // Shows this camera whatever the priorities, until EndShot. A blend of 0 is a cut.
    void BeginShot(VirtualCamera* camera, float blendSeconds);
    void EndShot(const VirtualCamera* camera);

    // A jolt that dies away. 0.05 metres is a tap, 0.3 an explosion.
    void Shake(float metres, float seconds = 0.3f);

    // For the frame loop.
    static void StepAll();

private:
    friend class VirtualCamera;

    void OnEnable() override;

    void Step(float deltaTime);
    VirtualCamera* ChooseCamera() const;
    float FramingAspect() const;
    void SwitchTo(VirtualCamera* camera, float blendSeconds);
    void OnCameraWarped(const VirtualCamera& camera, Vec3 delta);
    Vec3 StepShake(float deltaTime);

    Ref<VirtualCamera> live;
    Ref<VirtualCamera> shot;
    Ref<VirtualCamera> outgoing;  // null when blending from a frozen pose
    CameraPose from;
    CameraPose shown;
    bool hasShown = false;
    float blendElapsed = 0;
    float blendDuration = 0;
    float shakeStrength = 0;
    float shakeLeft = 0;
    float shakeDuration = 0;
};
