// Keeping baked navigation meshes: the key, the file format and its checks, and the memory and
// folder behind them.
//
// A file: "BPNAVMSH", the format and Detour's data version, the key, the mesh's grid, the bake's
// figures, the tiles (each its size and bytes), and a checksum of everything before it.
#include "platform/navigation/detail/NavMeshCache.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/navigation/NavGeometry.h"

namespace platform::detail {

namespace {

namespace fs = std::filesystem;

// Hashes geometry and settings into a 64-bit key, which both finds a mesh in memory and names its
// file. A store puts the mesh in memory first, then serialises it and moves the finished file into
// place. A load takes the bytes through the checksum, the header fields and the tile checks, and
// hands out a mesh only when all of them pass. Loading from a file does not fill the memory list;
// that takes a separate call. Writer and reader share one field order, so a change to it belongs
// in both.
constexpr char kMagic[8] = {'B', 'P', 'N', 'A', 'V', 'M', 'S', 'H'};
// Goes into the file header and into the key, so raising it also changes the file names and older
// files are no longer looked up.
constexpr uint32_t kFormat = 1;
// A cache file bigger than this is not a mesh of ours.
constexpr uintmax_t kMaxFileBytes = 256u << 20;

// FNV-1a, 64 bits.
struct Hash {
    uint64_t h = 0xcbf29ce484222325ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
    }
    // Hashes the value's bytes as they lie in memory, so the type's width counts: the same number
    // as 32 and as 64 bits gives different hashes.
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};

uint64_t checksum(const unsigned char* p, size_t n) {
    Hash h;
    h.bytes(p, n);
    return h.h;
}

class Writer {
public:
    // Appends the value's in-memory bytes in the machine's own byte order; callers cast to
    // fixed-width types where the field's size must not vary.
    template <class T>
    void value(const T& v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        out.insert(out.end(), b, b + sizeof v);
    }
    std::vector<unsigned char> out;
};

// Reads values off a byte range; once a read would pass the end every later read fails too.
class Reader {
public:
    Reader(const unsigned char* p, size_t n) : p_(p), left_(n) {}
    template <class T>
    bool value(T& v) {
        return bytes(&v, sizeof v);
    }
    bool bytes(void* to, size_t n) {
        // Comparing with what is left, not advancing the pointer first, keeps a huge n from
        // overflowing. The failure sticks, so a run of reads can be judged by its last one.
        if (!ok_ || n > left_) return ok_ = false;
        if (n > 0) std::memcpy(to, p_, n);
        p_ += n;
        left_ -= n;
        return true;
    }
    size_t left() const { return left_; }

private:
    const unsigned char* p_;
    size_t left_;
    bool ok_ = true;
};

bool finite(const float* v, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// Copies the next `v.size()` items from `at` into `v` (an empty `v` copies nothing).
template <class T>
void copyFrom(const unsigned char* at, std::vector<T>& v) {
    if (!v.empty()) std::memcpy(v.data(), at, v.size() * sizeof(T));
}

// The test for v > 0 is needed because 0 would pass the bit test. 8 & 7 is 0 and passes; 6 & 5 is
// 4 and fails.
bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Counts the bits needed to number that many items: 1 gives 0, 128 gives 7.
int bitsOf(int powerOfTwo) {
    int bits = 0;
    while ((1 << bits) < powerOfTwo) ++bits;
    return bits;
}

}  // namespace

uint64_t navMeshKey(const NavGeometry& geometry, const NavBakeSettings& s) {
    Hash h;
    h.value(kFormat);
    h.value(DT_NAVMESH_VERSION);
    for (float f : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.tileSize, s.minRegionArea})
        h.value(f);
    // Hashing each count ahead of its array fixes where vertices end and indices begin, so the
    // same bytes split differently do not form the same input.
    h.value(static_cast<uint64_t>(geometry.vertices().size()));
    h.bytes(geometry.vertices().data(), geometry.vertices().size() * sizeof(float));
    h.value(static_cast<uint64_t>(geometry.indices().size()));
    h.bytes(geometry.indices().data(), geometry.indices().size() * sizeof(int));
    return h.h;
}

// Works in three steps that rely on each other: bound the header's counts, prove that the sections
// they imply add up to the tile's size, then copy the sections out and check each index.
bool validNavTile(const std::vector<unsigned char>& tile, int maxPolys) {
    dtMeshHeader h{};
    if (tile.size() < sizeof h) return false;
    std::memcpy(&h, tile.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.layer != 0) return false;
    // Counts small enough that the sizes below cannot overflow.
    constexpr int kMaxCount = 1 << 20;
    for (int c : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                  h.bvNodeCount})
        if (c < 0 || c > kMaxCount) return false;
    // One detail mesh per polygon is what lets the loop below use the same index for both arrays.
    // Off-mesh connections are refused.
    if (h.polyCount < 1 || h.polyCount > maxPolys || h.offMeshConCount != 0 || h.offMeshBase != h.polyCount ||
        h.detailMeshCount != h.polyCount || h.bvNodeCount > 2 * h.polyCount || !finite(h.bmin, 3) ||
        !finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor))
        return false;
    // The layout Detour reads the tile with.
    const size_t header = static_cast<size_t>(dtAlign4(sizeof(dtMeshHeader)));
    // These products are computed in int, which the count limit makes safe from overflow: 1 << 20
    // vertices of 12 bytes come to 12,582,912.
    const size_t verts = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(float)) * 3 * h.vertCount));
    const size_t polys = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtPoly)) * h.polyCount));
    const size_t links = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtLink)) * h.maxLinkCount));
    const size_t details = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtPolyDetail)) * h.detailMeshCount));
    const size_t detailVerts = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(float)) * 3 * h.detailVertCount));
    const size_t detailTris = static_cast<size_t>(dtAlign4(4 * h.detailTriCount));
    const size_t bvNodes = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtBVNode)) * h.bvNodeCount));
    // Has to be an exact match: the copies below step through the tile by these sizes without
    // further bounds checks.
    if (header + verts + polys + links + details + detailVerts + detailTris + bvNodes != tile.size()) return false;

    const unsigned char* at = tile.data() + header;
    std::vector<float> v(static_cast<size_t>(h.vertCount) * 3);
    copyFrom(at, v);
    if (!finite(v.data(), v.size())) return false;
    at += verts;
    std::vector<dtPoly> p(static_cast<size_t>(h.polyCount));
    copyFrom(at, p);
    // Detour builds the links itself when the tile is added, so their bytes are stepped over
    // unread.
    at += polys + links;
    std::vector<dtPolyDetail> d(static_cast<size_t>(h.detailMeshCount));
    copyFrom(at, d);
    at += details;
    std::vector<float> dv(static_cast<size_t>(h.detailVertCount) * 3);
    copyFrom(at, dv);
    if (!finite(dv.data(), dv.size())) return false;
    at += detailVerts;
    const unsigned char* tris = at;
    at += detailTris;
    std::vector<dtBVNode> bv(static_cast<size_t>(h.bvNodeCount));
    copyFrom(at, bv);

    for (size_t i = 0; i < p.size(); ++i) {
        const dtPoly& poly = p[i];
        // The upper limit must be tested before the loop below, which reads that many entries from
        // the polygon's fixed arrays.
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON || poly.getType() != DT_POLYTYPE_GROUND)
            return false;
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= h.vertCount) return false;
            const unsigned short n = poly.neis[j];
            // With the external flag set, the low bits describe a tile border and not a polygon,
            // so the range test does not apply.
            if (!(n & DT_EXT_LINK) && n > h.polyCount) return false;  // 0 is no neighbour, k is polygon k - 1
        }
        const dtPolyDetail& pd = d[i];
        // Added in 64 bits because a base near the 32-bit limit would wrap: 0xffffffff + 1 would
        // become 0 and pass.
        if (static_cast<uint64_t>(pd.vertBase) + pd.vertCount > static_cast<uint64_t>(h.detailVertCount) ||
            static_cast<uint64_t>(pd.triBase) + pd.triCount > static_cast<uint64_t>(h.detailTriCount))
            return false;
        // Each detail triangle takes four bytes, the first three being vertex indices. They count
        // the polygon's corners first, then its detail vertices: with 5 corners and 3 detail
        // vertices, 0 to 7 are valid and 8 is refused.
        for (unsigned t = 0; t < pd.triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (tris[4 * (pd.triBase + t) + static_cast<unsigned>(k)] >= poly.vertCount + pd.vertCount) return false;
    }
    for (size_t i = 0; i < bv.size(); ++i) {
        // With 7 nodes, node 3 may hold -4, which lands exactly on the end, but not -5. Widening
        // before the negation keeps the lowest int from overflowing.
        const int n = bv[i].i;
        // A leaf names its polygon; an inner node skips its subtree, never past the end.
        if (n >= h.polyCount || (n < 0 && static_cast<size_t>(-static_cast<int64_t>(n)) > bv.size() - i)) return false;
    }
    return true;
}

std::vector<unsigned char> writeNavMeshFile(uint64_t key, const NavMeshData& data) {
    Writer w;
    for (char c : kMagic) w.value(c);
    w.value(kFormat);
    w.value(static_cast<uint32_t>(DT_NAVMESH_VERSION));
    w.value(key);
    for (float f : data.params.orig) w.value(f);
    w.value(data.params.tileWidth);
    w.value(data.params.tileHeight);
    w.value(static_cast<int32_t>(data.params.maxTiles));
    w.value(static_cast<int32_t>(data.params.maxPolys));
    w.value(static_cast<int32_t>(data.stats.tiles));
    w.value(static_cast<int32_t>(data.stats.polygons));
    w.value(static_cast<int32_t>(data.stats.triangles));
    w.value(static_cast<uint32_t>(data.tiles.size()));
    for (const auto& tile : data.tiles) {
        w.value(static_cast<uint32_t>(tile.size()));
        w.out.insert(w.out.end(), tile.begin(), tile.end());
    }
    // The sum is computed before it is appended, so it does not cover itself.
    w.value(checksum(w.out.data(), w.out.size()));
    // The buffer is a member of a local object, so a plain return would copy it.
    return std::move(w.out);
}

// Fills a local mesh and moves it to `out` at the very end, so a failure leaves `out` as it was
// and only sets `why`.
bool readNavMeshFile(const std::vector<unsigned char>& bytes, uint64_t key, NavMeshData& out, std::string& why) {
    auto fail = [&](const char* reason) {
        why = reason;
        return false;
    };
    uint64_t sum = 0;
    // Also keeps the subtractions below from wrapping around on a file shorter than its checksum.
    if (bytes.size() < sizeof kMagic + sizeof sum) return fail("too short");
    std::memcpy(&sum, bytes.data() + bytes.size() - sizeof sum, sizeof sum);
    if (sum != checksum(bytes.data(), bytes.size() - sizeof sum)) return fail("its checksum does not match");
    Reader r(bytes.data(), bytes.size() - sizeof sum);
    char magic[8];
    uint32_t format = 0, detour = 0, tileCount = 0;
    uint64_t fileKey = 0;
    int32_t maxTiles = 0, maxPolys = 0, tiles = 0, polygons = 0, triangles = 0;
    NavMeshData d;
    r.bytes(magic, sizeof magic);
    r.value(format);
    r.value(detour);
    r.value(fileKey);
    for (float& f : d.params.orig) r.value(f);
    r.value(d.params.tileWidth);
    r.value(d.params.tileHeight);
    r.value(maxTiles);
    r.value(maxPolys);
    r.value(tiles);
    r.value(polygons);
    r.value(triangles);
    // Reads after a failed one fail too, so testing this last header field covers all those above
    // it, and none of them is used before this point.
    if (!r.value(tileCount)) return fail("too short");
    if (std::memcmp(magic, kMagic, sizeof magic) != 0) return fail("not a navigation mesh file");
    if (format != kFormat || detour != static_cast<uint32_t>(DT_NAVMESH_VERSION)) return fail("of another version");
    if (fileKey != key) return fail("made for other geometry");
    // Written as !(x > 0) so that NaN is refused as well. Detour packs tile, polygon and a salt of
    // at least 10 bits into a 32-bit reference, which leaves 22: 128 tiles (7 bits) with 32768
    // polygons (15 bits) just fit.
    if (!finite(d.params.orig, 3) || !(d.params.tileWidth > 0.0f) || !(d.params.tileHeight > 0.0f) ||
        !std::isfinite(d.params.tileWidth) || !std::isfinite(d.params.tileHeight) || !powerOfTwo(maxTiles) ||
        !powerOfTwo(maxPolys) || bitsOf(maxTiles) + bitsOf(maxPolys) > 22 || tileCount > static_cast<uint32_t>(maxTiles) ||
        tiles != static_cast<int32_t>(tileCount) || polygons < 1 || triangles < 0)
        return fail("its mesh grid is not valid");
    d.params.maxTiles = maxTiles;
    d.params.maxPolys = maxPolys;
    d.stats = NavBakeStats{tiles, polygons, triangles};
    for (uint32_t i = 0; i < tileCount; ++i) {
        uint32_t size = 0;
        // Checked before the allocation, so a wrong size cannot ask for more memory than the file
        // has bytes.
        if (!r.value(size) || size > r.left()) return fail("too short");
        std::vector<unsigned char> tile(size);
        r.bytes(tile.data(), size);
        if (!validNavTile(tile, maxPolys)) return fail("a tile is not valid");
        d.tiles.push_back(std::move(tile));
    }
    if (r.left() != 0) return fail("longer than its tiles");
    out = std::move(d);
    return true;
}

// The key is padded to 16 hex digits, so 255 gives navmesh-00000000000000ff.bin: 28 characters,
// within the buffer.
std::string NavMeshCache::filePath(uint64_t key) const {
    char name[40];
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
    return (fs::path(folder_) / name).string();
}

std::shared_ptr<const NavMeshData> NavMeshCache::fromMemory(uint64_t key) const {
    for (const auto& [k, data] : memory_)
        if (k == key) return data;
    return nullptr;
}

// A missing file returns quietly; one that exists but fails a check is logged with the reason.
std::shared_ptr<const NavMeshData> NavMeshCache::fromFile(uint64_t key, Log& log) const {
    if (folder_.empty()) return nullptr;
    const std::string path = filePath(key);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return nullptr;
    const uintmax_t size = fs::file_size(path, ec);
    // Stands for a failed size query, open or short read; the parser overwrites it with its own
    // reason.
    std::string why = "cannot be read";
    auto data = std::make_shared<NavMeshData>();
    if (!ec && size <= kMaxFileBytes) {
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> bytes(static_cast<size_t>(size));
        if (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) &&
            readNavMeshFile(bytes, key, *data, why))
            return data;
    } else if (!ec) {
        why = "too big";
    }
    log.info("navigation cache: " + path + ": " + why + "; the mesh is baked afresh and the file replaced");
    return nullptr;
}

// A key already held keeps its mesh and its place, and lookups do not renew an entry, so the one
// added first goes first. Meshes are shared, so dropping one here does not take it from a holder.
void NavMeshCache::remember(uint64_t key, std::shared_ptr<const NavMeshData> data) {
    if (fromMemory(key)) return;
    if (memory_.size() >= kKeptInMemory) memory_.pop_front();
    memory_.emplace_back(key, std::move(data));
}

// `data` must not be null, since writing the file dereferences it. Memory comes first, so the mesh
// is kept even when the folder fails.
void NavMeshCache::store(uint64_t key, std::shared_ptr<const NavMeshData> data, Log& log) {
    remember(key, data);
    if (folder_.empty() || unwritable_) return;
    // Written beside its place and renamed into it, so a reader never sees half a file.
    const std::string path = filePath(key);
    // The process id keeps two processes storing the same key from writing into one partial file.
    const std::string part = path + ".part" + std::to_string(getpid());
    const std::vector<unsigned char> bytes = writeNavMeshFile(key, *data);
    std::error_code ec;
    // An error here is not tested on its own; without the folder, opening the file below fails.
    fs::create_directories(folder_, ec);
    bool written = false;
    {
        // The flush brings write errors out while they can still stop the rename, and the block
        // closes the file before it is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        written = out && out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) &&
                  out.flush();
    }
    if (written) {
        fs::rename(part, path, ec);
        written = !ec;
    }
    if (written) return;
    // Clears away a partial file; the result is ignored, as there may be none.
    fs::remove(part, ec);
    unwritable_ = true;
    log.warning("navigation cache: cannot write to " + folder_ + "; levels bake their mesh at every load in this run");
}

}  // namespace platform::detail
