// The 3D pass: every active scene object with an enabled shape renderer, drawn through the scene's
// main camera in front of a sky, lit by one sun that casts shadows (on a 3.3 context), a sky/ground
// ambient and distance fog, each surface painted after what it is made of. Each shape's mesh is built once;
// a frame draws each mesh once for all its objects (instanced, on a 3.3 context) or once per object
// with no other state change (on 2.1). Round shapes get fewer triangles the smaller they are on
// screen. Transparent colours are drawn last, far to near.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frontend/GlProfile.h"
#include "frontend/ShadowMap.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/World.h"

namespace frontend {

class Renderer3D {
public:
    // The clear colour when the scene has no main camera.
    static constexpr platform::Vec4 kNoCameraColor{0.22f, 0.22f, 0.24f, 1.0f};
    // Where the light comes from (towards the light), and how strong it is against the ambient.
    static constexpr platform::Vec3 kLightDirection{0.45f, 0.7f, -0.55f};

    struct Stats {
        bool camera = false;
        int objects = 0;    // shapes drawn (inside the view)
        int culled = 0;     // shapes outside the view
        int drawCalls = 0;
    };

    Renderer3D() = default;
    ~Renderer3D();
    Renderer3D(const Renderer3D&) = delete;
    Renderer3D& operator=(const Renderer3D&) = delete;

    bool init(GlProfile profile, std::string& error);
    void shutdown();
    // Clears the drawable and draws the scene; the 2D passes draw over it afterwards.
    Stats draw(const platform::World& world, glm::ivec2 drawableSize);

private:
    struct Mesh {
        unsigned vao = 0, vertices = 0, indices = 0;  // OpenGL names
        int indexCount = 0;
        float heightRatio = 1.0f;  // a capsule's height over its diameter; 1 for the others
    };
    struct Instance {
        float data[24];  // the object matrix (column by column), the colour, then the surface and its seed
    };
    struct Transparent {
        float distance;
        size_t mesh;
        Instance instance;
    };
    size_t meshFor(platform::Shape shape, float capsuleRatio, int segments);
    void bindMesh(const Mesh& m);
    void setVertexAttributes(const Mesh& m);
    void drawBatch(const Mesh& m, const Instance* instances, size_t count, Stats& stats);
    void drawShadows(const platform::Mat4& lightViewProjection, Stats& stats);
    void drawSky(const platform::Mat4& viewProjection, platform::Vec3 zenith, platform::Vec3 horizon);

    GlProfile profile_ = GlProfile::Core33;
    unsigned program_ = 0, instanceBuffer_ = 0;
    unsigned shadowProgram_ = 0, skyProgram_ = 0, skyBuffer_ = 0, skyVao_ = 0;
    int uViewProjection_ = -1, uLightDirection_ = -1, uModel_ = -1, uColor_ = -1, uSurface_ = -1;
    int uShadowModel_ = -1;
    ShadowMap shadowMap_;
    std::vector<std::vector<Instance>> casters_;  // per mesh: the opaque shapes that cast shadows
    std::vector<Mesh> meshes_;
    std::map<int, size_t> meshByKey_;
    std::vector<std::vector<Instance>> opaque_;  // per mesh, kept between frames for their capacity
    std::vector<Transparent> transparent_;
    std::vector<Instance> run_;
};

}  // namespace frontend
