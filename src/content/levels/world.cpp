/*
 * Builds the cameras first and then the road, since the traffic takes the main camera from the
 * scene. The camera part fills a CamerasBindings service with a director's eye, an X-ray overlay
 * and a rig of virtual cameras. The road part fills one BackgroundGenerationService, each helper
 * setting its own fields of it. That service is put together on an inactive object and switched on
 * at the very end, when its fields are set.
 */
#include "content/levels/level_files.h"
#include "content/levels/levels.h"
#include "content/levels/world_templates.h"
#include "content/theme/widgets.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "game/core/bindings/cameras_bindings.h"
#include "game/core/layers.h"
#include "game/levels/world/background_block.h"
#include "game/levels/world/background_generation_service.h"
#include "game/levels/world/background_vehicles.h"
#include "game/ui/cameras/camera_helpers.h"

namespace content {
namespace {

constexpr float kCommonAspect = 9.0f / 16;
constexpr int kFadeLayer = theme::kOpeningLayer - 5;  // over the screens, under the tutorials' hands

// Gives the traffic one template for each vehicle kind and one line for each lane in the level
// files. A lane becomes an empty object at the lane's x, which serves as the line's origin.
void AddTraffic(GameplayScene& gameplay, BackgroundGenerationService& world, GameObject& road) {
    const LevelFiles& files = Levels();
    auto& traffic = road.AddChild("Traffic").Add<BackgroundVehicles>();
    for (const VehicleKind& kind : files.vehicles) traffic.vehiclesPrefabs.push_back(VehicleTemplate(kind));
    for (const LaneData& lane : files.lanes) {
        GameObject& origin = road.AddChild("Lane", {lane.x, 0, 0});
        traffic.lines.push_back({.origin = &origin, .speed = lane.speed});
    }
    // BuildCameras must have run by now, or the traffic is left without a camera.
    if (gameplay.mainCamera) traffic.mainCamera = gameplay.mainCamera->Get<Camera>();
    world.backgroundVehicles = &traffic;
}

void AddLights(BackgroundGenerationService& world, GameObject& road) {
    GameObject& sun = road.AddChild("Sun");
    world.mainLight = &sun.Add<Light>();
    GameObject& moon = road.AddChild("Moon");
    moon.SetLocalEuler({55, 35, 0});
    auto& moonLight = moon.Add<Light>();
    moonLight.color = {0.7f, 0.78f, 1, 1};
    moonLight.intensity = 0.75f;
    // The moon starts switched off, so the sun is the one light burning at first.
    moonLight.SetEnabled(false);
    world.moonLights.emplace_back(&moonLight);
}

// Opaque black within the first third of the switch, clear again by its end.
void AddFade(BackgroundGenerationService& world) {
    Canvas& canvas = AddCanvas("FadeCanvas", kFadeLayer, world.object);
    // The canvas lies over the screens even while it is clear, so neither it nor the cover may
    // take touches, or they would swallow the taps meant for the buttons below.
    canvas.takesTouches = false;
    // The negative inset pushes the cover 400 units past the canvas on each side, so no edge of it
    // comes into view.
    Image& cover = AddImage(canvas, "", Stretch(-400), Color{0.04f, 0.05f, 0.12f, 1});
    cover.object->name = "Fade";
    cover.takesTouches = false;
    cover.tint = Color{1, 1, 1, 0};
    world.fade = &cover;
}

// The main camera gets priority 10 and the others 0, so the main one leads until the priorities
// are changed.
VirtualCamera& AddVirtualCamera(GameObject& parent, std::string name, int priority) {
    auto& camera = parent.AddChild(std::move(name)).Add<VirtualCamera>();
    camera.priority = priority;
    return camera;
}

// Side-on, from +x, so that the road runs left to right: with the board open the fighters stand in the
// upper half; in a fight the camera closes in on both.
void BuildCameras(GameplayScene& gameplay) {
    GameObject& eye = GameObject::Create("MainCamera");
    eye.SetLocalPosition({10, 3, 2});
    // The eye and its target share z = 2, so the view runs straight across the road. It drops 2
    // over a distance of 10, about 11 degrees downwards.
    eye.LookAt({0, 1, 2});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 42;
    camera.narrowestAspect = kCommonAspect;  // a taller phone sees the fight as wide, with more sky and road
    // The X-ray layer is left to the overlay camera below; drawn here too, it would show all the
    // time.
    camera.cullingMask = kAllLayers & ~LayerBit(Layers::kXRay) & ~LayerBit(Layers::kItemView);
    eye.Add<CameraDirector>();
    gameplay.mainCamera = &eye;

    auto& bindings = gameplay.AddService<CamerasBindings>("CamerasBindings");
    bindings.mainCamera = &camera;
    GameObject& xray = eye.AddChild("XrayCamera");
    auto& xrayCamera = xray.Add<Camera>();
    // The copy has to come before the settings under it, which replace some of what it brings.
    xrayCamera.CopyFrom(camera);
    xrayCamera.isOverlay = true;
    // Clearing depth alone keeps the main camera's picture and lets the X-ray layer draw in front
    // of it.
    xrayCamera.clearMode = ClearMode::DepthOnly;
    xrayCamera.cullingMask = LayerBit(Layers::kXRay);
    xrayCamera.SetEnabled(false);
    bindings.xrayCamera = &xrayCamera;

    GameObject& rig = GameObject::Create("VirtualCameras");
    GameObject& group = rig.AddChild("FightTargets");
    bindings.targetGroup = &group.Add<TargetGroup>();
    group.Add<CamAddTargetRequestHandler>().camerasBindings = &bindings;  // a skill's extra targets
    // The cameras take the hero as it is now, so it must be in the scene before BuildWorld runs.
    GameObject* hero = gameplay.hero;

    VirtualCamera& main = AddVirtualCamera(rig, "MainVirtualCamera", 10);
    main.follow = hero;
    main.followOffset = {16, 3.6f, 1.6f};
    main.lookAt = hero;
    // The same 1.6 along z in both offsets keeps the view square to the road while moving the hero
    // off centre. Aiming 1.4 below the hero lifts it into the upper half.
    main.trackedObjectOffset = {0, -1.4f, 1.6f};
    main.followDamping = {0.2f, 0.4f, 0.15f};
    bindings.mainVirtualCam = &main;

    VirtualCamera& fight = AddVirtualCamera(rig, "FightingVirtualCamera", 0);
    fight.follow = &group;
    // This offset is about 9.3 long, which lies within the distance limits of 4 to 10 set below.
    fight.followOffset = {9, 2.4f, 0};
    fight.lookAt = &group;
    fight.trackedObjectOffset = {0, 1.1f, 0};
    fight.groupFramingSize = 0.55f;
    fight.minDistance = 4;
    fight.maxDistance = 10;
    fight.blendTime = 0.6f;
    bindings.fightingVirtualCamera = &fight;

    VirtualCamera& menu = AddVirtualCamera(rig, "MenuVirtualCamera", 0);
    menu.follow = hero;
    menu.followOffset = {7, 1.8f, 1.2f};
    menu.lookAt = hero;
    menu.trackedObjectOffset = {0, 0.3f, 1.2f};
    bindings.menuVirtualCamera = &menu;

    VirtualCamera& failed = AddVirtualCamera(rig, "FailedVirtualCamera", 0);
    failed.follow = hero;
    failed.followOffset = {5, 4, -1};
    failed.lookAt = &rig.AddChild("FailedLookTarget");
    failed.trackedObjectOffset = {0, 0.8f, 0};
    bindings.failedVirtualCamera = &failed;

    VirtualCamera& chest = AddVirtualCamera(rig, "ChestVirtualCamera", 0);
    // Only the offsets are set here; the camera has no object to follow or look at yet.
    chest.followOffset = {10.5f, 5.4f, 0};
    chest.trackedObjectOffset = {0, -0.5f, 0};
    bindings.chestVirtualCamera = &chest;
    bindings.xRayVirtualCamera = &AddVirtualCamera(rig, "XrayVirtualCamera", 0);
}

}  // namespace

void BuildWorld(GameplayScene& gameplay) {
    BuildCameras(gameplay);
    const LevelFiles& files = Levels();
    GameObject& road = GameObject::Create("Road");
    auto& strip = road.AddChild("Scenery").Add<BackgroundBlock>();
    strip.buildRadius = 26;
    // Pieces go 8 further out than they are built, so one at the edge is not built and dropped by
    // turns.
    strip.destroyRadius = 34;
    strip.antiRandom = true;

    // Set up asleep: it picks the location as it wakes.
    GameObject& holder = gameplay.services.AddChild("BackgroundGenerationService");
    holder.SetActive(false);
    auto& world = holder.Add<BackgroundGenerationService>();
    world.changeEveryLevel = files.changeEveryLevel;
    // The service gets pointers into the level files' own list, so that list must not be resized
    // or freed while the service is in use.
    for (const BackgroundPreset& preset : files.locations) world.presets.push_back(&preset);
    world.bonusLevelPreset = &files.bonusLocation;
    world.spawnBlock = &strip;
    world.player = gameplay.hero;
    AddTraffic(gameplay, world, road);
    AddLights(world, road);
    AddFade(world);
    // Anything the service needs as it wakes has to be set above this line.
    holder.SetActive(true);
}

}  // namespace content
