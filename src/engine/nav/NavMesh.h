#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavQueryFilter.h"

namespace eh {

// A polygon of the mesh; 0 is none.
using NavPolyRef = std::uint32_t;

// A point on the mesh and the polygon it lies on.
struct NavLocation {
    NavPolyRef poly = 0;
    glm::vec3 position{0.0f};
    bool Valid() const { return poly != 0; }
};

enum class NavPathStatus { Invalid, Partial, Complete };

// The navigation mesh of one location: tiles built from a geometry, areas whose polygon flags open
// and close them, a filter per agent kind, and path queries. Tiles are built one by one so that the
// caller can spread the work over frames.
class NavMesh {
public:
    static constexpr int kMaxPathPolygons = 512;

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Starts a new mesh; nothing is walkable until BuildTiles has built the tiles. Throws
    // std::invalid_argument for geometry that cannot make a mesh.
    void Begin(const NavGeometry& geometry, const NavMeshSettings& settings);
    // Builds up to `maxTiles` pending tiles; returns how many are still pending.
    int BuildTiles(int maxTiles);
    bool IsComplete() const;
    int TileCount() const;
    int PendingTileCount() const;
    int PolygonCount() const;
    double BuildSeconds() const;        // wall-clock time spent building tiles so far
    double LongestTileSeconds() const;  // the most one tile took
    // Changes whenever polygons appear or flags change; agents check their paths against it.
    std::uint64_t Version() const;
    const NavMeshSettings& Settings() const;

    // Areas by id (one id may cover several boxes). False for an id no area has.
    bool SetAreaFlags(int areaId, std::uint16_t flags);
    std::uint16_t AreaFlags(int areaId) const;
    // The id of the area a polygon belongs to, or -1 for plain ground.
    int AreaOf(NavPolyRef poly) const;

    void SetFilter(int kind, const NavQueryFilter& filter);
    const NavQueryFilter& Filter(int kind) const;

    // The nearest point on a polygon the kind may walk, within the box of `halfExtents` around `p`.
    NavLocation FindNearest(const glm::vec3& p, const glm::vec3& halfExtents, int kind) const;
    bool IsPassable(NavPolyRef poly, int kind) const;
    NavPathStatus FindPath(const NavLocation& from, const NavLocation& to, int kind,
                           std::vector<NavPolyRef>& path) const;
    // The corners of the shortest way along `path` from `from` to `to`, both included, with heights
    // taken from the detail mesh. Writes the index in `path` of the polygon each corner leaves into
    // `cornerPolygons`. Returns false when the corners did not all fit (`maxCorners`).
    bool StraightPath(const glm::vec3& from, const glm::vec3& to, const std::vector<NavPolyRef>& path,
                      int maxCorners, std::vector<glm::vec3>& corners,
                      std::vector<int>& cornerPolygons) const;

    // One path search spread over calls (a single one at a time, apart from the immediate queries).
    bool BeginSearch(const NavLocation& from, const NavLocation& to, int kind);
    // Runs up to `maxIterations` steps; returns the steps used and sets `done` once the search ended.
    int ContinueSearch(int maxIterations, bool& done);
    NavPathStatus FinishSearch(std::vector<NavPolyRef>& path);

private:
    friend class NavCrowd;
    void* DetourMesh() const;  // for the crowd, which steers over the same mesh

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eh
