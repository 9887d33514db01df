/*
 * Builds a tiled Detour navigation mesh step by step and answers location and path queries on it.
 * Begin checks the input and plans the tile grid, then BuildTiles bakes a few tiles per call until
 * none are pending. Queries see the tiles placed so far. Polygons remember their area, so opening
 * or closing one changes flags without baking again. Paths come either at once from FindPath or
 * spread over calls through BeginSearch, ContinueSearch and FinishSearch, which use a query object
 * of their own. The version number grows with changes that can affect paths.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/nav/NavAreaLayout.h"
#include "engine/nav/NavSourceMesh.h"
#include "engine/nav/NavTileBuilder.h"

namespace eh {

namespace {

// Polygon references are 32 bits: tile and polygon bits together leave at least ten for the salt.
constexpr int kRefBits = 22;
// Limits how many nodes one search may visit; a search that runs out ends with a partial path.
constexpr int kQueryNodes = 8192;

struct MeshFree {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

// The smallest number of bits with 2^bits >= count: 1 gives 0, 5 gives 3, 64 gives 6.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count)
        ++bits;
    return bits;
}

void Validate(const NavGeometry& geometry, const NavMeshSettings& s) {
    if (geometry.walkable.empty()) throw std::invalid_argument("navigation mesh: no walkable surface");
    if (geometry.groundFlags == 0) throw std::invalid_argument("navigation mesh: ground flags must not be 0");
    // The negated form also refuses NaN settings.
    if (!(s.cellSize > 0.0f && s.cellHeight > 0.0f && s.tileCells >= 16 && s.agentRadius >= 0.0f &&
          s.agentHeight > 0.0f))
        throw std::invalid_argument("navigation mesh: settings out of range");
}

}  // namespace

// Holds the state of one mesh. The area vectors share the index that `layout` gives an area, which
// differs from the area's id. The queries point into `mesh` and are declared after it, so they are
// destroyed first.
struct NavMesh::Impl {
    NavMeshSettings settings;
    NavSourceMesh source;
    NavAreaLayout layout{{}};
    // The current flags; the layout keeps the starting ones. They are handed to BakeTile, so an
    // area changed in mid-build is right in later tiles too.
    std::vector<std::uint16_t> areaFlags;  // by area index
    // The placed polygons of each area, so that SetAreaFlags need not scan the mesh.
    std::vector<std::vector<dtPolyRef>> areaPolygons;
    std::vector<std::vector<int>> tileAreas;  // by Detour tile index: area index of each polygon
    std::uint16_t groundFlags = 1;
    std::vector<TileFootprint> pending;
    // Tiles before this position in `pending` have already been taken.
    std::size_t nextPending = 0;
    std::unique_ptr<dtNavMesh, MeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;   // immediate queries
    std::unique_ptr<dtNavMeshQuery, QueryFree> search;  // the search spread over frames
    dtQueryFilter filters[kMaxNavAgentKinds];
    // The same flags as in `filters`, in our own form. SetFilter writes both; IsPassable and the
    // crowd read this one.
    NavQueryFilter filterSettings[kMaxNavAgentKinds];
    std::uint64_t version = 1;
    double buildSeconds = 0.0;
    double longestTileSeconds = 0.0;
    int tileCount = 0;
    int polygonCount = 0;

    // An out-of-range kind falls back to the nearest valid one.
    const dtQueryFilter& FilterOf(int kind) const {
        return filters[std::clamp(kind, 0, kMaxNavAgentKinds - 1)];
    }

    // Lays the grid over the walkable bounds and splits the reference bits between tiles and
    // polygons. With tiles 48 units wide, bounds of 100 x 60 need 3 x 2 = 6 tiles, hence 3 tile
    // bits, room for 8 tiles and 2^19 polygons in each.
    void PlanTiles() {
        const float tileWorld = settings.tileCells * settings.cellSize;
        const glm::vec3 lo = source.walkableMin, hi = source.walkableMax;
        const int tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
        const int tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));
        const int tileBits = BitsFor(tilesX * tilesZ);
        // Keeps at least 8 bits for polygons, which allows 14 tile bits, or 16384 tiles.
        if (tileBits > kRefBits - 8)
            throw std::invalid_argument("navigation mesh: " + std::to_string(tilesX * tilesZ) +
                                        " tiles are too many; make the tiles larger");
        dtNavMeshParams params{};
        params.orig[0] = lo.x;
        params.orig[1] = lo.y;
        params.orig[2] = lo.z;
        params.tileWidth = tileWorld;
        params.tileHeight = tileWorld;
        params.maxTiles = 1 << tileBits;
        params.maxPolys = 1 << (kRefBits - tileBits);
        // Frees any earlier mesh, so polygon references and DetourMesh pointers from before are
        // void.
        mesh.reset(dtAllocNavMesh());
        if (!mesh || dtStatusFailed(mesh->init(&params)))
            throw std::runtime_error("navigation mesh: cannot set up the tile grid");
        // The queries are bound to one mesh and have to be made anew with it.
        query.reset(dtAllocNavMeshQuery());
        search.reset(dtAllocNavMeshQuery());
        if (!query || !search || dtStatusFailed(query->init(mesh.get(), kQueryNodes)) ||
            dtStatusFailed(search->init(mesh.get(), kQueryNodes)))
            throw std::runtime_error("navigation mesh: cannot set up its queries");
        pending.clear();
        nextPending = 0;
        for (int z = 0; z < tilesZ; ++z)
            for (int x = 0; x < tilesX; ++x) {
                const glm::vec2 min(lo.x + x * tileWorld, lo.z + z * tileWorld);
                pending.push_back(TileFootprint{x, z, min, min + glm::vec2(tileWorld)});
            }
        // Sized by the rounded-up tile capacity, since Detour's tile index, not the grid position,
        // is the key.
        tileAreas.assign(params.maxTiles, {});
        areaPolygons.assign(layout.Count(), {});
    }

    // Bakes one tile, hands it to Detour and records which area its polygons belong to.
    void PutTileInPlace(const TileFootprint& footprint) {
        BakedTile tile = BakeTile(source, layout, areaFlags, groundFlags, settings, footprint);
        // Nothing walkable here: the tile leaves the counts and the version unchanged.
        if (tile.bytes.empty()) return;
        // DT_TILE_FREE_DATA makes Detour release the block with dtFree, so it must come from
        // dtAlloc and cannot be the vector's own memory.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.bytes.size()), DT_ALLOC_PERM));
        std::memcpy(data, tile.bytes.data(), tile.bytes.size());
        dtTileRef tileRef = 0;
        if (dtStatusFailed(
                mesh->addTile(data, static_cast<int>(tile.bytes.size()), DT_TILE_FREE_DATA, 0, &tileRef))) {
            // A refused tile was not taken over by the mesh, so the block is still ours to free.
            dtFree(data);
            throw std::runtime_error("navigation mesh: a tile does not fit the mesh (too many polygons)");
        }
        const dtMeshTile* added = mesh->getTileByRef(tileRef);
        const dtPolyRef base = mesh->getPolyRefBase(added);
        const int count = static_cast<int>(tile.polygonAreas.size());
        // The polygon index fills the low bits of a reference, so base | i is polygon i; a
        // negative area means plain ground.
        for (int i = 0; i < count; ++i)
            if (const int area = tile.polygonAreas[i]; area >= 0) areaPolygons[area].push_back(base | i);
        unsigned int salt = 0, tileIndex = 0, polyIndex = 0;
        mesh->decodePolyId(base, salt, tileIndex, polyIndex);
        // Moved last, as the loop above still reads it.
        tileAreas[tileIndex] = std::move(tile.polygonAreas);
        ++tileCount;
        polygonCount += count;
        ++version;
    }

    // Gives -1 for ground and for references that no longer name a polygon of this mesh.
    int AreaIndexOf(dtPolyRef ref) const {
        if (!mesh || !mesh->isValidPolyRef(ref)) return -1;
        unsigned int salt = 0, tileIndex = 0, polyIndex = 0;
        mesh->decodePolyId(ref, salt, tileIndex, polyIndex);
        const auto& areas = tileAreas[tileIndex];
        return polyIndex < areas.size() ? areas[polyIndex] : -1;
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

void NavMesh::Begin(const NavGeometry& geometry, const NavMeshSettings& settings) {
    Validate(geometry, settings);
    // Like Validate, this may throw, so it runs before any member changes and bad areas leave the
    // old mesh usable.
    NavAreaLayout layout(geometry.areas);
    Impl& m = *impl_;
    m.settings = settings;
    m.source = NavSourceMesh::FromGeometry(geometry, settings.agentMaxSlope);
    m.layout = std::move(layout);
    m.areaFlags.clear();
    for (const NavArea& a : geometry.areas)
        m.areaFlags.push_back(a.flags);
    m.groundFlags = geometry.groundFlags;
    m.tileCount = 0;
    m.polygonCount = 0;
    m.buildSeconds = 0.0;
    m.longestTileSeconds = 0.0;
    // Needs the settings, source and layout assigned above; the mesh stays empty until BuildTiles
    // runs.
    m.PlanTiles();
    ++m.version;
}

// Builds at most maxTiles and returns how many are left: with 6 pending, BuildTiles(4) returns 2
// and the next call 0. Tiles that turn out empty count towards the limit.
int NavMesh::BuildTiles(int maxTiles) {
    Impl& m = *impl_;
    for (int built = 0; built < maxTiles && m.nextPending < m.pending.size(); ++built) {
        const auto start = std::chrono::steady_clock::now();
        // The position advances before the work, so a tile that throws is not tried again by the
        // next call.
        m.PutTileInPlace(m.pending[m.nextPending++]);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m.buildSeconds += seconds;
        m.longestTileSeconds = std::max(m.longestTileSeconds, seconds);
    }
    return PendingTileCount();
}

bool NavMesh::IsComplete() const {
    // Before Begin nothing is pending either; the mesh test tells that state from a finished one.
    return impl_->mesh && PendingTileCount() == 0;
}
int NavMesh::TileCount() const {
    // Tiles that came out empty are not counted, so this can stay below the number planned.
    return impl_->tileCount;
}
int NavMesh::PendingTileCount() const {
    return static_cast<int>(impl_->pending.size() - impl_->nextPending);
}
int NavMesh::PolygonCount() const {
    return impl_->polygonCount;
}
double NavMesh::BuildSeconds() const {
    return impl_->buildSeconds;
}
double NavMesh::LongestTileSeconds() const {
    return impl_->longestTileSeconds;
}
std::uint64_t NavMesh::Version() const {
    return impl_->version;
}
const NavMeshSettings& NavMesh::Settings() const {
    return impl_->settings;
}

// Changes every area with this id, as several may share one. Returns whether the id exists, even
// if the flags were already set; the version grows just for real changes.
bool NavMesh::SetAreaFlags(int areaId, std::uint16_t flags) {
    Impl& m = *impl_;
    bool found = false;
    for (int i = 0; i < m.layout.Count(); ++i) {
        if (m.layout.Area(i).id != areaId) continue;
        found = true;
        if (m.areaFlags[i] == flags) continue;
        m.areaFlags[i] = flags;
        for (dtPolyRef ref : m.areaPolygons[i])
            m.mesh->setPolyFlags(ref, flags);
        ++m.version;
    }
    return found;
}

// An unknown id gives 0, the same value as an impassable area.
std::uint16_t NavMesh::AreaFlags(int areaId) const {
    for (int i = 0; i < impl_->layout.Count(); ++i)
        if (impl_->layout.Area(i).id == areaId) return impl_->areaFlags[i];
    return 0;
}

int NavMesh::AreaOf(NavPolyRef poly) const {
    const int index = impl_->AreaIndexOf(poly);
    return index >= 0 ? impl_->layout.Area(index).id : -1;
}

// The mesh keeps ownership; the pointer is null before Begin and valid until the next Begin.
void* NavMesh::DetourMesh() const {
    return impl_->mesh.get();
}

void NavMesh::SetFilter(int kind, const NavQueryFilter& filter) {
    if (kind < 0 || kind >= kMaxNavAgentKinds) return;
    impl_->filterSettings[kind] = filter;
    impl_->filters[kind].setIncludeFlags(filter.includeFlags);
    impl_->filters[kind].setExcludeFlags(filter.excludeFlags);
    ++impl_->version;
}

const NavQueryFilter& NavMesh::Filter(int kind) const {
    return impl_->filterSettings[std::clamp(kind, 0, kMaxNavAgentKinds - 1)];
}

// Returns a default NavLocation when there is no mesh or no polygon the filter accepts within the
// box.
NavLocation NavMesh::FindNearest(const glm::vec3& p, const glm::vec3& halfExtents, int kind) const {
    NavLocation found;
    if (!impl_->query) return found;
    dtPolyRef ref = 0;
    float nearest[3];
    const float center[3] = {p.x, p.y, p.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    if (dtStatusFailed(
            impl_->query->findNearestPoly(center, extents, &impl_->FilterOf(kind), &ref, nearest)) ||
        ref == 0)
        return found;
    // Detour picks polygons whose bounds touch the box; the nearest point of one may still lie outside.
    const glm::vec3 at(nearest[0], nearest[1], nearest[2]);
    // With a half extent of 1 in x, a nearest point 1.5 away is refused; the small margin absorbs
    // rounding.
    if (glm::any(glm::greaterThan(glm::abs(at - p), halfExtents + glm::vec3(1e-3f)))) return found;
    found.poly = ref;
    found.position = at;
    return found;
}

bool NavMesh::IsPassable(NavPolyRef poly, int kind) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* p = nullptr;
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->getTileAndPolyByRef(poly, &tile, &p))) return false;
    // The library's own filter test is not exported; it is this.
    const NavQueryFilter& f = Filter(kind);
    // With include 1 and exclude 2, flags 1 pass and 3 do not; flags 0 never pass.
    return (p->flags & f.includeFlags) != 0 && (p->flags & f.excludeFlags) == 0;
}

namespace {

NavPathStatus StatusOf(dtStatus status, const dtPolyRef* path, int count, dtPolyRef end) {
    if (dtStatusFailed(status) || count == 0) return NavPathStatus::Invalid;
    // The last polygon is compared as well, because a path cut off by the buffer does not reach
    // the end.
    if (dtStatusDetail(status, DT_PARTIAL_RESULT) || path[count - 1] != end) return NavPathStatus::Partial;
    return NavPathStatus::Complete;
}

}  // namespace

NavPathStatus NavMesh::FindPath(const NavLocation& from, const NavLocation& to, int kind,
                                std::vector<NavPolyRef>& path) const {
    // Detour writes straight into the vector, so it gets full size first and is trimmed to the
    // real count below, or emptied when invalid.
    path.resize(kMaxPathPolygons);
    int count = 0;
    NavPathStatus result = NavPathStatus::Invalid;
    if (impl_->query && from.Valid() && to.Valid()) {
        const float a[3] = {from.position.x, from.position.y, from.position.z};
        const float b[3] = {to.position.x, to.position.y, to.position.z};
        const dtStatus status = impl_->query->findPath(from.poly, to.poly, a, b, &impl_->FilterOf(kind),
                                                       path.data(), &count, kMaxPathPolygons);
        result = StatusOf(status, path.data(), count, to.poly);
    }
    path.resize(result == NavPathStatus::Invalid ? 0 : count);
    return result;
}

// Turns a polygon path into corner points, pairing each corner with the position in `path` of its
// polygon. Returns false when there is no result or the corners did not all fit; in the latter
// case those that fit are still delivered.
bool NavMesh::StraightPath(const glm::vec3& from, const glm::vec3& to, const std::vector<NavPolyRef>& path,
                           int maxCorners, std::vector<glm::vec3>& corners,
                           std::vector<int>& cornerPolygons) const {
    corners.clear();
    cornerPolygons.clear();
    if (!impl_->query || path.empty() || maxCorners < 2) return false;
    constexpr int kLimit = 256;
    // The buffers below live on the stack and hold kLimit corners.
    maxCorners = std::min(maxCorners, kLimit);
    float points[kLimit * 3];
    unsigned char flags[kLimit];
    dtPolyRef refs[kLimit];
    int count = 0;
    const float a[3] = {from.x, from.y, from.z};
    const float b[3] = {to.x, to.y, to.z};
    const dtStatus status = impl_->query->findStraightPath(a, b, path.data(), static_cast<int>(path.size()),
                                                           points, flags, refs, &count, maxCorners);
    if (dtStatusFailed(status)) return false;
    std::size_t index = 0;
    for (int i = 0; i < count; ++i) {
        // Detour gives the end point the reference 0; it belongs to the last polygon.
        const dtPolyRef ref = refs[i] != 0 ? refs[i] : path.back();
        // Corners come in path order, so the index just moves forward: for path A, B, C, D and
        // corners in A, C and the end, the results are 0, 2 and 3.
        while (index + 1 < path.size() && path[index] != ref)
            ++index;
        glm::vec3 p(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
        float height = 0.0f;
        // Takes the height from the polygon's surface at that point; if the lookup fails, the
        // corner keeps its own y.
        if (dtStatusSucceed(impl_->query->getPolyHeight(ref, &points[i * 3], &height))) p.y = height;
        corners.push_back(p);
        cornerPolygons.push_back(static_cast<int>(index));
    }
    return !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
}

// Drops any search still running. Detour keeps a pointer to the filter, which is why FilterOf
// returns a reference to a lasting member; calling SetFilter in mid-search affects the rest of it.
bool NavMesh::BeginSearch(const NavLocation& from, const NavLocation& to, int kind) {
    if (!impl_->search || !from.Valid() || !to.Valid()) return false;
    const float a[3] = {from.position.x, from.position.y, from.position.z};
    const float b[3] = {to.position.x, to.position.y, to.position.z};
    return !dtStatusFailed(
        impl_->search->initSlicedFindPath(from.poly, to.poly, a, b, &impl_->FilterOf(kind)));
}

// Call after a BeginSearch that returned true. `done` is also set when the search fails;
// FinishSearch tells the outcome.
int NavMesh::ContinueSearch(int maxIterations, bool& done) {
    int used = 0;
    const dtStatus status = impl_->search->updateSlicedFindPath(maxIterations, &used);
    done = !dtStatusInProgress(status);
    // At least 1, so that a caller spending a budget of iterations makes headway even when no node
    // was expanded.
    return std::max(used, 1);
}

// Collects the result and ends the search, so it is called once per BeginSearch. The path is empty
// when the result is Invalid.
NavPathStatus NavMesh::FinishSearch(std::vector<NavPolyRef>& path) {
    path.resize(kMaxPathPolygons);
    int count = 0;
    const dtStatus status = impl_->search->finalizeSlicedFindPath(path.data(), &count, kMaxPathPolygons);
    const NavPathStatus result =
        dtStatusFailed(status) || count == 0
            ? NavPathStatus::Invalid
            : (dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavPathStatus::Partial : NavPathStatus::Complete);
    path.resize(result == NavPathStatus::Invalid ? 0 : count);
    return result;
}

}  // namespace eh
