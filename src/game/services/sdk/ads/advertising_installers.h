// Binds the advertising module, the mediation with its ad modules, and the audience-network adapter.
#pragma once

#include "game/services/sdk/locator/service_locator.h"

namespace QuorvaleSDK {

void ConfigureAdvertising(ServiceLocator& locator);

}  // namespace QuorvaleSDK
