#include "content/levels/level_files.h"
#include "content/levels/levels.h"
#include "content/levels/world_templates.h"
#include "content/theme/widgets.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "game/levels/world/background_block.h"
#include "game/levels/world/background_generation_service.h"
#include "game/levels/world/background_vehicles.h"

namespace content {
namespace {

constexpr int kFadeLayer = theme::kOpeningLayer - 5;  // over the screens, under the tutorials' hands

void AddTraffic(GameplayScene& gameplay, BackgroundGenerationService& world, GameObject& road) {
    const LevelFiles& files = Levels();
    auto& traffic = road.AddChild("Traffic").Add<BackgroundVehicles>();
    for (const VehicleKind& kind : files.vehicles) traffic.vehiclesPrefabs.push_back(VehicleTemplate(kind));
    for (const LaneData& lane : files.lanes) {
        GameObject& origin = road.AddChild("Lane", {lane.x, 0, 0});
        traffic.lines.push_back({.origin = &origin, .speed = lane.speed});
    }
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
    moonLight.SetEnabled(false);
    world.moonLights.emplace_back(&moonLight);
}

// Opaque black within the first third of the switch, clear again by its end.
void AddFade(BackgroundGenerationService& world) {
    Canvas& canvas = AddCanvas("FadeCanvas", kFadeLayer, world.object);
    canvas.takesTouches = false;
    Image& cover = AddImage(canvas, "", Stretch(-400), Color(0.04f, 0.05f, 0.12f, 1));
    cover.object->name = "Fade";
    cover.takesTouches = false;
    cover.tint = Color(1, 1, 1, 0);
    world.fade = &cover;
}

}  // namespace

void BuildWorld(GameplayScene& gameplay) {
    const LevelFiles& files = Levels();
    GameObject& road = GameObject::Create("Road");
    auto& strip = road.AddChild("Scenery").Add<BackgroundBlock>();
    strip.buildRadius = 26;
    strip.destroyRadius = 34;
    strip.antiRandom = true;

    // Set up asleep: it picks the location as it wakes.
    GameObject& holder = gameplay.services.AddChild("BackgroundGenerationService");
    holder.SetActive(false);
    auto& world = holder.Add<BackgroundGenerationService>();
    world.changeEveryLevel = files.changeEveryLevel;
    for (const BackgroundPreset& preset : files.locations) world.presets.push_back(&preset);
    world.bonusLevelPreset = &files.bonusLocation;
    world.spawnBlock = &strip;
    world.player = gameplay.hero;
    AddTraffic(gameplay, world, road);
    AddLights(world, road);
    AddFade(world);
    holder.SetActive(true);
}

}  // namespace content
