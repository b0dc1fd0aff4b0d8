// The 3D pass.
#include "frontend/Renderer3D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "frontend/CameraMath.h"
#include "frontend/SceneView.h"
#include "frontend/Gl.h"
#include "frontend/FigureMotion.h"
#include "frontend/SceneShaders.h"
#include "frontend/ShapeMesh.h"
#include "frontend/SurfaceMaterial.h"
#include "platform/core/Camera.h"
#include "platform/core/ShapeRenderer.h"

namespace frontend {

using platform::Mat4;
using platform::Shape;
using platform::Vec3;
using platform::Vec4;

namespace {

// Attribute locations, in the order the program binds them.
enum : GLuint { kPosition, kNormal, kModel0, kModel1, kModel2, kModel3, kColor, kSurface };

// Fog thickness per metre: a far wall fades towards the horizon colour.
constexpr float kFogDensity = 0.0065f;

// Packs what tells two meshes apart into one integer: a capsule of ratio 2.0 with 12 segments gets
// its shape number times 100000, plus 2012. The parts stay separate while segments are below 100
// and the ratio is below 100. Capsules whose ratios round to the same tenth share a mesh.
int meshKey(Shape shape, float ratio, int segments) {
    int tenths = shape == Shape::Capsule ? static_cast<int>(std::lround(ratio * 10.0f)) : 0;
    return static_cast<int>(shape) * 100000 + tenths * 100 + segments;
}

bool isRound(Shape s) { return s == Shape::Sphere || s == Shape::Capsule || s == Shape::Cylinder; }

// Segments around a round shape for its size on screen: small ones need few triangles.
int segmentsFor(float pixelRadius) { return pixelRadius >= 48.0f ? 24 : pixelRadius >= 12.0f ? 12 : 8; }

// The six planes of the view, from the view-projection matrix (a, b, c, d with the normal inwards).
struct Frustum {
    // In pairs along clip x, y and z: the lower bound at the even index, the upper one after it.
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        // glm stores matrices by column, so the rows of m are the columns of its transpose.
        Mat4 t = glm::transpose(m);
        Vec4 rows[4] = {t[0], t[1], t[2], t[3]};
        for (int i = 0; i < 3; ++i) {
            // A clip-space point is inside when -w <= x <= w, and likewise for y and z. Each half
            // of that, w + x >= 0 or w - x >= 0, is a plane whose coefficients are the sum or
            // difference of two rows.
            planes[2 * i] = rows[3] + rows[i];
            planes[2 * i + 1] = rows[3] - rows[i];
        }
        // With a normal of length one, the dot product plus w is a distance in world units, which
        // sphereOutside can compare with a radius.
        for (Vec4& p : planes) p /= glm::length(Vec3(p));
    }
    // True only when the sphere lies wholly behind one plane. A sphere near a corner of the view
    // can be outside without being behind a single plane; it is then kept, which costs a draw but
    // loses nothing visible.
    bool sphereOutside(Vec3 c, float r) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), c) + p.w < -r) return true;
        return false;
    }
};

}  // namespace

Renderer3D::~Renderer3D() { shutdown(); }

// Returns false, with the message in error, when the scene or sky program cannot be built; what
// was made until then stays for shutdown to delete. A missing shadow program or shadow map is no
// failure.
bool Renderer3D::init(GlProfile profile, std::string& error) {
    profile_ = profile;
    program_ = gl::buildProgram(profile, shaders::kSceneVertex, shaders::kSceneFragment,
                                {"aPosition", "aNormal", "aModel0", "aModel1", "aModel2", "aModel3", "aColor", "aSurface"},
                                error);
    if (!program_) return false;
    skyProgram_ = gl::buildProgram(profile, shaders::kSkyVertex, shaders::kSkyFragment, {"aCorner"}, error);
    if (!skyProgram_) return false;
    glGenBuffers(1, &skyBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
    // One triangle that covers the whole -1..1 square: its long side runs from (3, -1) to (-1, 3)
    // and passes exactly through the corner (1, 1).
    const float corners[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    // A 3.3 core context needs a vertex array object for attribute state. On 2.1 skyVao_ stays 0
    // and drawSky sets the attribute itself each time.
    if (profile_ == GlProfile::Core33) {
        glGenVertexArrays(1, &skyVao_);
        glBindVertexArray(skyVao_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);
        // The sun's shadow needs depth rendered to a texture; without it the scene is only unshadowed.
        shadowProgram_ = gl::buildProgram(profile, shaders::kShadowVertex, shaders::kShadowFragment,
                                          {"aPosition", "aNormal", "aModel0", "aModel1", "aModel2", "aModel3"}, error);
        // The message is dropped because init still succeeds; draw tests both the map and the
        // program before it uses shadows.
        if (!shadowProgram_ || !shadowMap_.init()) error.clear();
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // uModel, uColor and uSurface are declared only in the shader branch without CORE33, which
    // serves the one-object-at-a-time loop of drawBatch.
    uSurface_ = glGetUniformLocation(program_, "uSurface");
    uViewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    uLightDirection_ = glGetUniformLocation(program_, "uLightDirection");
    uModel_ = glGetUniformLocation(program_, "uModel");
    uColor_ = glGetUniformLocation(program_, "uColor");
    // Has to exist before the first meshFor, which records this buffer in each mesh's vertex
    // array.
    if (profile_ == GlProfile::Core33) glGenBuffers(1, &instanceBuffer_);
    return true;
}

// Needs the OpenGL context to be current. Names are zeroed and lists emptied as they are released,
// so the destructor can follow an explicit call without deleting these names twice. meshes_,
// meshByKey_, opaque_ and casters_ go together, since the others refer to meshes by their index in
// meshes_.
void Renderer3D::shutdown() {
    for (Mesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    meshes_.clear();
    meshByKey_.clear();
    opaque_.clear();
    casters_.clear();
    shadowMap_.shutdown();
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    instanceBuffer_ = 0;
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (skyBuffer_) glDeleteBuffers(1, &skyBuffer_);
    skyVao_ = skyBuffer_ = 0;
    for (unsigned* p : {&program_, &shadowProgram_, &skyProgram_}) {
        if (*p) glDeleteProgram(*p);
        *p = 0;
    }
}

// Finds the mesh for this shape and detail, or builds and uploads it on first use. The result is
// an index, not a reference, because a later push_back may move the elements of meshes_; it stays
// valid until shutdown, as meshes are only ever appended.
size_t Renderer3D::meshFor(Shape shape, float ratio, int segments) {
    // Shapes without curves look the same at every detail level, so they share one key instead of
    // being built once per level.
    if (!isRound(shape)) segments = 0;
    int key = meshKey(shape, ratio, segments);
    if (auto it = meshByKey_.find(key); it != meshByKey_.end()) return it->second;

    MeshData data;
    switch (shape) {
        case Shape::Box: data = makeBox(); break;
        // The second count is two thirds of the segments, raised to an even number and to at least
        // 6: 24 gives 16, 12 gives 8, and 8 gives 5, which becomes 6.
        case Shape::Sphere: data = makeSphere(segments, std::max(6, segments * 2 / 3 + (segments * 2 / 3) % 2)); break;
        case Shape::Capsule: data = makeCapsule(ratio, segments, std::max(3, segments / 3)); break;
        case Shape::Plane: data = makePlane(); break;
        case Shape::Cylinder: data = makeCylinder(segments); break;
    }
    Mesh m;
    m.heightRatio = ratio;
    m.indexCount = static_cast<int>(data.indices.size());
    glGenBuffers(1, &m.vertices);
    glGenBuffers(1, &m.indices);
    if (profile_ == GlProfile::Core33) {
        glGenVertexArrays(1, &m.vao);
        // Bound before the buffers, because the element buffer binding is recorded in the vertex
        // array that is current at that moment.
        glBindVertexArray(m.vao);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    if (profile_ == GlProfile::Core33) {
        // The mesh's own attributes, then the per-object ones from the shared instance buffer.
        setVertexAttributes(m);
        // Six groups of four floats, 16 bytes apart: the four matrix columns, the colour, then the
        // surface data. A divisor of 1 moves them on once per object instead of once per vertex.
        // The pointers remember the buffer's name, so drawBatch can refill the buffer without
        // setting them again.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint i = 0; i < 6; ++i) {
            glEnableVertexAttribArray(kModel0 + i);
            glVertexAttribPointer(kModel0 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(static_cast<uintptr_t>(i * 4 * sizeof(float))));
            glVertexAttribDivisor(kModel0 + i, 1);
        }
        // Unbound so that later element buffer bindings do not change this mesh's vertex array.
        glBindVertexArray(0);
    }
    // The three lists grow together: draw and drawShadows use one index for a mesh, its opaque
    // instances and its shadow casters.
    meshes_.push_back(m);
    opaque_.emplace_back();
    casters_.emplace_back();
    meshByKey_[key] = meshes_.size() - 1;
    return meshes_.size() - 1;
}

// On 3.3 the vertex array restores all attribute state at once. On 2.1 vao is 0, and the pointers
// are set again for each batch.
void Renderer3D::bindMesh(const Mesh& m) {
    if (m.vao)
        glBindVertexArray(m.vao);
    else
        setVertexAttributes(m);
}

// Each pointer call takes the buffer bound to GL_ARRAY_BUFFER at that time, so the binding comes
// first. On 3.3 this runs once, while meshFor records the vertex array; on 2.1 it runs at each
// bindMesh. The normal follows the position, at an offset of one Vec3.
void Renderer3D::setVertexAttributes(const Mesh& m) {
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex), nullptr);
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          reinterpret_cast<const void*>(sizeof(Vec3)));
}

// Draws count objects of one mesh with the program already in use. The 3.3 path replaces the
// shared instance buffer's contents for each batch; OpenGL keeps command order, so earlier draws
// still read their own data. The 2.1 path sets uniforms of program_, which must then be current;
// shadows never take it, because their program is built only on 3.3.
void Renderer3D::drawBatch(const Mesh& m, const Instance* instances, size_t count, Stats& stats) {
    if (count == 0) return;
    bindMesh(m);
    if (profile_ == GlProfile::Core33) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), instances, GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        ++stats.drawCalls;
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, instances[i].data);
        glUniform4fv(uColor_, 1, instances[i].data + 16);
        glUniform4fv(uSurface_, 1, instances[i].data + 20);
        glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
    }
}

// Draws the casters' depth as the sun sees it. The caller must follow with shadowMap_.end, and
// culling is left off until draw turns it on for the main pass. The colour mask is restored here,
// or the main pass would write no colour.
void Renderer3D::drawShadows(const Mat4& lightViewProjection, Stats& stats) {
    shadowMap_.begin();
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(glGetUniformLocation(shadowProgram_, "uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // thin shapes (planes, slabs) cast from either side
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (size_t m = 0; m < meshes_.size(); ++m) drawBatch(meshes_[m], casters_[m].data(), casters_[m].size(), stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Runs between the opaque and the transparent shapes. It restores depth writes, culling and
// program_ before returning, because the transparent batches that follow rely on program_ without
// selecting it again.
void Renderer3D::drawSky(const Mat4& viewProjection, Vec3 zenith, Vec3 horizon) {
    glDepthMask(GL_FALSE);  // at the far plane: drawn where the depth is still clear
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram_);
    const Mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(glGetUniformLocation(skyProgram_, "uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uZenith"), 1, glm::value_ptr(zenith));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uHorizon"), 1, glm::value_ptr(horizon));
    const Vec3 ground = horizon * Vec3(0.55f, 0.55f, 0.5f);
    glUniform3fv(glGetUniformLocation(skyProgram_, "uGroundColor"), 1, glm::value_ptr(ground));
    const Vec3 light = glm::normalize(kLightDirection);
    glUniform3fv(glGetUniformLocation(skyProgram_, "uLightDirection"), 1, glm::value_ptr(light));
    if (skyVao_) {
        glBindVertexArray(skyVao_);
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Location 0 is also kPosition; on 2.1 the next bindMesh enables it again with the mesh's own
    // pointer.
    if (!skyVao_) glDisableVertexAttribArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glUseProgram(program_);
}

// Draws one frame in a fixed order: gather and cull, shadow map, opaque shapes, sky, transparent
// shapes. Without a valid view it only clears, and returns zero counts with camera false. The
// gathering step may create meshes, so the lists per mesh can grow while it runs.
Renderer3D::Stats Renderer3D::draw(const platform::World& world, glm::ivec2 size) {
    Stats stats;
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask, so depth writes must be on or the old depth would remain.
    glDepthMask(GL_TRUE);
    const SceneView sceneView = sceneViewOf(world, size);
    const platform::Camera* camera = sceneView.camera;
    Vec4 clear = camera ? camera->backgroundColor : kNoCameraColor;
    glClearColor(clear.x, clear.y, clear.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!sceneView.valid()) return stats;
    stats.camera = true;

    // The eye with the camera shake added.
    const Vec3 eyePosition = sceneView.eye;
    const Mat4& viewProjection = sceneView.viewProjection;
    const Frustum frustum(viewProjection);
    const Vec3 light = glm::normalize(kLightDirection);
    const bool shadows = shadowMap_.ready() && shadowProgram_;
    // Computed even without shadows, since the main vertex shader still multiplies by it; uShadows
    // at 0 makes the fragment shader ignore the result.
    const Mat4 lightViewProjection =
        ShadowMap::lightViewProjection(eyePosition, sceneView.rotation * Vec3(0, 0, 1), light);
    const Frustum lightFrustum(lightViewProjection);
    // Screen pixels covered by one unit at one unit's distance, up the view.
    const float pixelsPerUnitAtOne = sceneView.pixelsPerUnitAt(1.0f);

    // Gather this frame's shapes by mesh: those in view, and those that throw a shadow into it.
    for (auto& list : opaque_) list.clear();
    for (auto& list : casters_) list.clear();
    transparent_.clear();
    for (const platform::ShapeRenderer* r : world.findObjectsOfType<platform::ShapeRenderer>()) {
        if (!r->enabled()) continue;
        const float ratio = r->shape == Shape::Capsule ? capsuleRatioBucket(r->size) : 1.0f;
        // A capsule's height lies in the ratio its mesh is built with, so its y scale repeats
        // size.x; using size.y would apply the height twice. A plane's size.y is ignored.
        Vec3 scale = r->shape == Shape::Capsule ? Vec3(r->size.x, r->size.x, r->size.z)
                     : r->shape == Shape::Plane ? Vec3(r->size.x, 1.0f, r->size.z)
                                                : r->size;
        Mat4 model = shapeMatrix(figureMatrix(*r), r->offset, scale);
        Vec3 centre(model[3]);
        // Half the diagonal of the shape's box, taken from the lengths of the matrix columns, with
        // the ratio stretching a capsule's y. A box of 2 x 1 x 2 gives 0.5 * sqrt(4 + 1 + 4) =
        // 1.5.
        float radius = 0.5f * std::sqrt(glm::dot(Vec3(model[0]), Vec3(model[0])) +
                                        ratio * ratio * glm::dot(Vec3(model[1]), Vec3(model[1])) +
                                        glm::dot(Vec3(model[2]), Vec3(model[2])));
        const bool inView = !frustum.sphereOutside(centre, radius);
        // Tested against the sun's volume apart from the camera's, so a shape behind the player
        // can still throw its shadow into view. It is then counted as culled but still gathered as
        // a caster.
        const bool casts = shadows && r->castShadows && r->color.w >= 0.999f && !lightFrustum.sphereOutside(centre, radius);
        if (!inView) ++stats.culled;
        if (!inView && !casts) continue;
        const float distance = glm::length(centre - eyePosition);
        // A shape nearer than the near plane is sized as if it were at it, which bounds the
        // division. With 800 pixels per unit at distance one, a radius of 1 covers 80 pixels at
        // distance 10 (24 segments), 40 at 20 (12 segments) and 8 at 100 (8 segments).
        const float pixelRadius = radius / std::max(distance, camera->nearClip) * pixelsPerUnitAtOne;
        size_t mesh = meshFor(r->shape, ratio, segmentsFor(pixelRadius));
        const SurfaceLook look = surfaceOf(r->gameObject().name(), r->color);
        Instance in;
        std::memcpy(in.data, glm::value_ptr(model), 16 * sizeof(float));
        std::memcpy(in.data + 16, glm::value_ptr(look.color), 4 * sizeof(float));
        // Carried as a float among the instance attributes; the fragment shader rounds it back to
        // a whole number.
        in.data[20] = static_cast<float>(look.surface);
        in.data[21] = look.seed;
        in.data[22] = in.data[23] = 0.0f;
        if (casts) casters_[mesh].push_back(in);
        if (!inView) continue;
        ++stats.objects;
        // The same alpha limit as for casts, so a shape drawn as transparent never casts a shadow.
        if (r->color.w < 0.999f)
            transparent_.push_back({distance, mesh, in});
        else
            opaque_[mesh].push_back(in);
    }

    if (shadows) {
        drawShadows(lightViewProjection, stats);
        shadowMap_.end(size.x, size.y);
    }

    // The sky: deeper overhead, hazy towards the horizon, which is also the colour of the fog.
    // Without a sky the fog fades into the background colour.
    const bool sky = camera->clearFlags == platform::CameraClear::Sky;
    const Vec3 background(clear);
    const Vec3 zenith = background * Vec3(0.72f, 0.8f, 0.95f);
    // Halfway from the background to a pale haze: a background of 0.5 grey gives (0.7, 0.71,
    // 0.72).
    const Vec3 horizon = sky ? glm::mix(background, Vec3(0.9f, 0.92f, 0.94f), 0.5f) : background;

    glUseProgram(program_);
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(glGetUniformLocation(program_, "uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    glUniform3f(uLightDirection_, light.x, light.y, light.z);
    glUniform3fv(glGetUniformLocation(program_, "uEye"), 1, glm::value_ptr(eyePosition));
    glUniform3f(glGetUniformLocation(program_, "uSkyColor"), 0.36f, 0.40f, 0.48f);
    glUniform3f(glGetUniformLocation(program_, "uGroundColor"), 0.26f, 0.24f, 0.21f);
    glUniform3fv(glGetUniformLocation(program_, "uFogColor"), 1, glm::value_ptr(horizon));
    glUniform1f(glGetUniformLocation(program_, "uFogDensity"), kFogDensity);
    glUniform1i(glGetUniformLocation(program_, "uShadowMap"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_.texture() : 0);
    glUniform1f(glGetUniformLocation(program_, "uShadows"), shadows ? 1.0f : 0.0f);
    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at depth 1.0, equal to the cleared depth, so a strict GL_LESS would reject
    // it everywhere.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(kOutwardTrianglesAreClockwise ? GL_CW : GL_CCW);
    glDisable(GL_BLEND);
    // Near to far within each mesh, so the depth test spares the shading of what lies behind.
    for (size_t m = 0; m < meshes_.size(); ++m) {
        const auto away = [eyePosition](const Instance& in) {  // the object's centre: the matrix's last column
            // Squared distances sort in the same order as distances and spare the square root.
            const Vec3 d = Vec3(in.data[12], in.data[13], in.data[14]) - eyePosition;
            return glm::dot(d, d);
        };
        std::sort(opaque_[m].begin(), opaque_[m].end(), [&away](const Instance& a, const Instance& b) { return away(a) < away(b); });
        drawBatch(meshes_[m], opaque_[m].data(), opaque_[m].size(), stats);
    }
    // The sky goes behind the opaque shapes, on the pixels they left empty only.
    if (sky) drawSky(viewProjection, zenith, horizon);

    if (!transparent_.empty()) {
        // Far to near; neighbours that share a mesh go in one batch.
        std::sort(transparent_.begin(), transparent_.end(),
                  [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent shapes are still tested against the opaque depth, but write none, so one
        // cannot hide another that is drawn after it.
        glDepthMask(GL_FALSE);
        // Only neighbours in the sorted list are joined: meshes A, A, B, A make three batches.
        // Pulling the last A forward would save a draw but break the far-to-near order that
        // blending needs.
        for (size_t i = 0; i < transparent_.size();) {
            size_t mesh = transparent_[i].mesh;
            run_.clear();
            for (; i < transparent_.size() && transparent_[i].mesh == mesh; ++i) run_.push_back(transparent_[i].instance);
            drawBatch(meshes_[mesh], run_.data(), run_.size(), stats);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // Leaves no vertex array, texture, program, culling or depth test active for the 2D passes
    // that draw next.
    if (profile_ == GlProfile::Core33) glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(0);
    return stats;
}

}  // namespace frontend
