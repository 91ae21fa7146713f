// Reads the designer data before the first scene, so that a mistake in it stops the start with a
// clear message instead of spoiling a level later.
#pragma once

// Throws DataError.
void LoadGameData();
