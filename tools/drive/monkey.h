// The driver's `monkey`: a player who taps, drags and holds anywhere, leaves the game and comes back,
// moves the wall clock and meets every kind of video ad, all at random. The same seed makes the same
// moves. It stops at the first error in the log, and names it with the moves that led there.
#pragma once

#include <deque>
#include <string>

#include "engine/base/maths.h"
#include "engine/base/random.h"

class Driver;

class Monkey {
public:
    Monkey(Driver& playing, int64_t seed) : driver(playing), random(seed) {}

    // Moves until that much unscaled time has passed. Throws ScriptFailure at an error.
    void Play(double seconds);

private:
    void Move();
    void TapSomething();
    void DragSomething();
    void HoldSomething();
    void LeaveAndComeBack();
    void JumpTheClock();
    void ChangeTheAds();

    Vec2 AnyPoint();
    void Note(std::string move);
    void CheckLog(int errorsBefore) const;

    Driver& driver;
    SeededRandom random;
    std::deque<std::string> lastMoves;
};
