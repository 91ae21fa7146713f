// The game's options and actions in the debug console: level, speed, the bot, lootbox timers, the
// inventory and the board, ad and analytics test calls, and wiping the save.
#pragma once

namespace DebugOptions {

// Adds every entry to the console. Once a run is enough; again does no harm.
void Register();

// The board actions: the element lands on a random free tile at once. A full board shakes and
// keeps nothing: the new item is thrown away. False then.
bool AddElement(int element);

}  // namespace DebugOptions
