#include "drive/sight.h"

#include "engine/scene/scene.h"

namespace Sight {

std::vector<Thing> Texts() { return {}; }
std::vector<Thing> Buttons() { return {}; }

std::optional<Vec2> Locate(std::string_view target) {
    if (Scenes::FindObject(target)) return Vec2(0);
    return std::nullopt;
}

}  // namespace Sight
