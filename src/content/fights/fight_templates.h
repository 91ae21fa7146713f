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
// Throws as AddParticleStream would for a stream or effect that does not exist, and builds nothing.
void CheckParticleStream(std::string_view name);
Template<DefendDrone> DroneTemplate();
// The puff where a hit is evaded, and the burst on a fighter who takes a critical hit.
Template<> MissMarkerTemplate();
Template<> CriticalEffectTemplate();

// Builds every one of them once, so that a fault in the file shows at start.
void ValidateFightTemplates();

}  // namespace content
