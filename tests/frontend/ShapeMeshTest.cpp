// The unit meshes: closed where they should be, one unit across, and every triangle turned outwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/ShapeMesh.h"

using namespace frontend;
using platform::Vec3;

namespace {

// Builds every unit mesh and checks its size, its centring and the way its triangles face, then
// checks how a capsule's proportions are reduced to a few ratios. Each case pairs a maker with the
// bounding box it should fill, and one loop puts all of them through the same checks. The coarse
// cases pass smaller segment counts and must still reach the full size. A new shape needs only a
// new case, as long as it is convex and centred on the origin.
struct Case {
    std::string name;
    std::function<MeshData()> make;
    Vec3 extent;  // size of the bounding box
};

TEST(ShapeMeshTest, EachShapeHasItsSizeAndOutwardTriangles) {
    const Case cases[] = {
        {"box", [] { return makeBox(); }, Vec3(1.0f)},
        {"sphere", [] { return makeSphere(); }, Vec3(1.0f)},
        {"plane", [] { return makePlane(); }, Vec3(1.0f, 0.0f, 1.0f)},
        {"cylinder", [] { return makeCylinder(); }, Vec3(1.0f)},
        {"capsule 2:1", [] { return makeCapsule(2.0f); }, Vec3(1.0f, 2.0f, 1.0f)},
        {"capsule shorter than wide is a sphere", [] { return makeCapsule(0.5f); }, Vec3(1.0f)},
        {"coarse sphere", [] { return makeSphere(8, 6); }, Vec3(1.0f, 1.0f, 1.0f)},
        {"coarse capsule", [] { return makeCapsule(3.0f, 8, 3); }, Vec3(1.0f, 3.0f, 1.0f)},
        {"coarse cylinder", [] { return makeCylinder(8); }, Vec3(1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData m = c.make();
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        Vec3 lo(1e9f), hi(-1e9f);
        for (auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        // The difference of the bounds gives the size and their sum shows the centring: the 2:1
        // capsule runs from -1 to 1 in height, so 2 and 0.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis] - lo[axis], c.extent[axis], 1e-3f) << "axis " << axis;
            EXPECT_NEAR(hi[axis] + lo[axis], 0.0f, 1e-3f) << "centred on axis " << axis;
        }
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            ASSERT_LT(m.indices[i + 2], m.vertices.size());
            const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &cc = m.vertices[m.indices[i + 2]];
            // The cross product follows the order of the indices, so swapping two of them turns it
            // round and fails the check. A triangle without area gives 0 and fails too.
            Vec3 n = glm::cross(b.position - a.position, cc.position - a.position);
            ASSERT_GT(glm::dot(n, a.normal + b.normal + cc.normal), 0.0f) << "triangle " << i / 3 << " faces inwards";
            // Outward also in space: the triangle faces away from the shape's centre (all are convex).
            Vec3 centroid = (a.position + b.position + cc.position) / 3.0f;
            // The plane passes through the origin, so its triangles' centres lie in it and the
            // product would be 0 whichever way they face.
            if (c.name != "plane") {
                ASSERT_GT(glm::dot(n, centroid), 0.0f) << "triangle " << i / 3;
            }
        }
    }
}

TEST(ShapeMeshTest, CapsuleRatiosAreBucketedAndBounded) {
    EXPECT_FLOAT_EQ(capsuleRatioBucket({1.0f, 2.0f, 1.0f}), 2.0f);
    // 0.92 / 0.5 = 1.84, which goes into the 1.8 bucket, so capsules of nearly the same
    // proportions get the same ratio.
    EXPECT_FLOAT_EQ(capsuleRatioBucket({0.5f, 0.92f, 0.5f}), 1.8f);
    EXPECT_FLOAT_EQ(capsuleRatioBucket({1.0f, 0.3f, 1.0f}), 1.0f);   // never shorter than a sphere
    EXPECT_FLOAT_EQ(capsuleRatioBucket({0.0f, 1.0f, 0.0f}), 20.0f);  // a zero width is capped, not divided by
}

}  // namespace
