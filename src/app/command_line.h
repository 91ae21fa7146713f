// The command line and the exit statuses that the game and its driver share.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "app/game.h"

// A mistake in what the user gave us, as opposed to a failure of the game.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Program { Game, Driver };

struct CommandLine {
    GameOptions game;
    std::string script;  // the driver's
};

// Parses the arguments and runs the body. Whatever goes wrong becomes one line on standard error,
// with exit status 2 for bad input and 1 for anything else.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const CommandLine&)>& body);
