// What a player would see on the screen. Positions are in screen pixels (see Screen).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/maths.h"

namespace Sight {

struct Thing {
    std::string name;
    std::string text;
    Vec2 position{0};
};

// A cell of the merge board and what lies on it; an empty one has no item.
struct Tile {
    std::string name;
    std::optional<std::string> item;
    int level = 0;  // as the board shows it, from 1
    Vec2 position{0};
    bool offer = false;  // the item is a video offer's preview, not the player's
};

// A box on the screen, in screen pixels (see Screen).
struct Area {
    std::string name;
    std::string text;
    Rect rect;
};

// Every visible label, without its markup.
std::vector<Thing> Texts();
// Only those that a tap would reach.
std::vector<Thing> Buttons();

// What takes room on the screen: every visible label, picture, button in reach and health bar.
std::vector<Area> Rects();
// Each fighter that the main camera sees, with its body's bounds on the screen.
std::vector<Area> Fighters();

// Tile0, Tile1, ... in order.
std::vector<Tile> Tiles();

bool ShowsText(std::string_view part);
bool ShowsButton(std::string_view nameOrText);

// "X,Y" in window pixels, the text of a visible label, or the name of an active object.
std::optional<Vec2> Locate(std::string_view target);

// The answer to `look`.
Json Describe();

}  // namespace Sight
