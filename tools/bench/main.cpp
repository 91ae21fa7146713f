// anvilroad-bench: one measurement of the game's speed or weight, as a JSON line. scripts/bench runs them all
// and sets them beside the budgets.
#include <iostream>

#include "app/command_line.h"
#include "bench/runs.h"

int main(int argc, char** argv) {
    return RunProgram(Program::Driver, argc, argv, [](const CommandLine& line) {
        Json answer;
        if (line.script == "window") answer = BenchRuns::EmptyWindow(line.game.engine);
        else if (line.script == "game") answer = BenchRuns::Game(line.game);
        else if (line.script == "simulation") answer = BenchRuns::Simulation(line.game);
        else if (line.script == "growth") answer = BenchRuns::Growth(line.game);
        else throw UsageError("the measurement is window, game, simulation or growth, not " + line.script);
        std::cout << answer.Dump() << std::endl;
    });
}
