// Bakes the navigation mesh with Recast: the level's triangles are voxelised tile by tile, the
// walkable surface is found, shrunk by the agent radius, cut into polygons and handed to Detour.
// Tiles are independent, so worker threads each take the next tile not yet taken; every tile keeps
// its own log lines, which are written in tile order once all are done.
#include "platform/navigation/detail/NavMeshBake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/navigation/NavGeometry.h"

namespace platform::detail {

namespace {

// Recast reports its errors through its context; one context per tile keeps them until the bake
// writes them to the world's log (from its own thread, in tile order).
class BakeContext : public rcContext {
public:
    // Logging stays on because doLog depends on it; the timers are switched off as nothing here
    // reads them.
    BakeContext() : rcContext(true) { enableTimer(false); }
    void writeTo(Log& log) const {
        for (const auto& [category, text] : lines_) {
            if (category == RC_LOG_ERROR)
                log.error(text);
            else
                log.warning(text);
        }
    }

private:
    // Recast calls this with a message buffer that lasts only for the call, so the text is copied.
    // A negative length counts as 0 rather than turning into a huge size.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR && category != RC_LOG_WARNING) return;
        lines_.emplace_back(category, "navigation bake: " + std::string(msg, static_cast<size_t>(std::max(len, 0))));
    }
    // Needs no lock: one thread builds the tile that owns this context, and writeTo runs after the
    // workers have been joined.
    std::vector<std::pair<rcLogCategory, std::string>> lines_;
};

// Recast objects must go back through Recast's own free functions. With these deleters every early
// return in buildTile releases what the tile has allocated so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The smallest power of two not below v: 5 gives 8, 8 stays 8, and 0 gives 1.
unsigned int nextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// The base-2 logarithm rounded down: 8 gives 3, 9 gives 3 as well, and 0 gives 0.
unsigned int ilog2(unsigned int v) {
    unsigned int r = 0;
    while ((1u << (r + 1)) <= v && r < 31) ++r;
    return r;
}

// The triangles as the tiles read them: walkable or not by slope (either winding), and their
// horizontal bounds so that each tile rasterises only what overlaps it.
struct Triangles {
    // Entry i of every array belongs to the index triple starting at 3 * i in the geometry.
    std::vector<unsigned char> areas;
    std::vector<float> minX, maxX, minZ, maxZ;
};

// Runs once before the workers start; afterwards all tiles only read the result.
Triangles prepareTriangles(const NavGeometry& g, float maxSlopeDegrees) {
    Triangles t;
    const std::vector<float>& v = g.vertices();
    const std::vector<int>& idx = g.indices();
    size_t n = idx.size() / 3;
    t.areas.resize(n);
    t.minX.resize(n);
    t.maxX.resize(n);
    t.minZ.resize(n);
    t.maxZ.resize(n);
    // The upper clamp keeps the cosine above 0, so a vertical wall, whose normal has no y part,
    // can never count as walkable.
    float cosSlope = std::cos(std::clamp(maxSlopeDegrees, 0.0f, 89.9f) / 180.0f * 3.14159265f);
    for (size_t i = 0; i < n; ++i) {
        const float* a = &v[3 * static_cast<size_t>(idx[3 * i])];
        const float* b = &v[3 * static_cast<size_t>(idx[3 * i + 1])];
        const float* c = &v[3 * static_cast<size_t>(idx[3 * i + 2])];
        float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // The cross product of two edges is the triangle's normal, and |ny| / len is the cosine of
        // its slope. At a limit of 45 degrees the ratio must reach about 0.707.
        float nx = e0[1] * e1[2] - e0[2] * e1[1];
        float ny = e0[2] * e1[0] - e0[0] * e1[2];
        float nz = e0[0] * e1[1] - e0[1] * e1[0];
        float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A triangle without area has length 0 and is marked unwalkable before the division.
        // Unwalkable triangles stay in the list, because they still have to be voxelised as walls
        // and ceilings.
        t.areas[i] = (len > 0.0f && std::fabs(ny) / len >= cosSlope) ? RC_WALKABLE_AREA : RC_NULL_AREA;
        t.minX[i] = std::min({a[0], b[0], c[0]});
        t.maxX[i] = std::max({a[0], b[0], c[0]});
        t.minZ[i] = std::min({a[2], b[2], c[2]});
        t.maxZ[i] = std::max({a[2], b[2], c[2]});
    }
    return t;
}

// The Recast settings in voxels, shared by every tile.
struct Voxels {
    // Voxel width and height in metres; the integer fields below count in these units.
    float cs, ch;
    int walkableHeight, walkableClimb, walkableRadius;
    // Cells along one tile side without the border, and the border's width on each side.
    int tileCells, border;
    // Areas as numbers of cells, not square metres.
    int minRegion, mergeRegion;
    int maxEdge;
    float maxError;
    // Unlike the fields above, these two are in metres.
    float detailSampleDist, detailSampleMaxError;
};

// Builds one tile; the tile data for Detour (owned by the caller), or nullptr when the tile holds
// no walkable polygon or the build failed.
unsigned char* buildTile(BakeContext& ctx, const NavGeometry& g, const Triangles& tris, const Voxels& vx,
                         const NavBakeSettings& s, const float* meshMin, const float* meshMax, int tx,
                         int ty, int& dataSize, int& polygons, bool& failed) {
    // Cleared first so that each early return reports an empty tile. A nullptr with `failed`
    // untouched means there is nothing to walk on; only real errors set the flag.
    dataSize = 0;
    polygons = 0;
    const float tileWidth = static_cast<float>(vx.tileCells) * vx.cs;
    rcConfig cfg{};
    cfg.cs = vx.cs;
    cfg.ch = vx.ch;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = vx.walkableHeight;
    cfg.walkableClimb = vx.walkableClimb;
    cfg.walkableRadius = vx.walkableRadius;
    cfg.maxEdgeLen = vx.maxEdge;
    cfg.maxSimplificationError = vx.maxError;
    cfg.minRegionArea = vx.minRegion;
    cfg.mergeRegionArea = vx.mergeRegion;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = vx.tileCells;
    cfg.borderSize = vx.border;
    // With the default settings this is 128 + 2 * 5 = 138 cells.
    cfg.width = vx.tileCells + 2 * vx.border;
    cfg.height = vx.tileCells + 2 * vx.border;
    cfg.detailSampleDist = vx.detailSampleDist;
    cfg.detailSampleMaxError = vx.detailSampleMaxError;
    // The tile's own square, widened by the border so that neighbouring tiles meet cleanly.
    cfg.bmin[0] = meshMin[0] + static_cast<float>(tx) * tileWidth - static_cast<float>(vx.border) * vx.cs;
    // Every tile uses the level's full height range, so heights are rounded to the same steps on
    // both sides of a tile seam.
    cfg.bmin[1] = meshMin[1];
    cfg.bmin[2] = meshMin[2] + static_cast<float>(ty) * tileWidth - static_cast<float>(vx.border) * vx.cs;
    // With 32 m tiles, a 1.25 m border and the mesh starting at 0, tile 1 spans 30.75 to 65.25.
    cfg.bmax[0] = meshMin[0] + static_cast<float>(tx + 1) * tileWidth + static_cast<float>(vx.border) * vx.cs;
    cfg.bmax[1] = meshMax[1];
    cfg.bmax[2] = meshMin[2] + static_cast<float>(ty + 1) * tileWidth + static_cast<float>(vx.border) * vx.cs;

    // Triangles that touch the widened tile.
    std::vector<int> tileTris;
    std::vector<unsigned char> tileAreas;
    const std::vector<int>& idx = g.indices();
    for (size_t i = 0; i < tris.areas.size(); ++i) {
        if (tris.maxX[i] < cfg.bmin[0] || tris.minX[i] > cfg.bmax[0] || tris.maxZ[i] < cfg.bmin[2] ||
            tris.minZ[i] > cfg.bmax[2])
            continue;
        // The indices still refer to the whole geometry's vertices, which is why the full vertex
        // array goes to the rasteriser below. A triangle near a seam is taken by several tiles.
        tileTris.insert(tileTris.end(), {idx[3 * i], idx[3 * i + 1], idx[3 * i + 2]});
        tileAreas.push_back(tris.areas[i]);
    }
    if (tileAreas.empty()) return nullptr;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        failed = true;
        return nullptr;
    }
    const int vertexCount = static_cast<int>(g.vertexCount());
    if (!rcRasterizeTriangles(&ctx, g.vertices().data(), vertexCount, tileTris.data(), tileAreas.data(),
                              static_cast<int>(tileAreas.size()), *solid, cfg.walkableClimb)) {
        failed = true;
        return nullptr;
    }
    // Steps low enough to climb stay walkable; ledges and spans without head room do not.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Must follow the low-obstacle filter, which can turn spans walkable again and would undo the
    // ledges removed here.
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        failed = true;
        return nullptr;
    }
    // The compact field holds all that the later steps read, so the larger voxel field is released
    // early to keep peak memory down with several tiles in progress.
    solid.reset();
    // Keep the agent's radius away from walls and drops.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        failed = true;
        return nullptr;
    }
    // The regions are grown from the distance field, so it has to be built first, and after the
    // erosion, which changes the walkable area. Cells in the border get no polygons of their own.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        failed = true;
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        failed = true;
        return nullptr;
    }
    // Erosion or the minimum region size may leave nothing; that is an empty tile, not a failure.
    if (cset->nconts == 0) return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        failed = true;
        return nullptr;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    // Samples heights from the compact field so that the surface follows the ground within each
    // polygon; the field must therefore live until here.
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                         *dmesh)) {
        failed = true;
        return nullptr;
    }
    if (pmesh->npolys == 0) return nullptr;
    // Detour numbers a tile's vertices with 16 bits and refuses this many, so the check comes
    // first to give a message that tells the user what to change.
    if (pmesh->nverts >= 0xffff) {
        ctx.log(RC_LOG_ERROR, "tile (%d, %d) has too many vertices; use a smaller tileSize", tx, ty);
        failed = true;
        return nullptr;
    }

    // Polygons come out of Recast with no flags, which every query filter rejects.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // These parameters only point into the Recast meshes. dtCreateNavMeshData copies everything
    // into one block, so the meshes may be freed on return.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // The agent sizes are in metres here, not in voxels as in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.tileX = tx;
    params.tileY = ty;
    params.tileLayer = 0;
    // Recast has already taken the border off the polygon mesh's bounds, so these are the tile's
    // own square, unlike cfg.bmin and cfg.bmax.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        ctx.log(RC_LOG_ERROR, "tile (%d, %d): Detour rejected the polygon mesh", tx, ty);
        failed = true;
        return nullptr;
    }
    polygons = pmesh->npolys;
    return data;
}

}  // namespace

// Checks the input, converts the settings to voxels, lays out the tile grid, builds the tiles on
// several threads and collects them in order. The result is plain bytes that makeNavMesh turns
// into a mesh. Returns true as soon as one polygon exists, even if other tiles failed; `out` is
// reset in any case.
bool bakeNavTiles(const NavGeometry& geometry, const NavBakeSettings& s, int threads, Log& log, NavMeshData& out) {
    out = NavMeshData{};
    NavBakeStats& stats = out.stats;
    stats.triangles = static_cast<int>(geometry.triangleCount());
    if (geometry.empty()) {
        log.warning("navigation bake: no geometry to bake; add floors and walls to the NavGeometry");
        return false;
    }
    // The negated comparisons also reject NaN, which a plain `<= 0` would let through.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f ||
        s.agentMaxClimb < 0.0f || !(s.tileSize > 0.0f)) {
        log.error("navigation bake: cellSize, cellHeight, agentHeight and tileSize must be above 0, "
                  "agentRadius and agentMaxClimb at least 0");
        return false;
    }

    Voxels vx{};
    vx.cs = s.cellSize;
    vx.ch = s.cellHeight;
    // Height rounds up and climb rounds down, so that voxels never allow less head room or a
    // higher step than asked. The defaults give 10 and 2 cells.
    vx.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / vx.ch));
    vx.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / vx.ch));
    // The small subtraction absorbs float noise: a quotient a hair above 2 would otherwise become
    // 3 cells and narrow every passage.
    vx.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / vx.cs - 1e-4f));
    // The clamp can change the tile's real size: a tileSize of 2 m at 0.25 m cells gives 8, raised
    // to 16 cells, or 4 m. Later code therefore uses tileCells * cs, not tileSize.
    vx.tileCells = std::clamp(static_cast<int>(std::lround(s.tileSize / vx.cs)), 16, 1024);
    // Wider than the erosion radius, so that walls just outside a tile still push its surface back
    // as they do in the neighbouring tile.
    vx.border = vx.walkableRadius + 3;
    // Square metres divided by the area of a cell: 2 / 0.0625 = 32 cells by default.
    vx.minRegion = static_cast<int>(std::lround(std::max(s.minRegionArea, 0.0f) / (vx.cs * vx.cs)));
    vx.mergeRegion = static_cast<int>(std::lround(20.0f / (vx.cs * vx.cs)));
    vx.maxEdge = static_cast<int>(12.0f / vx.cs);
    vx.maxError = 1.3f;
    vx.detailSampleDist = vx.cs * 6.0f;
    vx.detailSampleMaxError = vx.ch;

    // Surfaces a whole number of cells above the lowest point land just under a cell top, so
    // that the mesh lies on them rather than a cell above.
    float bmin[3] = {geometry.boundsMin().x, geometry.boundsMin().y - vx.ch * 0.99f, geometry.boundsMin().z};
    float bmax[3] = {geometry.boundsMax().x, geometry.boundsMax().y + s.agentHeight, geometry.boundsMax().z};
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, vx.cs, &gw, &gh);
    // Rounds up to whole tiles: 400 cells at 128 per tile give 4. A level with no extent along an
    // axis still gets one tile.
    const int tw = std::max(1, (gw + vx.tileCells - 1) / vx.tileCells);
    const int th = std::max(1, (gh + vx.tileCells - 1) / vx.tileCells);
    // Polygon references are 32 bits: tile bits and polygon bits share 22 of them.
    unsigned int tileBits = ilog2(nextPow2(static_cast<unsigned int>(tw * th)));
    // At 14 tile bits, 8 bits remain for polygons, which is 256 per tile.
    if (tileBits > 14) {
        log.error("navigation bake: the level needs " + std::to_string(tw * th) +
                  " tiles, too many; raise tileSize or cellSize in NavBakeSettings");
        return false;
    }
    // For example, 12 tiles round up to 16, which takes 4 bits and leaves 18 for polygons.
    unsigned int polyBits = 22 - tileBits;

    dtNavMeshParams params{};
    // The origin and tile size must match those buildTile works from, since Detour uses them to
    // find the tile under a position. The border is not part of the size.
    rcVcopy(params.orig, bmin);
    params.tileWidth = static_cast<float>(vx.tileCells) * vx.cs;
    params.tileHeight = static_cast<float>(vx.tileCells) * vx.cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    out.params = params;

    // Each tile's result, in tile order, whichever thread built it.
    struct Tile {
        BakeContext ctx;
        // Allocated by Detour and held here until it is copied into `out` and freed below.
        unsigned char* data = nullptr;
        int size = 0, polygons = 0;
        bool failed = false;
    };
    const int count = tw * th;
    // Sized before any thread starts and never resized, so each worker can write to its own
    // element without a lock.
    std::vector<Tile> built(static_cast<size_t>(count));
    Triangles tris = prepareTriangles(geometry, s.agentMaxSlope);
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic counter hands each index to exactly one thread; a thread stops when it draws
        // a number past the end.
        for (int i; (i = next.fetch_add(1)) < count;) {
            Tile& t = built[static_cast<size_t>(i)];
            // Tiles are numbered row by row: with 4 per row, tile 6 is at x 2, y 1.
            t.data = buildTile(t.ctx, geometry, tris, vx, s, bmin, bmax, i % tw, i / tw, t.size, t.polygons, t.failed);
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works too. Four threads and three tiles start two
    // workers; a thread count of 0 or 1 starts none.
    for (int k = 1; k < std::min(threads, count); ++k) workers.emplace_back(work);
    work();
    // All workers must be done before `built` is read, and before the locals they refer to go out
    // of scope.
    for (std::thread& w : workers) w.join();

    bool failed = false;
    for (Tile& t : built) {
        t.ctx.writeTo(log);
        failed = failed || t.failed;
        // Empty and failed tiles are left out, so the list may be shorter than the grid; each
        // tile's data carries its own grid position.
        if (!t.data) continue;
        out.tiles.emplace_back(t.data, t.data + t.size);
        dtFree(t.data);
        ++stats.tiles;
        stats.polygons += t.polygons;
    }
    if (failed) log.warning("navigation bake: some tiles failed to build; parts of the level have no mesh");
    if (stats.polygons == 0) {
        log.warning("navigation bake: nothing walkable in " + std::to_string(stats.triangles) +
                    " triangles; floors must be flatter than agentMaxSlope and have agentHeight of head room");
        out.tiles.clear();
        return false;
    }
    return true;
}

// Builds a Detour mesh from baked data, or returns nullptr if a step fails. The data is only read,
// so it can serve for further meshes; the caller owns the result and frees it with dtFreeNavMesh.
dtNavMesh* makeNavMesh(const NavMeshData& data) {
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&data.params))) {
        // Also reached when the allocation failed; dtFreeNavMesh accepts nullptr.
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    for (const std::vector<unsigned char>& tile : data.tiles) {
        // The mesh needs a block of its own: Detour writes links into it, and with
        // DT_TILE_FREE_DATA releases it through dtFree, so it has to come from dtAlloc.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (!copy) {
            dtFreeNavMesh(mesh);
            return nullptr;
        }
        std::memcpy(copy, tile.data(), tile.size());
        if (dtStatusFailed(mesh->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // A tile that was refused still belongs to this function, so its block is freed by
            // hand; those added before it go with the mesh.
            dtFree(copy);
            dtFreeNavMesh(mesh);
            return nullptr;
        }
    }
    return mesh;
}

}  // namespace platform::detail
