// anvilroad-picture: draws models, or the poses of animation clips, to a PNG file.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/loop/engine.h"
#include "engine/render/models.h"
#include "picture/pose_strip.h"
#include "picture/sheet.h"

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> patterns;
    std::vector<std::string> clipPatterns;
    std::string figure = "hero";
    std::vector<float> view;
    int cellSize = 0;
    int poses = 6;

    CLI::App arguments("Draws one model from four sides, a sheet of many, or strips of a clip's poses.");
    arguments.add_option("output", output, "The PNG file to write")->required();
    arguments.add_option("models", patterns, "Model names; * stands for any text and + joins recipes");
    arguments.add_option("--clip", clipPatterns, "Clip names, drawn as strips of poses; * stands for any text");
    arguments.add_option("--figure", figure, "The model that shows the clips' poses")->capture_default_str();
    arguments.add_option("--view", view, "YAW,PITCH in degrees; yaw 90 is the game's side")
        ->delimiter(',')
        ->expected(2);
    arguments.add_option("--cell", cellSize, "The side of each picture in pixels")->check(CLI::Range(16, 2048));
    arguments.add_option("--poses", poses, "Poses in each clip's strip")
        ->check(CLI::Range(2, 24))
        ->capture_default_str();
    CLI11_PARSE(arguments, argc, argv);
    if (patterns.empty() == clipPatterns.empty()) {
        fmt::print(stderr, "Name some models, or some clips with --clip, but not both\n");
        return 2;
    }

    try {
        Engine engine({});
        engine.DrawNow();  // opens the GL context
        const auto angle = view.empty() ? std::nullopt : std::optional(PictureAngle{view[0], view[1]});
        if (clipPatterns.empty()) ModelSheet(MatchModels(patterns), angle, cellSize).SavePng(output);
        else PoseStrip(MatchClips(clipPatterns), figure, angle, cellSize, poses).SavePng(output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
