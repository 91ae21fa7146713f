/*
 * Runs the game interactively until its loop returns, then quits the engine.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
    return RunProgram(Program::Game, argc, argv, [](const CommandLine& line) {
        Game game(line.game);
        game.engine.RunInteractively();
        game.engine.Quit();
    });
}
