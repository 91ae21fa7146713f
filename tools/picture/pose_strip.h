// Strips of poses across animation clips, on a figure, for whoever makes the animations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"

struct AnimationClip;

// A pattern is a clip's name, or names with a `*` standing for any text. Throws for one that matches nothing.
std::vector<const AnimationClip*> MatchClips(const std::vector<std::string>& patterns);

// A row for each clip: the model on the clip's skeleton at evenly spaced times from its start to its end.
// Prints each clip's row, its length and its events.
Bitmap PoseStrip(const std::vector<const AnimationClip*>& clips, const std::string& model,
                 std::optional<PictureAngle> angle, int cellSize);
