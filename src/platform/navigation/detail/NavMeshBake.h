// Engine-internal: the Recast side of the navigation service, which turns triangles into a tiled
// navigation mesh. Only the navigation sources include this header.
#pragma once

class dtNavMesh;

namespace platform {

class Log;
class NavGeometry;
struct NavBakeSettings;
struct NavBakeStats;

namespace detail {

// Polygon flag of walkable ground; the query filters of the service include it.
constexpr unsigned short kWalkableFlag = 0x01;

// A new mesh (free it with dtFreeNavMesh), or nullptr (with a log line) when nothing walkable was
// found or the settings cannot be used.
dtNavMesh* bakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings, Log& log,
                       NavBakeStats& stats);

}  // namespace detail
}  // namespace platform
