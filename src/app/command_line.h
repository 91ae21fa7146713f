// The command line and the exit statuses that the game and its driver share.
#pragma once

#include <functional>
#include <string>

#include "app/argument_parser.h"
#include "app/game.h"

enum class Program { Game, Driver };

struct CommandLine {
    GameOptions game;
    std::string script;  // the driver's
};

// Parses the arguments and runs the body. Whatever goes wrong becomes one line on standard error,
// with exit status 2 for bad input and 1 for anything else.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const CommandLine&)>& body);
