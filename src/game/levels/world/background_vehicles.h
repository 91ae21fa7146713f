// Road traffic beside the running hero: vehicles enter at one screen edge of their lane, drive along z
// with turning wheels, and go past the other edge.
#pragma once

#include <vector>

#include "engine/scene/template.h"

class Camera;
class MeshRenderer;

class BackgroundVehicle : public Component {
public:
    float sizeZ = 2;  // the vehicle's length
    std::vector<Ref<GameObject>> wheels;
    float rotateSpeedFactor = 10;         // wheel degrees a second for each unit of speed
    std::vector<Ref<GameObject>> lights;  // shown at night
    float rotateSpeed = 0;

    float SizeZ() const { return sizeZ; }
    void SetMoveSpeed(float speed) { rotateSpeed = rotateSpeedFactor * speed; }
    void EnableLights(bool enabled);

private:
    void Update() override;
};

class BackgroundVehicles : public Component {
public:
    struct RoadLine {
        Ref<GameObject> origin;
        float threshold = 0.5f;  // extra gap before the next vehicle
        float speed = 3;         // signed, along z, units a second
        Ref<BackgroundVehicle> lastVehicle;
        std::vector<Ref<BackgroundVehicle>> Vehicles;

        float Sign() const { return speed >= 0 ? 1.0f : -1.0f; }
        bool CanPutVehicle() const;
        void PutVehicle(BackgroundVehicle& vehicle);
        void RemoveVehicle(const BackgroundVehicle* vehicle);
        void MoveVehicles(float deltaTime);
    };

    std::vector<Template<BackgroundVehicle>> vehiclesPrefabs;
    std::vector<RoadLine> lines;
    Ref<Camera> mainCamera;
    float offsetFromCamera = 5;
    float cullOffsetFromCamera = 5;
    Vec3 rotationPositive{0, 0, 0};
    Vec3 rotationNegative{0, 180, 0};
    float scale = 1;
    bool isLightsEnabled = false;

    void Clear();
    BackgroundVehicle& SpawnVehicle();
    size_t Count() const { return createdVehicles.size(); }

private:
    void Update() override;
    // The z of the screen's left and right edges at a distance from the camera.
    Vec2 EdgesAt(float distance) const;

    std::vector<Ref<BackgroundVehicle>> createdVehicles;
    std::vector<BackgroundVehicle*> removingVehicles;
};
