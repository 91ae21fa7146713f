// The object templates of the board items, built from data/items/board_items.json: a model, the
// copy's level and looks, and for what can be handed to a fighter, its weapon, magnet or medkit.
#pragma once

namespace content {

// Gives every item kind of the catalogue its template.
void BuildItemTemplates();
// Looks up every model, effect, projectile and finishing move that the templates name, so that a name that
// nobody knows shows at start. It bakes no model.
void ValidateItemTemplates();

}  // namespace content
