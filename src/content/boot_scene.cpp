#include "content/boot_scene.h"

#include "engine/scene/scene.h"

namespace content {

void BuildBootScene() {
    // The services' root.

    // The bot's popup.
}

}  // namespace content
