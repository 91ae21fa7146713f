/*
 * Holds an image as four bytes per pixel, reads and writes it through stb, and can paste one image
 * into another or shrink it by a whole factor. Failed reads and writes throw.
 */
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
    // The last argument makes stb deliver four channels whatever the file holds, which the copy
    // below relies on.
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

// Clips to both images and overwrites, alpha included, without blending. At x = -3 the copy starts
// from the source's column 3 and lands in column 0.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(0, x), right = std::min(width, x + source.width);
    if (left >= right) return;
    for (int row = std::max(0, y); row < std::min(height, y + source.height); ++row) {
        std::copy_n(source.At(left - x, row - y), (right - left) * 4, At(left, row));
    }
}

Bitmap Bitmap::Shrunk(int factor) const {
    // Rounds up, so leftover pixels get a block of their own: width 5 by factor 2 gives 3 columns,
    // the last fed by one column.
    Bitmap shrunk((width + factor - 1) / factor, (height + factor - 1) / factor);
    const int block = factor * factor;
    std::vector<std::array<int, 4>> sums(shrunk.width);
    for (int y = 0; y < shrunk.height; ++y) {
        std::ranges::fill(sums, std::array<int, 4>{});
        for (int row = y * factor; row < std::min(height, (y + 1) * factor); ++row) {
            const uint8_t* pixel = At(0, row);
            for (int x = 0; x < width; ++x, pixel += 4) {
                std::array<int, 4>& sum = sums[x / factor];
                const int alpha = pixel[3];
                // Weighting by alpha keeps the colour of clear pixels out: opaque red beside clear
                // black stays full red, only less opaque.
                sum[0] += pixel[0] * alpha;
                sum[1] += pixel[1] * alpha;
                sum[2] += pixel[2] * alpha;
                sum[3] += alpha;
            }
        }
        uint8_t* out = shrunk.At(0, y);
        for (const std::array<int, 4>& sum : sums) {
            if (sum[3] > 0) {
                for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>((sum[c] + sum[3] / 2) / sum[3]);
                // Divides by the full block even at a cut-off edge. Two opaque pixels in a block
                // of 4 give (510 + 2) / 4 = 128. A block with no alpha at all is skipped and stays
                // zero.
                out[3] = static_cast<uint8_t>((sum[3] + block / 2) / block);
            }
            out += 4;
        }
    }
    return shrunk;
}
