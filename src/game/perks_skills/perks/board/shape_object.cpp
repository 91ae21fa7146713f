/*
 * Finds in a shape's cells the full square and the aligned pairs from which its piece is drawn,
 * once, when the ShapeObject is built.
 */
#include "game/perks_skills/perks/board/shape_object.h"

#include <algorithm>
#include <limits>

std::pair<IVec2, IVec2> MultiTileItemMap::Square::GetMinMaxPoints() const {
    // With no points these extremes are returned as they are, a minimum above the maximum.
    IVec2 min(std::numeric_limits<int>::max()), max(std::numeric_limits<int>::min());
    for (const IVec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

bool MultiTileItemMap::Contains(IVec2 point) const { return std::ranges::find(map, point) != map.end(); }

std::optional<MultiTileItemMap::Square> MultiTileItemMap::GetSquare(int side) const {
    for (const IVec2 corner : map) {
        Square square;
        // Runs down each column, then one to the right: side 2 from (0, 1) gives (0, 1), (0, 0),
        // (1, 1), (1, 0).
        for (int i = 0; i < side * side; ++i) square.points.push_back(corner + IVec2(i / side, -(i % side)));
        if (std::ranges::all_of(square.points, [this](IVec2 point) { return Contains(point); })) return square;
    }
    return std::nullopt;
}

std::vector<MultiTileItemMap::Line> MultiTileItemMap::GetLines() const {
    std::vector<Line> lines;
    for (size_t i = 0; i < map.size(); ++i)
        for (size_t j = i + 1; j < map.size(); ++j)
            if (map[i].x == map[j].x || map[i].y == map[j].y) lines.push_back({map[i], map[j]});
    return lines;
}

// `map` is declared first, so it is filled before `lines` and `square` are worked out from it.
ShapeObject::ShapeObject(std::vector<IVec2> cells, IconAlignments alignment)
    : map{std::move(cells)}, lines(map.GetLines()), square(map.GetSquare(3)), iconAlignment(alignment) {
    if (!square) square = map.GetSquare(2);
}
