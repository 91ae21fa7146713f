/*
 * Finds services by walking a list of bindings for an exact type match, and frees the objects it
 * made, newest first.
 */
#include "engine/scene/container.h"

#include "engine/base/format.h"
#include "engine/scene/scene_runner.h"

Container::~Container() {
    while (!owned.empty()) owned.pop_back();
}

void Container::InjectInto(GameObject& root) const { SceneRunner::Inject(*this, root); }

void Container::Add(const std::type_info& type, ObjectId id, void* instance) {
    if (!instance) throw MissingObjectError("There is no " + TypeName(type) + " to bind");
    // Lookup passes over dead instances, so a type may be bound again once its former instance has
    // ended; the old entry stays in the list.
    if (Lookup(type)) throw std::logic_error(TypeName(type) + " is bound twice");
    bindings.push_back({&type, id, instance});
}

void* Container::Lookup(const std::type_info& type) const {
    for (const Binding& binding : bindings)
        if (*binding.type == type && binding.id.IsAlive()) return binding.instance;
    return nullptr;
}

void Container::ThrowUnbound(const std::type_info& type) { throw MissingObjectError(TypeName(type) + " is not bound"); }
