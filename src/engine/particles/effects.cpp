/*
 * Puts a ParticleSystem on an object for a named effect: spawned effects destroy their object once
 * done, while attached ones go through EffectTemplate and stay.
 */
#include "engine/particles/effects.h"

ParticleSystem* SpawnEffect(const Effect& effect, Vec3 position, Quat rotation, float scale) {
    GameObject& object = GameObject::Create("Effect");
    object.SetLocalPose(position, rotation);
    object.SetLocalScale(scale);
    auto& system = object.Add<ParticleSystem>(effect);
    system.destroyWhenDone = true;
    return &system;
}

ParticleSystem* SpawnEffect(std::string_view name, Vec3 position, Quat rotation, float scale) {
    return SpawnEffect(Effect::Get(name), position, rotation, scale);
}

ParticleSystem* AttachEffect(std::string_view name, GameObject* parent, Vec3 localPosition, bool play) {
    return &EffectTemplate(std::string(name)).Instantiate(parent, [&](GameObject& root) {
        root.SetLocalPosition(localPosition);
        root.Require<ParticleSystem>().playOnEnable = play;
    });
}

Template<ParticleSystem> EffectTemplate(const std::string& name) {
    // The lookup runs when the template is made, so an unknown name throws here and not on
    // instantiating. The pointer needs the effect to outlive the template.
    return {name, [effect = &Effect::Get(name)](GameObject& root) { root.Add<ParticleSystem>(*effect); }};
}
