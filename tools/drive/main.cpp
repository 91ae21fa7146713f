/*
 * Runs the script named on the command line, or standard input for "-", through a Driver that
 * answers on standard output.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"

int main(int argc, char** argv) {
    return RunProgram(Program::Driver, argc, argv, [](const CommandLine& line) {
        std::ifstream file;
        if (line.script != "-") {
            file.open(line.script);
            // Reading one character shows up what opens but cannot be read, such as a directory.
            // An empty file only reaches its end and is accepted.
            file.peek();
            if (!file.is_open() || file.bad()) throw UsageError("cannot read " + line.script);
        }
        Driver driver(line.game, std::cout);
        driver.RunScript(file.is_open() ? file : std::cin);
    });
}
