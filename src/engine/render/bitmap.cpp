#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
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

Bitmap Bitmap::Shrunk(int factor) const {
    Bitmap shrunk((width + factor - 1) / factor, (height + factor - 1) / factor);
    const int block = factor * factor;
    for (int y = 0; y < shrunk.height; ++y) {
        for (int x = 0; x < shrunk.width; ++x) {
            std::array<int, 4> sum{};
            for (int row = y * factor; row < std::min(height, (y + 1) * factor); ++row) {
                for (int column = x * factor; column < std::min(width, (x + 1) * factor); ++column) {
                    const uint8_t* pixel = At(column, row);
                    for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * pixel[3];
                    sum[3] += pixel[3];
                }
            }
            uint8_t* out = shrunk.At(x, y);
            if (sum[3] == 0) continue;
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>((sum[c] + sum[3] / 2) / sum[3]);
            out[3] = static_cast<uint8_t>((sum[3] + block / 2) / block);
        }
    }
    return shrunk;
}
