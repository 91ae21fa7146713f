// The library of model recipes under assets/models/ (docs/content/models.md). Meshes are baked on first use and kept
// for the life of the process, so a plain pointer to one never dangles.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

// Palette names and the colours that replace them, written as in a recipe: {{"cloth", "#d03a3a"}, {"trim", "gold"}}.
using Palette = std::map<std::string, std::string>;

namespace Models {

// Names joined by '+' ("body+wolf_head") are baked into one mesh. Throws for an unknown name or a faulty recipe.
const Mesh& Get(std::string_view name, const Palette& palette = {});
// Whether every recipe that `name` joins exists; bakes nothing.
bool Has(std::string_view name);
// Reads every recipe through, and throws for the first faulty one as baking it would; bakes nothing.
void CheckAll();
// All recipes, by file and then in the order written.
std::vector<std::string> Names();

}  // namespace Models
