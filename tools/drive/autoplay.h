// The moves behind the driver's `play`: those of a player who merges whatever matches, hands an item to the hero
// and keeps hitting. It knows the board only as `look` shows it.
#pragma once

#include <set>
#include <string>

class Driver;

class Autoplay {
public:
    explicit Autoplay(Driver& playing) : driver(playing) {}

    // One move, which runs the frames that it takes: never none.
    void Move();

private:
    bool Merge();
    bool Equip();
    bool Attack();
    // A move that changed nothing is not made again until the board changes.
    bool IsFresh(const std::string& move) const { return !tried.contains(move); }

    Driver& driver;
    std::string board;  // what the tiles held when `tried` was begun
    std::set<std::string> tried;
};
