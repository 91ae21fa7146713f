// anvilroad-picture: draws models to a PNG file.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/loop/engine.h"
#include "picture/sheet.h"

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> patterns;
    std::vector<float> view;
    int cellSize = 0;

    CLI::App arguments("Draws one model from four sides, or a sheet of many.");
    arguments.add_option("output", output, "The PNG file to write")->required();
    arguments.add_option("models", patterns, "Model names; * stands for any text and + joins recipes")->required();
    arguments.add_option("--view", view, "YAW,PITCH in degrees; yaw 90 is the game's side")
        ->delimiter(',')
        ->expected(2);
    arguments.add_option("--cell", cellSize, "The side of each picture in pixels")->check(CLI::Range(16, 2048));
    CLI11_PARSE(arguments, argc, argv);

    try {
        Engine engine({});
        engine.DrawNow();  // opens the GL context
        const auto angle = view.empty() ? std::nullopt : std::optional(PictureAngle{view[0], view[1]});
        ModelSheet(MatchModels(patterns), angle, cellSize).SavePng(output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
