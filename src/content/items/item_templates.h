// The object templates of the board items, built from data/items/board_items.json: a model, the
// copy's level and looks, and for what can be handed to a fighter, its weapon, magnet or medkit.
#pragma once

namespace content {

// Gives every item kind of the catalogue its template.
void BuildItemTemplates();
// Builds each template once, so that a name that the fights do not know shows at start.
void ValidateItemTemplates();

}  // namespace content
