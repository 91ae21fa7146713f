/*
 * Builds a template's object while it is held and releases it once complete, destroying the
 * half-built one if a builder throws.
 */
#include "engine/scene/template.h"

GameObject& ObjectTemplate::Build(GameObject* parent, const Builder& prepare) const {
    if (!build) throw MissingObjectError("Instantiated a template that is not set");
    GameObject& root = GameObject::Create(name, parent);
    root.SetHeld(true);
    try {
        build(root);
        if (prepare) prepare(root);
    } catch (...) {
        DestroyImmediately(&root);
        throw;
    }
    root.SetHeld(false);
    return root;
}
