// Strips of poses across animation clips, on the common figure seen from the game's side, for whoever
// makes the clips: a swing has to read as a swing, reach its target, and keep the feet on the ground.
#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

struct AnimationClip;

// A pattern is a clip's name, or names with a `*` standing for any text. Throws for one that matches nothing.
std::vector<const AnimationClip*> MatchClips(const std::vector<std::string>& patterns);

// One row a clip, of `frames` poses evenly from its start to its end. A red post marks where an opponent's
// body begins: 0.7 ahead for a clip that stays put, as a lunge leaves it, and 3 for one that travels.
// Prints each row's clip, length and events.
Bitmap ClipStrips(const std::vector<const AnimationClip*>& clips, const std::string& figure, int frames, int cellSize);
