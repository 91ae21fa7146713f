// Status effects, projectiles, particle streams and the drone, each from its file under
// data/fights/. An unknown name throws.
#pragma once

#include <string_view>

#include "engine/scene/template.h"

class DamageEffect;
class DefendDrone;
class ParticleDamage;
class RaycastProjectile;

namespace content {

Template<DamageEffect> DamageEffectTemplate(std::string_view name);
Template<RaycastProjectile> ProjectileTemplate(std::string_view name);
// A jet along the muzzle's +z, stopped until the weapon plays it.
ParticleDamage& AddParticleStream(GameObject& muzzle, std::string_view name);
Template<DefendDrone> DroneTemplate();

}  // namespace content
