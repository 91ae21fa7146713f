// The layers that cameras and casts tell objects apart by.
#pragma once

namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;
inline constexpr int kHero = 8;  // the colliders that hits look for
inline constexpr int kEnemy = 9;
inline constexpr int kGround = 10;
inline constexpr int kXRay = 13;         // seen by the finishing move's X-ray camera
inline constexpr int kItemInDrag = 14;   // board items in flight, drawn over everything
inline constexpr int kItemInField = 15;  // board items at rest
inline constexpr int kBoardTile = 16;    // what the pointer hits on the board
inline constexpr int kItemView = 17;     // the result window's element, seen by its own camera only

}  // namespace Layers
