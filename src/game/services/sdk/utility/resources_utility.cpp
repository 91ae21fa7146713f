/*
 * Keeps the run's templates in a map by name and builds objects from them on request. A template
 * must be registered before it is asked for.
 */
#include "game/services/sdk/utility/resources_utility.h"

#include <map>

#include "engine/base/per_run.h"
#include "game/services/sdk/quorvale.h"

namespace QuorvaleSDK::ResourcesUtility {

namespace {

struct Resources {
    std::map<std::string, ObjectTemplate> byPath;
};

}  // namespace

// A second template with the same name replaces the first.
void Register(ObjectTemplate resource) { PerRun<Resources>().byPath[resource.name] = resource; }

void Unregister(const std::string& path) { PerRun<Resources>().byPath.erase(path); }

GameObject* LoadAndInstantiatePrefab(const std::string& path, GameObject* parent) {
    const auto& byPath = PerRun<Resources>().byPath;
    const auto found = byPath.find(path);
    // Looked up with find, since indexing the map would add an empty template for an unknown path.
    if (found == byPath.end()) {
        Quorvale::Logger().LogError("Prefab [path: " + path + "] with type [GameObject] not found");
        return nullptr;
    }
    GameObject& instance = found->second.Build(parent);
    Quorvale::Logger().LogInfo("Prefab instantiated [" + instance.name + "]");
    return &instance;
}

}  // namespace QuorvaleSDK::ResourcesUtility
