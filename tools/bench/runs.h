// The measurements behind scripts/bench. Each runs in a process of its own, so that its peak memory and its
// start-up are its own, and answers with one JSON line.
#pragma once

#include "app/game.h"
#include "engine/base/json.h"

class Driver;

namespace BenchRuns {

// An engine with nothing in it: the time to its first frame, its peak memory and its frame time.
Json EmptyWindow(const EngineOptions& options);
// The game, from a save that has passed the privacy window: start-up to the menu's first frame, peak memory,
// and frame times in the menu, on the board and in the first fight of a boss level.
Json Game(const GameOptions& options);
// An empty window on the display, shown once: the time to its first frame.
Json VisibleEmptyWindow(const EngineOptions& options);
// The game as a player starts it, in a window on the display and with the sound device that the machine offers:
// the time to its first frame shown, the frames of its start, and the steady frame in the menu that follows.
Json VisibleGame(GameOptions options);
// Fights stepped without drawing, hitting as a player does: the cost of a frame of simulation.
Json Simulation(const GameOptions& options);
// The driver's `stats`, but for objects that rightly come and go: the inventory's items, the scenery and traffic
// of the road, coins still lying there and the last result's cards. Those are counted apart, as itemsAndScenery.
Json SteadyStatistics();

// Starts the next level from the menu and plays it, as a player who never blocks, until the menu is back.
void PlayLevel(Driver& driver);

// What stands after a few levels played at level 40, and after a few more at level 200.
Json Growth(const GameOptions& options);

}  // namespace BenchRuns
