// The objects of the road: scenery pieces, vehicles, the chest and the coin, from assets/models/world/.
#pragma once

#include <string>

#include "engine/scene/template.h"

class BackgroundItem;
class BackgroundVehicle;
class BonusChest;
class MoneyPack;

namespace content {

struct VehicleKind;

// A piece of the roadside strip, `size` long along z, centred on its origin.
Template<BackgroundItem> SceneryTemplate(const std::string& model, float size);
// A body with four turning wheels and lights that come on at night.
Template<BackgroundVehicle> VehicleTemplate(const VehicleKind& kind);
Template<MoneyPack> CoinTemplate();

}  // namespace content
