// Drawing a frame of the world into the window. All of this needs a GL context.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/render_stats.h"

namespace Frame {

// Starts the frame's RenderStats afresh and draws every enabled camera. Leaves the window bound and the GL viewport
// on the portrait screen, for the interface to draw over.
void DrawWorld();
// Makes ready one of the world's shaders in the surface that the world is drawn into, for frames with time to
// spare; false once all are. Leaves the window bound.
bool PrepareAhead();
// Waits until all that was asked for has been drawn; for timing.
void Finish();
// The whole window as drawn so far.
Bitmap Capture();

}  // namespace Frame
