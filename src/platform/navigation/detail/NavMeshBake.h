// Engine-internal: the Recast side of the navigation service, which turns triangles into the tiles of
// a navigation mesh (on worker threads when there are several), and the Detour mesh made from them.
// Only the navigation sources include this header.
#pragma once

#include <DetourNavMesh.h>

#include <vector>

#include "platform/navigation/Navigation.h"

namespace platform {

class Log;
class NavGeometry;

namespace detail {

// Polygon flag of walkable ground; the query filters of the service include it.
constexpr unsigned short kWalkableFlag = 0x01;

// A baked mesh before Detour holds it: the mesh's grid and each tile's Detour data, in tile order
// (row by row). This is what the cache keeps.
struct NavMeshData {
    dtNavMeshParams params{};
    std::vector<std::vector<unsigned char>> tiles;
    NavBakeStats stats;
};

// Bakes the tiles with up to `threads` threads (the calling one included); the result and the log
// lines are the same for any number of threads. False (with a log line) when nothing walkable was
// found or the settings cannot be used.
bool bakeNavTiles(const NavGeometry& geometry, const NavBakeSettings& settings, int threads, Log& log,
                  NavMeshData& out);

// A Detour mesh holding copies of the tiles (free it with dtFreeNavMesh), or nullptr when Detour
// refuses them.
dtNavMesh* makeNavMesh(const NavMeshData& data);

}  // namespace detail
}  // namespace platform
