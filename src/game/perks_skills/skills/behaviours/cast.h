// The hero's cast animation, shared by the skills.
#pragma once

class PlayerController;

void PlayCast(PlayerController& hero, int castID);
