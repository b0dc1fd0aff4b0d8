// Engine-internal: baked meshes kept for the next load of the same geometry, in memory and in files
// of the cache folder. A file is read defensively: its size, version, key and checksum are checked,
// and every tile's counts and indices are checked against its size before Detour sees it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/navigation/detail/NavMeshBake.h"

namespace platform {

class Log;

namespace detail {

// The key of a mesh: a hash of the triangles, the settings and the format of the data.
uint64_t navMeshKey(const NavGeometry& geometry, const NavBakeSettings& settings);

// The bytes of a cache file for `data` under `key`, and back; `read` returns false (with `why` set)
// for anything but a whole, unchanged file written for `key`.
std::vector<unsigned char> writeNavMeshFile(uint64_t key, const NavMeshData& data);
bool readNavMeshFile(const std::vector<unsigned char>& bytes, uint64_t key, NavMeshData& out, std::string& why);

// True when `tile` is Detour tile data whose counts fill exactly its size and whose indices all
// point inside it, for a mesh with room for `maxPolys` polygons a tile.
bool validNavTile(const std::vector<unsigned char>& tile, int maxPolys);

// The meshes one navigation service keeps: the last few in memory, and one file per key in the
// folder (none while the folder is empty).
class NavMeshCache {
public:
    static constexpr size_t kKeptInMemory = 8;

    void setFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& folder() const { return folder_; }
    std::string filePath(uint64_t key) const;

    std::shared_ptr<const NavMeshData> fromMemory(uint64_t key) const;
    // The file's mesh, or nullptr: missing, or damaged (said once in the log; the next store
    // replaces it).
    std::shared_ptr<const NavMeshData> fromFile(uint64_t key, Log& log) const;
    // Keeps the mesh in memory (the oldest goes when more are kept).
    void remember(uint64_t key, std::shared_ptr<const NavMeshData> data);
    // Remembers the mesh and writes its file; a folder that cannot be written is said once in the
    // log and skipped from then on.
    void store(uint64_t key, std::shared_ptr<const NavMeshData> data, Log& log);

private:
    std::string folder_;
    std::deque<std::pair<uint64_t, std::shared_ptr<const NavMeshData>>> memory_;  // newest last
    bool unwritable_ = false;
};

}  // namespace detail
}  // namespace platform
