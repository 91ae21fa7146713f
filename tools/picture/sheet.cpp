/*
 * Turns model names or patterns into one contact sheet bitmap. MatchModels resolves patterns to
 * exact names, ModelSheet renders those models, and TileSheet pastes the pictures into a grid.
 * ModelSheet's column count drives the cell size, the printed positions and the tiling, so all
 * three must use the same value.
 */
#include "picture/sheet.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "engine/render/models.h"

Bitmap TileSheet(const std::vector<Bitmap>& pictures, int columns) {
    constexpr int kGap = 2;
    const int count = static_cast<int>(pictures.size());
    // The first picture sets the pitch for the whole grid; at() throws on an empty list.
    const IVec2 pitch = IVec2(pictures.at(0).width, pictures.at(0).height) + kGap;
    // Rows round up: 5 pictures in 3 columns give (5 + 2) / 3 = 2. No gap follows the last column
    // or row.
    Bitmap sheet(pitch.x * columns - kGap, pitch.y * ((count + columns - 1) / columns) - kGap);
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * pitch.x, i / columns * pitch.y);
    return sheet;
}

std::vector<std::string> MatchModels(const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        const size_t before = names.size();
        // An exact name skips globbing. Overlapping patterns leave duplicates in the result.
        if (Models::Has(pattern)) {
            names.push_back(pattern);
            continue;
        }
        for (const std::string& name : Models::Names()) {
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(name);
        }
        if (names.size() == before) throw std::runtime_error(fmt::format("no model matches \"{}\"", pattern));
    }
    return names;
}

Bitmap ModelSheet(const std::vector<std::string>& names, std::optional<PictureAngle> angle, int cellSize) {
    const bool allSides = names.size() == 1 && !angle;
    const int columns = allSides ? 4 : static_cast<int>(std::ceil(std::sqrt(names.size())));
    // Zero picks a size: 3 columns give 466, while one column is capped at 900.
    if (cellSize == 0) cellSize = std::min(1400 / columns, 900);

    std::vector<Bitmap> pictures;
    for (int i = 0; i < std::ssize(names); ++i) {
        const Mesh& mesh = Models::Get(names[i]);
        const Vec3 size = mesh.bounds.Size();
        fmt::print("row {} column {}: {}, {} triangles, {:.2f} x {:.2f} x {:.2f}\n", i / columns + 1, i % columns + 1,
                   names[i], mesh.TriangleCount(), size.x, size.y, size.z);
        const std::vector<PictureAngle> sides{{90, 10}, {45, 25}, {0, 10}, {220, 25}};
        for (const PictureAngle& from : allSides ? sides : std::vector{angle.value_or(mesh.iconAngle)})
            pictures.push_back(TakePicture(mesh, from, cellSize, kSheetBackground));
    }
    return TileSheet(pictures, columns);
}
