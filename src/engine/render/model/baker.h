// Turns model recipes into meshes.
#pragma once

#include "engine/render/model/recipe_book.h"
#include "engine/render/models.h"

// Adds the named recipe's parts and points to the mesh. `common` holds the colours that every recipe may name.
// Throws a DataError that names the file and the part when the recipe is faulty.
void BakeModel(Mesh& mesh, RecipeBook& book, std::string_view name, const Palette& palette, const Palette& common);
// Reads the whole recipe as baking would, and throws as baking would, but makes no mesh. A colour that no palette in
// reach names passes, since the recipe's user may give it.
void CheckModel(RecipeBook& book, std::string_view name, const Palette& common);
