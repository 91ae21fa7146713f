// Where the game's files are: "assets" beside the program, or "../share/anvilroad" once installed.
// The build links the source folders there and adds what it renders (sprites, sounds, the font).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The full path of, say, "data/items.json".
std::string AssetPath(std::string_view relative);

// The asset paths of the files with that ending in a folder and below it, sorted.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

// Throws std::runtime_error, naming the file, if it cannot be read, and DataError if it holds more than `largest`
// bytes, which reading stops at: a device such as /dev/zero never ends.
std::string ReadWholeFile(const std::string& path, size_t largest = std::string().max_size());
