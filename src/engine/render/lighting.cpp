/*
 * Enrols lights as they are enabled and finds the run's atmosphere.
 */
#include "engine/render/lighting.h"

#include "engine/scene/roster.h"

void Light::OnEnable() { Roster<Light>::Add(this); }

Atmosphere& Atmosphere::Current() { return PerRun<Atmosphere>(); }
