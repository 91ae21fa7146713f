// The cells that a perk covers on the board, and the blocks in which its piece is drawn.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/maths.h"

class MultiTileItemMap {
public:
    struct Line {
        IVec2 point1{0}, point2{0};
    };

    struct Square {
        std::vector<IVec2> points;

        std::pair<IVec2, IVec2> GetMinMaxPoints() const;
    };

    // Offsets from the main tile, y up, (0, 0) among them.
    std::vector<IVec2> map;

    bool Contains(IVec2 point) const;
    // The first full block of that side, found by its top left cell.
    std::optional<Square> GetSquare(int side) const;
    // One for any two cells of a row or a column, neighbours or not.
    std::vector<Line> GetLines() const;
};

struct ShapeObject {
    enum class IconAlignments {
        None,    // on the main tile
        Center,  // in the middle of the blocks
    };

    ShapeObject() = default;
    explicit ShapeObject(std::vector<IVec2> cells, IconAlignments alignment = IconAlignments::None);

    MultiTileItemMap map;
    std::vector<MultiTileItemMap::Line> lines;
    std::optional<MultiTileItemMap::Square> square;  // the largest
    IconAlignments iconAlignment = IconAlignments::None;
};
