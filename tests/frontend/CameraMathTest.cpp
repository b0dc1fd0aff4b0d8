// The camera's view and projection: what is in front of the camera is on screen, +x is right and +y
// up, depth runs from the near to the far plane, and outward triangles reach the screen with the
// winding the renderer treats as front-facing.
#include <gtest/gtest.h>

#include "frontend/CameraMath.h"
#include "frontend/ShapeMesh.h"
#include "platform/core/MathUtil.h"

using namespace frontend;
using platform::math::quatFromEuler;

namespace {

struct Camera {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Mat4 viewProjection(float fov = 60.0f, float aspect = 16.0f / 9.0f) const {
        return projectionMatrix(fov, aspect, 0.1f, 100.0f) * viewMatrix(position, rotation);
    }
};

bool onScreen(const Projected& p) {
    return p.inFront && std::abs(p.ndc.x) <= 1.0f && std::abs(p.ndc.y) <= 1.0f && std::abs(p.ndc.z) <= 1.0f;
}

TEST(CameraMathTest, WhatLiesAlongTheCamerasForwardIsOnScreenWithXRightAndYUp) {
    struct Case {
        const char* what;
        Vec3 position, euler;
    };
    const Case cases[] = {
        {"at the origin", Vec3(0.0f), Vec3(0.0f)},
        {"moved and turned right", Vec3(3, 1, -2), Vec3(0, 90, 0)},
        {"looking down", Vec3(0, 10, 0), Vec3(60, 0, 0)},
        {"turned round and rolled", Vec3(-4, 2, 7), Vec3(10, 200, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera cam{c.position, quatFromEuler(c.euler)};
        Mat4 vp = cam.viewProjection();
        Vec3 forward = cam.rotation * Vec3(0, 0, 1), right = cam.rotation * Vec3(1, 0, 0), up = cam.rotation * Vec3(0, 1, 0);
        Vec3 ahead = cam.position + forward * 5.0f;

        Projected centre = project(vp, ahead);
        EXPECT_TRUE(onScreen(centre));
        EXPECT_NEAR(centre.ndc.x, 0.0f, 1e-4f);
        EXPECT_NEAR(centre.ndc.y, 0.0f, 1e-4f);
        EXPECT_GT(project(vp, ahead + right).ndc.x, 0.1f);
        EXPECT_LT(project(vp, ahead - right).ndc.x, -0.1f);
        EXPECT_GT(project(vp, ahead + up).ndc.y, 0.1f);
        EXPECT_FALSE(project(vp, cam.position - forward * 5.0f).inFront);
    }
}

TEST(CameraMathTest, DepthRunsFromTheNearToTheFarPlaneAndTheFieldOfViewIsVertical) {
    Mat4 vp = projectionMatrix(90.0f, 2.0f, 0.5f, 50.0f);
    EXPECT_NEAR(project(vp, {0, 0, 0.5f}).ndc.z, -1.0f, 1e-4f);
    EXPECT_NEAR(project(vp, {0, 0, 50.0f}).ndc.z, 1.0f, 1e-4f);
    EXPECT_GT(project(vp, {0, 0, 60.0f}).ndc.z, 1.0f);  // past the far plane
    // At 90 degrees a point as high as it is far sits on the top edge; sideways the aspect widens it.
    EXPECT_NEAR(project(vp, {0, 10, 10}).ndc.y, 1.0f, 1e-4f);
    EXPECT_NEAR(project(vp, {20, 0, 10}).ndc.x, 1.0f, 1e-4f);
}

TEST(CameraMathTest, BadCameraValuesStillGiveAUsableProjection) {
    for (Mat4 p : {projectionMatrix(0.0f, 0.0f, 0.0f, 0.0f), projectionMatrix(60.0f, -1.0f, 5.0f, 1.0f)}) {
        Projected ahead = project(p, {0, 0, 10});
        EXPECT_TRUE(ahead.inFront);
        EXPECT_TRUE(std::isfinite(ahead.ndc.x) && std::isfinite(ahead.ndc.y) && std::isfinite(ahead.ndc.z));
    }
}

TEST(CameraMathTest, ShapeMatrixPlacesTheShapesOffsetAndSizeInsideTheObject) {
    Mat4 object = glm::translate(Mat4(1.0f), Vec3(10, 0, 0)) * glm::scale(Mat4(1.0f), Vec3(2.0f));
    Mat4 m = shapeMatrix(object, Vec3(0, 1, 0), Vec3(1, 3, 1));
    Vec3 top(m * platform::Vec4(0, 0.5f, 0, 1));
    EXPECT_NEAR(top.x, 10.0f, 1e-5f);
    EXPECT_NEAR(top.y, 2.0f * (1.0f + 1.5f), 1e-5f);
}

// The faces of a box that look at the camera reach the screen with the winding the renderer culls
// by; the faces that look away come out the other way round.
TEST(CameraMathTest, OutwardTrianglesFacingTheCameraHaveTheFrontWinding) {
    Camera cam{Vec3(0.7f, 1.1f, -4.0f), quatFromEuler({10, -8, 0})};
    Mat4 vp = cam.viewProjection();
    MeshData box = makeBox();
    int facing = 0, away = 0;
    for (size_t i = 0; i < box.indices.size(); i += 3) {
        Vec3 a = box.vertices[box.indices[i]].position, b = box.vertices[box.indices[i + 1]].position,
             c = box.vertices[box.indices[i + 2]].position;
        Vec3 pa = project(vp, a).ndc, pb = project(vp, b).ndc, pc = project(vp, c).ndc;
        float signedArea = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);  // > 0 counter-clockwise
        bool clockwise = signedArea < 0.0f;
        bool looksAtCamera = glm::dot(box.vertices[box.indices[i]].normal, cam.position - a) > 0.0f;
        EXPECT_EQ(clockwise == kOutwardTrianglesAreClockwise, looksAtCamera) << "triangle " << i / 3;
        (looksAtCamera ? facing : away)++;
    }
    EXPECT_EQ(facing, 6);  // three faces seen from this corner
    EXPECT_EQ(away, 6);
}

}  // namespace
