/*
 * Makes the templates for the things on the road: each function returns a name and a builder that
 * fits out an empty root object. The builders run after these functions have returned, so they
 * hold copies of the model name, size or vehicle kind and no references to the arguments.
 */
#include "content/levels/world_templates.h"

#include "content/levels/level_files.h"
#include "engine/particles/effects.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/layers.h"
#include "game/levels/world/background_item.h"
#include "game/levels/world/background_vehicles.h"
#include "game/rewards/money/money_spawner.h"

namespace content {

Template<BackgroundItem> SceneryTemplate(const std::string& model, float size) {
    return {model, [model, size](GameObject& root) {
                AddModel(root, model);
                auto& piece = root.Add<BackgroundItem>();
                piece.size = size;
            }};
}

Template<BackgroundVehicle> VehicleTemplate(const VehicleKind& kind) {
    return {kind.model, [kind](GameObject& root) {
                AddModel(root, kind.model);
                auto& vehicle = root.Add<BackgroundVehicle>();
                vehicle.sizeZ = kind.length;
                // The axles sit 0.32 of the length either side of the middle: a vehicle 4 long has
                // them at z = -1.28 and 1.28, with 0.72 left over at each end.
                const float axle = kind.length * 0.32f;
                for (float z : {-axle, axle}) {
                    for (float x : {-0.55f, 0.55f}) {
                        GameObject& wheel = root.AddChild("Wheel", {x, 0.28f, z});
                        AddModel(wheel, "world_wheel");
                        vehicle.wheels.emplace_back(&wheel);
                    }
                }
                GameObject& lights = root.AddChild("Lights", {0, 0, 0});
                // Each vehicle model needs a second model of the same name ending in _lights.
                AddModel(lights, kind.model + "_lights");
                vehicle.lights.emplace_back(&lights);
                lights.SetActive(false);
            }};
}

Template<MoneyPack> CoinTemplate() {
    return {"Coin", [](GameObject& root) {
                GameObject& spin = root.AddChild("Spin", {0, 0.25f, 0});
                AddModel(spin, "world_coin");
                // The collider sits on the root, not on the spinning child, so the turning does
                // not affect it. Its mask lets the hero's layer alone set it off.
                auto& trigger = root.Add<SphereCollider>();
                trigger.radius = 0.45f;
                trigger.center = {0, 0.3f, 0};
                trigger.isTrigger = true;
                trigger.triggerMask = LayerBit(Layers::kHero);
                auto& pack = root.Add<MoneyPack>();
                pack.attachedCollider = &trigger;
                pack.moveTime = 0.45f;
                pack.collectVFX = EffectTemplate("coin_sparkle");
                // Each loop makes half a turn in 0.6 seconds and then starts again from 0. The
                // spin looks unbroken as long as the coin looks the same from both faces.
                Tweens::LocalRotate(&spin, FromEuler({0, 180, 0}), 0.6f).SetLoops(-1, TweenLoop::Restart);
            }};
}

}  // namespace content
