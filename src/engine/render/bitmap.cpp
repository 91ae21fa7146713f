#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
    int width = 0, height = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, nullptr, 4);
    if (!data)
        throw std::runtime_error(fmt::format("Cannot read the image {}: {}", path.string(), stbi_failure_reason()));
    Bitmap bitmap(width, height);
    std::copy_n(data, bitmap.pixels.size(), bitmap.pixels.begin());
    stbi_image_free(data);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        throw std::runtime_error(fmt::format("Cannot write the image {}", path.string()));
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(0, x), right = std::min(width, x + source.width);
    if (left >= right) return;
    for (int row = std::max(0, y); row < std::min(height, y + source.height); ++row) {
        std::copy_n(source.At(left - x, row - y), (right - left) * 4, At(left, row));
    }
}
