// A way of looking at the scene. Of those that are enabled, the CameraDirector shows the one with
// the highest priority; on a tie, the one it is showing, or else the one enabled last.
#pragma once

#include "engine/scene/component.h"

struct CameraPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 40;  // vertical
};

class VirtualCamera : public Component {
public:
    // Tells the camera that a target jumped, so that it jumps along and does not chase it.
    void OnTargetWarped(const GameObject* target, Vec3 delta);
    // The next step lands on its targets without damping. Enabling does the same.
    void ResetDamping() { isSettled = false; }
    // Moves the object to where the camera now wants to be. The director calls it.
    CameraPose Step(float deltaTime, float aspect);

    int priority = 0;
    float blendTime = 0.8f;  // seconds that the change to this camera takes
    float fieldOfView = 40;  // vertical
    float roll = 0;

    // Offsets are in world axes. Without a target the object's own position, or rotation, is used.
    // A target that carries a TargetGroup stands for the group's centre.
    Ref<GameObject> follow;
    Vec3 followOffset{0};
    Ref<GameObject> lookAt;
    Vec3 trackedObjectOffset{0};
    // About how many seconds it takes to catch up with the targets, on each axis.
    Vec3 followDamping{0};
    Vec3 aimDamping{0};

    // Above 0 and looking at a group, the camera backs away or closes in along its line of sight
    // until the group fills this share of the screen's width.
    float groupFramingSize = 0;
    float minDistance = 1;
    float maxDistance = 100;
    float framingDamping = 0.6f;

private:
    void OnEnable() override;

    Vec3 FrameGroup(Vec3 position, Vec3 aim, float deltaTime, float aspect);

    bool isSettled = false;
    Vec3 followPoint{0};
    Vec3 aimPoint{0};
    float framingDistance = 0;
};
