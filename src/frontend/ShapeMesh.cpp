// The unit meshes of the drawable shapes.
#include "frontend/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using platform::Vec3;

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Adds a triangle turned so that it faces the way its vertex normals point; degenerate ones
// (the poles of a sphere) are left out.
void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& pa = m.vertices[a].position;
    Vec3 n = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
    if (glm::dot(n, n) < 1e-14f) return;
    Vec3 outward = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal;
    if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void addQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    addTriangle(m, a, b, c);
    addTriangle(m, a, c, d);
}

uint32_t addVertex(MeshData& m, Vec3 p, Vec3 n) {
    m.vertices.push_back({p, n});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// A surface of revolution about y: rings of (radius, y, normal) profile points, each ring a loop of
// `segments` vertices (one repeated at the seam so normals stay per ring).
void addRevolved(MeshData& m, const std::vector<std::pair<Vec3, Vec3>>& profile, int segments) {
    // profile point: (radius, y, unused), normal in the (radial, y) plane as (nr, ny, unused)
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (auto& [p, n] : profile) {
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            float cx = std::cos(a), sz = std::sin(a);
            addVertex(m, Vec3(p.x * cx, p.y, p.x * sz), glm::normalize(Vec3(n.x * cx, n.y, n.x * sz)));
        }
    }
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t a = first + static_cast<uint32_t>(r) * stride + s;
            addQuad(m, a, a + 1, a + 1 + stride, a + stride);
        }
}

void addDisc(MeshData& m, float y, float radius, Vec3 normal, int segments) {
    uint32_t centre = addVertex(m, Vec3(0.0f, y, 0.0f), normal);
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int s = 0; s < segments; ++s) {
        float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        addVertex(m, Vec3(radius * std::cos(a), y, radius * std::sin(a)), normal);
    }
    for (int s = 0; s < segments; ++s)
        addTriangle(m, centre, first + static_cast<uint32_t>(s), first + static_cast<uint32_t>((s + 1) % segments));
}

}  // namespace

MeshData makeBox() {
    MeshData m;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes across the face.
        Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        Vec3 v = glm::cross(n, u);
        Vec3 c = n * 0.5f;
        uint32_t a = addVertex(m, c - u * 0.5f - v * 0.5f, n);
        uint32_t b = addVertex(m, c + u * 0.5f - v * 0.5f, n);
        uint32_t cc = addVertex(m, c + u * 0.5f + v * 0.5f, n);
        uint32_t d = addVertex(m, c - u * 0.5f + v * 0.5f, n);
        addQuad(m, a, b, cc, d);
    }
    return m;
}

MeshData makeSphere(int segments, int rings) {
    MeshData m;
    std::vector<std::pair<Vec3, Vec3>> profile;
    for (int r = 0; r <= rings; ++r) {
        float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the bottom pole
        Vec3 n(std::sin(phi), -std::cos(phi), 0.0f);
        profile.push_back({n * 0.5f, n});
    }
    addRevolved(m, profile, segments);
    return m;
}

MeshData makePlane() {
    MeshData m;
    Vec3 up(0, 1, 0);
    addQuad(m, addVertex(m, {-0.5f, 0, -0.5f}, up), addVertex(m, {0.5f, 0, -0.5f}, up),
            addVertex(m, {0.5f, 0, 0.5f}, up), addVertex(m, {-0.5f, 0, 0.5f}, up));
    return m;
}

MeshData makeCylinder(int segments) {
    MeshData m;
    addRevolved(m, {{Vec3(0.5f, -0.5f, 0), Vec3(1, 0, 0)}, {Vec3(0.5f, 0.5f, 0), Vec3(1, 0, 0)}}, segments);
    addDisc(m, 0.5f, 0.5f, Vec3(0, 1, 0), segments);
    addDisc(m, -0.5f, 0.5f, Vec3(0, -1, 0), segments);
    return m;
}

MeshData makeCapsule(float heightOverDiameter, int segments, int capRings) {
    float half = std::max(heightOverDiameter, 1.0f) * 0.5f - 0.5f;  // centre of each cap
    std::vector<std::pair<Vec3, Vec3>> profile;
    for (int r = 0; r <= capRings; ++r) {  // bottom cap, pole to equator
        float phi = 0.5f * kPi * static_cast<float>(r) / static_cast<float>(capRings);
        Vec3 n(std::sin(phi), -std::cos(phi), 0.0f);
        profile.push_back({n * 0.5f - Vec3(0, half, 0), n});
    }
    for (int r = 0; r <= capRings; ++r) {  // top cap, equator to pole
        float phi = 0.5f * kPi + 0.5f * kPi * static_cast<float>(r) / static_cast<float>(capRings);
        Vec3 n(std::sin(phi), -std::cos(phi), 0.0f);
        profile.push_back({n * 0.5f + Vec3(0, half, 0), n});
    }
    MeshData m;
    addRevolved(m, profile, segments);
    return m;
}

float capsuleRatioBucket(Vec3 size) {
    float d = std::max(std::abs(size.x), 1e-6f);
    float r = std::clamp(std::abs(size.y) / d, 1.0f, 20.0f);
    return std::round(r * 10.0f) / 10.0f;
}

}  // namespace frontend
