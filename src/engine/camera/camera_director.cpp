#include "engine/camera/camera_director.h"

#include "engine/base/curve.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"

CameraDirector* CameraDirector::Main() {
    CameraDirector* main = nullptr;
    Roster<CameraDirector>::ForEach([&](CameraDirector& director) { main = &director; });
    return main;
}

void CameraDirector::BeginShot(VirtualCamera* camera, float blendSeconds) {
    shot = camera;
    if (camera) SwitchTo(camera, blendSeconds);
}

void CameraDirector::EndShot(const VirtualCamera* camera) {
    if (shot == camera) shot = nullptr;
}

void CameraDirector::Shake(float metres, float seconds) {
    if (shakeLeft > 0 && shakeStrength * shakeLeft / shakeDuration > metres) return;
    shakeStrength = metres;
    shakeLeft = shakeDuration = seconds;
}

void CameraDirector::StepAll() {
    Roster<CameraDirector>::ForEach([](CameraDirector& director) { director.Step(Time::Delta()); });
}

void CameraDirector::OnEnable() { Roster<CameraDirector>::Add(this); }

void CameraDirector::Step(float deltaTime) {
    VirtualCamera* chosen = ChooseCamera();
    if (!chosen) return;
    if (chosen != live) SwitchTo(chosen, chosen->blendTime);

    const float aspect = FramingAspect();
    shown = chosen->Step(deltaTime, aspect);
    hasShown = true;
    blendElapsed += deltaTime;
    if (IsBlending()) {
        if (outgoing) from = outgoing->Step(deltaTime, aspect);
        const float t = Eased(Ease::InOutSine, blendElapsed / blendDuration);
        shown = {Lerp(from.position, shown.position, t), Lerp(from.rotation, shown.rotation, t),
                 Lerp(from.fieldOfView, shown.fieldOfView, t)};
    }
    object->SetPosition(shown.position + shown.rotation * StepShake(deltaTime));
    object->SetRotation(shown.rotation);
}

// A camera that keeps a narrowest shape's width frames as if the screen were that wide.
float CameraDirector::FramingAspect() const {
    const auto* camera = object->Get<Camera>();
    return std::max(Screen::Aspect(), camera ? camera->narrowestAspect : 0.0f);
}

VirtualCamera* CameraDirector::ChooseCamera() const {
    if (shot) return shot;
    VirtualCamera* best = nullptr;
    Roster<VirtualCamera>::ForEach([&](VirtualCamera& camera) {
        if (!best || camera.priority >= best->priority) best = &camera;
    });
    // A camera that is merely as good does not take over from the one being shown.
    return best && live && live->IsActiveAndEnabled() && live->priority == best->priority ? live.Get() : best;
}

void CameraDirector::SwitchTo(VirtualCamera* camera, float blendSeconds) {
    // In the middle of a blend no one camera has the picture, so the new blend starts from the picture.
    outgoing = IsBlending() || camera == live ? nullptr : live.Get();
    from = shown;
    live = camera;
    camera->ResetDamping();
    blendElapsed = 0;
    blendDuration = hasShown ? blendSeconds : 0;
}

void CameraDirector::OnCameraWarped(const VirtualCamera& camera, Vec3 delta) {
    if (&camera != live) return;
    from.position += delta;
    shown.position += delta;
    object->Translate(delta);
}

Vec3 CameraDirector::StepShake(float deltaTime) {
    if (shakeLeft <= 0) return Vec3(0);
    shakeLeft = std::max(shakeLeft - deltaTime, 0.0f);
    const float elapsed = shakeDuration - shakeLeft;
    const float fade = shakeLeft / shakeDuration;
    return Vec3(std::sin(elapsed * 71), std::cos(elapsed * 53), 0) * shakeStrength * fade * fade;
}
