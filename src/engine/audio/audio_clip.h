// One sound that the build has rendered.
#pragma once

#include <string>
#include <string_view>

struct AudioClip {
    // The clip of that name. Only its length is read here; a missing or broken file throws.
    static const AudioClip& Get(std::string_view name);

    std::string name;
    std::string path;
    double length = 0;  // seconds
};
