// The messages that bind timelines and cameras to the scene, and that of the tutorial overlay.
#pragma once

#include "engine/base/object.h"

class GameObject;
class Image;
class SignalMessage;
class TimelineDirector;
class TimelineTrack;
class UiRect;
class VirtualCamera;

namespace GameMessages {

// Whoever holds the same token binds the track on the director.
struct TimelineBindRequest {
    const SignalMessage* bindMessage = nullptr;
    Ref<TimelineDirector> director;
    const TimelineTrack* trackAsset = nullptr;
};

struct TimelineSignalMessage {
    const SignalMessage* signalMessage = nullptr;
};

// Whoever holds the same token gives the camera its targets.
struct VirtualCameraTargetBindRequest {
    const SignalMessage* bindMessage = nullptr;
    Ref<VirtualCamera> virtualCamera;
};

struct AddFightCamTargetRequest {
    Ref<GameObject> target;
    float radius = 0;
};

struct RemoveFightCamTargetRequest {
    Ref<GameObject> target;
};

// Up to two holes in the overlay, each the size of a rectangle and the shape of an image.
struct UnmaskRequest {
    bool enableFade = false;  // show the overlay
    Ref<UiRect> fitTarget;
    Ref<Image> image;
    Ref<UiRect> fitTarget2;
    Ref<Image> image2;
    bool disableVisualBlackOverlay = false;  // it blocks, but can't be seen
};

}  // namespace GameMessages
