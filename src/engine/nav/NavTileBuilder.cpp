/*
 * Bakes one tile of the navigation mesh with Recast and packs it into Detour's tile format. The
 * source triangles become a heightfield, which is filtered, compacted, eroded by the agent radius
 * and coloured by area, then split into regions and traced into contours, polygons and a detail
 * mesh. The stages share the grid that MakeConfig lays out, and their order matters because each
 * works on what earlier ones left. The area colours keep regions apart and later help to find the
 * area index and flags of each polygon. A tile without polygons comes back with empty bytes.
 */
#include "engine/nav/NavTileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace eh {

namespace {

// Recast's objects have to go back through its own free functions. Held with these deleters, they
// are also released when Require throws halfway through a bake.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

void Require(bool ok, const char* stage) {
    if (!ok) throw std::runtime_error(std::string("navigation mesh: ") + stage + " failed");
}

// Converts world units to cells, rounding against the agent: height and radius up, climb down.
// With cells of 0.25, a radius of 0.6 takes 3 cells, not 2.4. The vertical range comes from the
// whole source rather than the tile, so that neighbouring tiles quantise heights alike.
rcConfig MakeConfig(const NavMeshSettings& s, const NavSourceMesh& source, const TileFootprint& tile) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxSimplificationError;
    // The settings are edge lengths in cells and Recast wants cell counts: 8 becomes 64 cells, 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea * s.minRegionArea);
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea * s.mergeRegionArea);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileCells;
    // The margin lets erosion and regions at the tile edge see the geometry next door, so that
    // neighbouring tiles fit together. With the default settings it is 2 + 3 = 5 cells, and the
    // grid is 64 + 10 = 74 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + 2 * cfg.borderSize;
    cfg.height = cfg.tileSize + 2 * cfg.borderSize;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    const float border = cfg.borderSize * cfg.cs;
    cfg.bmin[0] = tile.min.x - border;
    // Recast puts a flat surface lying on a cell boundary one cell higher; with the cells a hair above
    // whole multiples of the cell height, surfaces at those heights (the ground at 0) stay where they are.
    cfg.bmin[1] = (std::floor(source.boundsMin.y / cfg.ch) - 1.0f + 0.001f) * cfg.ch;
    cfg.bmin[2] = tile.min.y - border;
    cfg.bmax[0] = tile.max.x + border;
    cfg.bmax[1] = source.boundsMax.y + 1.0f;
    cfg.bmax[2] = tile.max.y + border;
    return cfg;
}

// Marks each area with its colour. The upper bound is pulled in a little: Recast's box marking takes
// the cell a bound falls on, so an area ending on a cell border would grow by a cell.
void MarkAreas(rcContext& ctx, const NavAreaLayout& areas, const rcConfig& cfg, rcCompactHeightfield& chf) {
    // With cells of 0.25 counted from 0, an area ending at x = 10 now ends at 9.9975, in cell 39
    // instead of cell 40.
    const float inset = 0.01f * cfg.cs;
    for (int i = 0; i < areas.Count(); ++i) {
        const NavArea& a = areas.Area(i);
        // Areas are flat XZ boxes, so each is stretched over the full height of the grid.
        const float bmin[3] = {a.min.x, cfg.bmin[1], a.min.y};
        const float bmax[3] = {a.max.x - inset, cfg.bmax[1], a.max.y - inset};
        if (bmax[0] < cfg.bmin[0] || bmin[0] > cfg.bmax[0] || bmax[2] < cfg.bmin[2] || bmin[2] > cfg.bmax[2])
            continue;
        // Where areas overlap, the later one in the layout overwrites the colour of the earlier.
        rcMarkBoxArea(&ctx, bmin, bmax, areas.Colour(i), chf);
    }
}

// Averages the polygon's vertices in world XZ. Each polygon takes 2 * nvp entries, vertex indices
// first and neighbour data after them, and one with fewer than nvp vertices is padded with
// RC_MESH_NULL_IDX. Vertices are stored as cell counts from the mesh's minimum corner.
glm::vec2 PolygonCentre(const rcPolyMesh& mesh, int poly) {
    const unsigned short* p = &mesh.polys[poly * 2 * mesh.nvp];
    glm::vec2 sum(0.0f);
    int n = 0;
    for (; n < mesh.nvp && p[n] != RC_MESH_NULL_IDX; ++n) {
        const unsigned short* v = &mesh.verts[p[n] * 3];
        sum += glm::vec2(mesh.bmin[0] + v[0] * mesh.cs, mesh.bmin[2] + v[2] * mesh.cs);
    }
    return n > 0 ? sum / static_cast<float>(n) : sum;
}

}  // namespace

BakedTile BakeTile(const NavSourceMesh& source, const NavAreaLayout& areas,
                   const std::vector<std::uint16_t>& areaFlags, std::uint16_t groundFlags,
                   const NavMeshSettings& settings, const TileFootprint& tile) {
    BakedTile result;
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(settings, source, tile);

    // Recast reads one byte per triangle, which a vector<bool> cannot provide. Triangles that are
    // not walkable are rasterised too, because they must block the space they fill.
    std::vector<unsigned char> triangleAreas(source.TriangleCount());
    for (int i = 0; i < source.TriangleCount(); ++i)
        triangleAreas[i] = source.walkable[i] ? RC_WALKABLE_AREA : RC_NULL_AREA;

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    Require(
        solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
        "heightfield");
    Require(rcRasterizeTriangles(&ctx, source.vertices.data(), static_cast<int>(source.vertices.size() / 3),
                                 source.triangles.data(), triangleAreas.data(), source.TriangleCount(),
                                 *solid, cfg.walkableClimb),
            "rasterisation");
    // This filter lets agents step onto low obstacles within the climb height and has to run
    // before the ledge filter, whose result it would otherwise override. The last one removes
    // floors with too little headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    Require(chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf),
            "compact heightfield");
    solid.reset();
    // Shrinks the floor by the agent's radius, so that later queries can treat the agent as a
    // point.
    Require(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "erosion");
    // Has to precede the regions, since Recast does not let one region span two colours.
    MarkAreas(ctx, areas, cfg, *chf);
    Require(rcBuildDistanceField(&ctx, *chf), "distance field");
    Require(rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea), "regions");

    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    Require(contours && rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours),
            "contours");
    if (contours->nconts == 0) return result;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> mesh(rcAllocPolyMesh());
    Require(mesh && rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh), "polygons");
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                            *detail),
            "detail mesh");
    // An empty tile is a normal result, but dtCreateNavMeshData refuses input without polygons and
    // Require would turn that into an exception.
    if (mesh->npolys == 0) return result;
    // Polygons refer to vertices by 16-bit index, with 0xffff reserved for none.
    if (mesh->nverts >= 0xffff) throw std::runtime_error("navigation mesh: too many vertices in one tile");

    // Every polygon gets non-zero flags unless its area is closed: Detour's filters pass nothing else.
    std::vector<unsigned short> flags(mesh->npolys);
    result.polygonAreas.resize(mesh->npolys);
    // Outlines follow cells and are simplified, so a polygon's centre may lie slightly off its
    // area's exact box.
    const float tolerance = 2.0f * cfg.cs;
    for (int i = 0; i < mesh->npolys; ++i) {
        const unsigned char colour = mesh->areas[i];
        const int area =
            colour == RC_WALKABLE_AREA ? -1 : areas.Find(PolygonCentre(*mesh, i), colour, tolerance);
        result.polygonAreas[i] = area;
        flags[i] = area >= 0 ? areaFlags[area] : groundFlags;
    }

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = flags.data();
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts of the same names in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tile.x;
    params.tileY = tile.z;
    params.tileLayer = 0;
    std::memcpy(params.bmin, mesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, mesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "tile data");
    // Detour allocated the buffer, so the bytes are copied out before dtFree takes it back.
    result.bytes.assign(data, data + size);
    dtFree(data);
    return result;
}

}  // namespace eh
