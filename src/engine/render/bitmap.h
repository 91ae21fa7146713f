// Pixels in memory: RGBA with straight alpha, the top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    // Fully transparent.
    Bitmap(int width, int height);

    // Both throw, naming the file, when it cannot be read or written.
    static Bitmap Load(const std::filesystem::path& path);
    void SavePng(const std::filesystem::path& path) const;

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    // Copies `source` in with its top left at (x, y); what does not fit is cut off.
    void Paste(const Bitmap& source, int x, int y);
    // A picture `factor` times smaller each way, a pixel for each block; a block cut off at the edge counts as clear
    // where it is missing. Colours are weighted by their alpha, so that clear pixels lend them nothing.
    Bitmap Shrunk(int factor) const;
};
