// Marks an object, and does nothing else.
#pragma once

#include "engine/scene/component.h"

class EmptyComponent : public Component {};
