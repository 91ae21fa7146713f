// Particle effects by name, from assets/effects/.
//
//     SpawnEffect("hit_sparks", point);
//     Ref<ParticleSystem> flames = AttachEffect("fire", torch);
#pragma once

#include <string>
#include <string_view>

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

// Plays once at a place in the world, then destroys its object.
ParticleSystem* SpawnEffect(std::string_view name, Vec3 position, Quat rotation = kNoRotation, float scale = 1);
ParticleSystem* SpawnEffect(const Effect& effect, Vec3 position, Quat rotation = kNoRotation, float scale = 1);

// On a new child of the parent, which stays. With `play` it starts whenever it is activated.
ParticleSystem* AttachEffect(std::string_view name, GameObject* parent, Vec3 localPosition = Vec3(0), bool play = true);

// An object that plays the effect as it appears. Whoever instantiates it destroys it.
// Converts to Template<> as well.
Template<ParticleSystem> EffectTemplate(const std::string& name);
