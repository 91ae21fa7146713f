// A scene that shows off the engine and the theme at once: a lit figure that breathes and waves, a second one that is
// knocked down as a ragdoll and gets up again, a campfire, and a themed window whose buttons answer taps.
// `--showcase` opens it instead of the game.
#pragma once

class Scene;

namespace content {

void BuildShowcaseScene(Scene& scene);

}  // namespace content
