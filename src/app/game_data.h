// Reads the designer data while the boot scene waits for the services, a step a frame, so that a mistake in it
// stops the start with a clear message instead of spoiling a level later.
#pragma once

#include <functional>
#include <vector>

// The steps throw DataError.
std::vector<std::function<void()>> GameDataSteps();
