// The order in which the gameplay scene's services wake and start.
#pragma once

class Scene;

void ApplySceneOrder(Scene& scene);
