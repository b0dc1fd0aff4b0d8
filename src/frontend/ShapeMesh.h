// The unit meshes of the drawable shapes (box, sphere, capsule, plane, cylinder), built once on the
// CPU and uploaded by the 3D renderer. Each is one unit across, centred on the origin.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ShapeRenderer.h"

namespace frontend {

struct MeshData {
    struct Vertex {
        platform::Vec3 position;
        platform::Vec3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles; cross(b - a, c - a) points out of the shape
};

// Box and sphere: one unit across. Plane: one unit square in x and z, facing +y.
// Cylinder: one unit across and one unit high. A sphere needs an even number of rings to reach its
// full width at the equator. Capsule: one unit across and
// `heightOverDiameter` units high (at least 1, then it is a sphere), caps included.
MeshData makeBox();
MeshData makeSphere(int segments = 24, int rings = 16);
MeshData makePlane();
MeshData makeCylinder(int segments = 24);
MeshData makeCapsule(float heightOverDiameter, int segments = 24, int capRings = 8);

// A capsule's height-to-diameter ratio rounded to the step its meshes are cached at.
float capsuleRatioBucket(platform::Vec3 size);

}  // namespace frontend
