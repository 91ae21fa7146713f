// Strips of poses across animation clips, on a figure, for whoever makes the animations: a swing has to read
// as a swing, reach its target, and keep the feet on the ground.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"

struct AnimationClip;

// A pattern is a clip's name, or names with a `*` standing for any text. Throws for one that matches nothing.
std::vector<const AnimationClip*> MatchClips(const std::vector<std::string>& patterns);

// A row for each clip: the model on the clip's skeleton at `poses` evenly spaced times from its start to its
// end, carried as far as the clip's root travels. On the fighters' skeleton the figure holds the weapon that the
// clip's name begins with ("rig_prop_one_handed" for "one_handed_attack_1"), over the road, and a red post marks
// where the opponent's body begins: 0.7 ahead for a clip that stays put, as a lunge leaves it, and 3 for one that
// travels. Prints each clip's row, its length and its events.
Bitmap PoseStrip(const std::vector<const AnimationClip*>& clips, const std::string& model,
                 std::optional<PictureAngle> angle, int cellSize, int poses = 6);
