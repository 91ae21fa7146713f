// Gathers placed and painted surfaces into one mesh.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/model/surface.h"

struct Paint {
    Vec4 bottom{1};
    Vec4 top{1};
    float glow = 0;
    bool smooth = false;
    std::string bone;
};

// Faces that look straight along one of the `omitted` directions are left out. Throws when the mesh would have too
// many vertices or bones.
void AppendSurface(Mesh& mesh, const Surface& surface, const Mat4& placement, const Paint& paint,
                   const std::vector<Vec3>& omitted);
