// The triangle soup that the navigation mesh is baked from.
#include "platform/navigation/NavGeometry.h"

#include <glm/common.hpp>

namespace platform {

int NavGeometry::addVertex(Vec3 v) {
    if (vertices_.empty()) {
        boundsMin_ = boundsMax_ = v;
    } else {
        boundsMin_ = glm::min(boundsMin_, v);
        boundsMax_ = glm::max(boundsMax_, v);
    }
    vertices_.push_back(v.x);
    vertices_.push_back(v.y);
    vertices_.push_back(v.z);
    return static_cast<int>(vertices_.size() / 3 - 1);
}

void NavGeometry::addBox(const Mat4& transform, Vec3 halfExtents) {
    int base = static_cast<int>(vertices_.size() / 3);
    for (int i = 0; i < 8; ++i) {
        Vec3 corner((i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                    (i & 4) ? halfExtents.z : -halfExtents.z);
        addVertex(Vec3(transform * Vec4(corner, 1.0f)));
    }
    // Six faces, two triangles each. The baker reads slopes from either winding, so faces need
    // no particular orientation; corner bit 1 is +x, bit 2 is +y, bit 4 is +z.
    static const int kFaces[12][3] = {
        {0, 4, 6}, {0, 6, 2},  // -x
        {1, 3, 7}, {1, 7, 5},  // +x
        {0, 2, 3}, {0, 3, 1},  // -z
        {4, 5, 7}, {4, 7, 6},  // +z
        {0, 1, 5}, {0, 5, 4},  // -y
        {2, 6, 7}, {2, 7, 3},  // +y
    };
    for (auto& f : kFaces)
        for (int k : f) indices_.push_back(base + k);
}

void NavGeometry::addTriangles(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices) {
    addTriangles(Mat4(1.0f), vertices, indices);
}

void NavGeometry::addTriangles(const Mat4& transform, const std::vector<Vec3>& vertices,
                               const std::vector<uint32_t>& indices) {
    int base = static_cast<int>(vertices_.size() / 3);
    for (Vec3 v : vertices) addVertex(Vec3(transform * Vec4(v, 1.0f)));
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= vertices.size() || indices[t + 1] >= vertices.size() || indices[t + 2] >= vertices.size())
            continue;
        for (int k = 0; k < 3; ++k) indices_.push_back(base + static_cast<int>(indices[t + k]));
    }
}

void NavGeometry::clear() {
    vertices_.clear();
    indices_.clear();
    boundsMin_ = boundsMax_ = Vec3(0.0f);
}

}  // namespace platform
