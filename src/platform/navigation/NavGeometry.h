// The triangles a navigation mesh is baked from: level boxes, ramps and floors as one triangle soup.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Transform.h"

namespace platform {

class NavGeometry {
public:
    // A box of the given half extents around the origin of `transform` (position, rotation, scale).
    void addBox(const Mat4& transform, Vec3 halfExtents);
    // Triangles in world space; every three indices make one triangle, wound either way.
    // Indices that point past `vertices` drop their triangle with no effect on the rest.
    void addTriangles(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices);
    void addTriangles(const Mat4& transform, const std::vector<Vec3>& vertices,
                      const std::vector<uint32_t>& indices);
    void clear();

    bool empty() const { return indices_.empty(); }
    size_t triangleCount() const { return indices_.size() / 3; }
    size_t vertexCount() const { return vertices_.size(); }
    // Flat arrays as the baker reads them: x, y, z per vertex and three indices per triangle.
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // World bounds of every vertex; both zero while empty.
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }

private:
    int addVertex(Vec3 v);

    std::vector<float> vertices_;
    std::vector<int> indices_;
    Vec3 boundsMin_{0.0f};
    Vec3 boundsMax_{0.0f};
};

}  // namespace platform
