// anvilroad-bench: one measurement of the game's speed or weight, as a JSON line, or (`table`) the budgets beside
// the measurements that scripts/bench has left in the data folder.
#include <iostream>

#include "app/command_line.h"
#include "bench/runs.h"
#include "bench/table.h"

int main(int argc, char** argv) {
    return RunProgram(Program::Driver, argc, argv, [](const CommandLine& line) {
        if (line.script == "table") {
            std::cout << BudgetTable(line.game.engine.dataDirectory);
            return;
        }
        Json answer;
        if (line.script == "window") answer = BenchRuns::EmptyWindow(line.game.engine);
        else if (line.script == "game") answer = BenchRuns::Game(line.game);
        else if (line.script == "visible-window") answer = BenchRuns::VisibleEmptyWindow(line.game.engine);
        else if (line.script == "visible-game") answer = BenchRuns::VisibleGame(line.game);
        else if (line.script == "simulation") answer = BenchRuns::Simulation(line.game);
        else if (line.script == "growth") answer = BenchRuns::Growth(line.game);
        else
            throw UsageError(
                "the measurement is window, game, visible-window, visible-game, simulation, growth or table, not " +
                line.script);
        std::cout << answer.Dump() << std::endl;
    });
}
