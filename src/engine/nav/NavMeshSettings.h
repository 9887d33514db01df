#pragma once

namespace eh {

// How a navigation mesh is voxelised and cut into tiles. Lengths in world units, angles in degrees.
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.6f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
    int tileCells = 64;  // tile edge in cells
    float minRegionArea = 8.0f;
    float mergeRegionArea = 20.0f;
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;
    float detailSampleDistance = 6.0f;
    float detailSampleMaxError = 1.0f;
};

}  // namespace eh
