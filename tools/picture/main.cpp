// anvilroad-picture: draws models, or animation clips as strips of poses, to a PNG file.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/loop/engine.h"
#include "picture/clip_strip.h"
#include "picture/sheet.h"

// Reads the command line, starts the engine and writes one PNG, either a sheet of models or, with
// --clip, strips of poses. Bad arguments end the program before the engine starts; a later
// exception is printed to stderr and gives exit code 1.
int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> patterns;
    std::vector<float> view;
    int cellSize = 0;
    bool clips = false;
    int frames = 8;
    std::string figure = "rig_figure";

    CLI::App arguments("Draws one model from four sides, a sheet of many, or clips as strips of poses.");
    arguments.add_option("output", output, "The PNG file to write")->required();
    arguments.add_option("models", patterns, "Model or clip names; * stands for any text and + joins recipes")
        ->required();
    // Takes exactly two values, so further down the vector is either empty or has both yaw and
    // pitch.
    arguments.add_option("--view", view, "YAW,PITCH in degrees; yaw 90 is the game's side")
        ->delimiter(',')
        ->expected(2);
    arguments.add_option("--cell", cellSize, "The side of each picture in pixels")->check(CLI::Range(16, 2048));
    arguments.add_flag("--clip", clips, "The names are animation clips: draw a strip of poses for each");
    // At least 2, so that a strip has both its start and its end.
    arguments.add_option("--frames", frames, "Poses in each strip")->check(CLI::Range(2, 24));
    arguments.add_option("--figure", figure, "The model on the fighters' skeleton that shows the poses")
        ->capture_default_str();
    CLI11_PARSE(arguments, argc, argv);

    try {
        Engine engine({});
        engine.DrawNow();  // opens the GL context
        if (clips) {
            // A cell size of 0 means that none was given: strips then use 160, while ModelSheet is
            // handed the 0 itself.
            ClipStrips(MatchClips(patterns), figure, frames, cellSize ? cellSize : 160).SavePng(output);
            return 0;
        }
        const auto angle = view.empty() ? std::nullopt : std::optional(PictureAngle{view[0], view[1]});
        ModelSheet(MatchModels(patterns), angle, cellSize).SavePng(output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
