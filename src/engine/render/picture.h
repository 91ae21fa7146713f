// Still pictures under the studio lamp, for icons and for looking at content. All of this needs a GL context, and
// may be called in the middle of another pass.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

// A long lens on the mesh, which fills a square picture but for `margin` (a fraction of its side) all round.
View FrameMesh(const Mesh& mesh, const PictureAngle& angle, float margin = 0.06f);

Bitmap TakePicture(DrawList& list, IVec2 size, Color background);
Bitmap TakePicture(const Mesh& mesh, const PictureAngle& angle, int size, Color background);
