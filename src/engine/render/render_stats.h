// What the frame being drawn has cost so far. Every draw call reports here.
#pragma once

struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;

    static RenderStats& Current() {
        static RenderStats stats;
        return stats;
    }

    void CountDraw(int drawnTriangles) {
        triangles += drawnTriangles;
        ++drawCalls;
    }
};
