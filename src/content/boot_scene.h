// The boot scene: what is on screen until the services have started.
#pragma once

namespace content {

void BuildBootScene();

}  // namespace content
