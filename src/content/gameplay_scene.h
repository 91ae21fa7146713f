// The gameplay scene: the road, the hero, the board, the services and every screen.
#pragma once

#include "engine/scene/scene.h"

namespace content {

// What one topic's builder leaves for the builders after it. Services need no entry here: they
// find each other through injection.
struct GameplayScene {
    Scene& scene;
    GameObject& services;  // always active; a child for each service

    // A service on an object of its own.
    template <class T>
    T& AddService(std::string name) {
        return services.AddChild(std::move(name)).Add<T>();
    }

    // Something that an earlier builder made, active or not.
    template <class T>
    T& Find() const {
        return *Ref(Scenes::Find<T>(Search::IncludeInactive));
    }

    GameObject* hero = nullptr;  // the object that moves and carries the controller

    GameObject* mainCamera = nullptr;
};

void BuildGameplayScene(Scene& scene);

}  // namespace content
