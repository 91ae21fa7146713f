// Contact sheets of models, for whoever makes the content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"

inline constexpr Color kSheetBackground = Color::Hex(0x5d6f94);

// Equal pictures in rows, with a thin line between them.
Bitmap TileSheet(const std::vector<Bitmap>& pictures, int columns);

// A pattern is a model's name, or names with a `*` standing for any text. Throws for one that matches nothing.
std::vector<std::string> MatchModels(const std::vector<std::string>& patterns);

// With no angle given, a lone model is seen from four sides and each of several as in its icon.
// Prints each model's place on the sheet, its triangles and its size.
Bitmap ModelSheet(const std::vector<std::string>& names, std::optional<PictureAngle> angle, int cellSize);
