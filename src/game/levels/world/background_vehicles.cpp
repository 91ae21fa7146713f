/*
 * Runs each lane of traffic once a frame: it finds where the screen's edges lie at the lane's
 * distance, moves the lane's origin just outside the entry edge, spawns a vehicle there when the
 * last one has left enough room, destroys those beyond the exit and moves the rest. The lane's
 * sign lets one set of formulas serve both directions. A vehicle is listed both in its lane and in
 * createdVehicles, so adding and removing must touch both lists.
 */
#include "game/levels/world/background_vehicles.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"

void BackgroundVehicle::EnableLights(bool enabled) {
    for (GameObject* light : lights)
        if (light) light->SetActive(enabled);
}

void BackgroundVehicle::Update() {
    const float turn = rotateSpeed * Time::Delta();
    for (GameObject* wheel : wheels)
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * FromEuler({turn, 0, 0}));
}

bool BackgroundVehicles::RoadLine::CanPutVehicle() const {
    const BackgroundVehicle* last = lastVehicle;
    if (!last || !origin) return true;
    const float s = Sign();
    const float o = origin->Position().z;
    const float z = last->object->Position().z;
    // With the origin at 0, a threshold of 0.5 and a length of 2, a lane going +z is free once the
    // last vehicle's z passes 4.5, and one going -z once it is below -4.5.
    return s * (z - o - s * threshold) > 2 * last->SizeZ();
}

void BackgroundVehicles::RoadLine::PutVehicle(BackgroundVehicle& vehicle) {
    // Speeds of 3 and -3 both give 30 degrees a second at a factor of 10: the vehicle itself is
    // turned round for -z, so its wheels still roll forwards.
    vehicle.SetMoveSpeed(std::abs(speed));
    Vehicles.push_back(&vehicle);
    lastVehicle = &vehicle;
}

void BackgroundVehicles::RoadLine::RemoveVehicle(const BackgroundVehicle* vehicle) {
    std::erase_if(Vehicles, [vehicle](const Ref<BackgroundVehicle>& each) { return each.Get() == vehicle || !each; });
}

void BackgroundVehicles::RoadLine::MoveVehicles(float deltaTime) {
    for (BackgroundVehicle* vehicle : Vehicles)
        if (vehicle) vehicle->object->Translate({0, 0, speed * deltaTime});
}

void BackgroundVehicles::Clear() {
    for (BackgroundVehicle* vehicle : createdVehicles)
        if (vehicle) Destroy(vehicle->object);
    for (RoadLine& line : lines) line.Vehicles.clear();
    createdVehicles.clear();
    removingVehicles.clear();
}

BackgroundVehicle& BackgroundVehicles::SpawnVehicle() {
    // Needs at least one prefab, which Update checks. The caller has to list the vehicle, or Clear
    // will not find it.
    return vehiclesPrefabs[Random::Range(0, static_cast<int>(vehiclesPrefabs.size()))].Instantiate();
}

Vec2 BackgroundVehicles::EdgesAt(float distance) const {
    const Camera* camera = mainCamera;
    if (!camera) return {-20, 20};
    return {camera->ViewportToWorld({0, 0, distance}).z, camera->ViewportToWorld({1, 0, distance}).z};
}

void BackgroundVehicles::Update() {
    if (vehiclesPrefabs.empty()) return;
    const Camera* camera = mainCamera;
    for (RoadLine& line : lines) {
        if (!line.origin) continue;
        const Vec3 p = line.origin->Position();
        const float distance = camera ? glm::distance(p, camera->object->Position()) : 10;
        const float s = line.Sign();
        const Vec2 edges = EdgesAt(distance);
        // Screen left is the smaller z: vehicles going +z enter there.
        const float entryZ = (s > 0 ? edges.x : edges.y) - s * offsetFromCamera;
        const float exitZ = s > 0 ? edges.y : edges.x;
        line.origin->SetPosition({p.x, p.y, entryZ});
        if (line.CanPutVehicle()) {
            BackgroundVehicle& vehicle = SpawnVehicle();
            createdVehicles.push_back(&vehicle);
            vehicle.EnableLights(isLightsEnabled);
            vehicle.object->SetPosition({p.x, p.y, entryZ});
            vehicle.object->SetEuler(s > 0 ? rotationPositive : rotationNegative);
            vehicle.object->SetLocalScale(scale);
            line.PutVehicle(vehicle);
        }
        // With edges at -8 and 8 and both offsets 5, a +z lane enters at -13 and culls past 13; a
        // -z lane enters at 13 and culls below -13.
        const float cull = exitZ + s * cullOffsetFromCamera;
        for (BackgroundVehicle* vehicle : line.Vehicles)
            if (vehicle && s * (vehicle->object->Position().z - cull) > 0) removingVehicles.push_back(vehicle);
        // Removal waits for a second loop because RemoveVehicle erases from the list that the
        // first one walks.
        for (BackgroundVehicle* vehicle : removingVehicles) {
            line.RemoveVehicle(vehicle);
            std::erase_if(createdVehicles,
                          [vehicle](const Ref<BackgroundVehicle>& each) { return each.Get() == vehicle; });
            Destroy(vehicle->object);
        }
        removingVehicles.clear();
        line.MoveVehicles(Time::Delta());
    }
}
