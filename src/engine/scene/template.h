// Object templates: named functions that build a fresh object. Content makes them; game code holds
// them in fields and instantiates them.
//
//     Template<Coin> CoinTemplate() {
//         return {"Coin", [](GameObject& root) { root.Add<Coin>().value = 5; }};
//     }
//     Coin& coin = coinTemplate.Instantiate(parent);
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string templateName, Builder builder)
        : name(std::move(templateName)), build(std::move(builder)) {}

    // False for a template that was never set; instantiating that one throws.
    explicit operator bool() const { return build != nullptr; }
    bool operator==(const ObjectTemplate& other) const { return name == other.name; }

    // Builds under the parent with nothing awake, calls `prepare`, then wakes the whole object
    // (unless it was left inactive, or its parent is).
    GameObject& Build(GameObject* parent, const Builder& prepare = {}) const;

    std::string name;
    Builder build;
};

// T is what instantiating returns: GameObject, or a component found on or below the root.
template <class T = GameObject>
class Template : public ObjectTemplate {
public:
    using ObjectTemplate::ObjectTemplate;
    Template() = default;
    Template(const ObjectTemplate& other) : ObjectTemplate(other) {}

    // `prepare` sees the root after the template's fields are set and before anything wakes.
    T& Instantiate(GameObject* parent = nullptr, const Builder& prepare = {}) const {
        GameObject& root = Build(parent, prepare);
        if constexpr (std::is_same_v<T, GameObject>) {
            return root;
        } else {
            if (T* onRoot = root.Get<T>()) return *onRoot;
            T* below = root.GetInChildren<T>(Search::IncludeInactive);
            return below ? *below : root.Require<T>();
        }
    }

    // At a pose in the world.
    T& Instantiate(Vec3 position, Quat rotation = kNoRotation, GameObject* parent = nullptr) const {
        return Instantiate(parent, [&](GameObject& root) {
            root.SetPosition(position);
            root.SetRotation(rotation);
        });
    }
};
