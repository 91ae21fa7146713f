// Templates that the SDK asks for by name.
#pragma once

#include <string>

#include "engine/scene/template.h"

namespace QuorvaleSDK::ResourcesUtility {

// Its name is its path.
void Register(ObjectTemplate resource);
void Unregister(const std::string& path);
// Null, with an error, if there is no such template.
GameObject* LoadAndInstantiatePrefab(const std::string& path, GameObject* parent);

}  // namespace QuorvaleSDK::ResourcesUtility
