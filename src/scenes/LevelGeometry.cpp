// Building blocks of the level layouts.
#include "scenes/LevelGeometry.h"

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/SurfaceKind.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;

const char* surfaceTagOf(SurfaceKind kind) {
    switch (kind) {
        case SurfaceKind::Concrete:
        case SurfaceKind::Ground: return words::kConcreteSurfaceTag;
        case SurfaceKind::Siding:
        case SurfaceKind::Container: return words::kMetalSurfaceTag;
        case SurfaceKind::Wood: return words::kWoodSurfaceTag;
        case SurfaceKind::Glass: return words::kGlassSurfaceTag;
        case SurfaceKind::Plain:
        case SurfaceKind::Cloth: break;
    }
    return nullptr;
}

GameObject& addBlock(World& w, GameObject& parent, std::string name, Vec3 centre, Vec3 size, Vec4 color,
                     float yawDegrees) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.transform().setPosition(centre);
    o.transform().setRotation(math::quatFromEuler(Vec3(0.0f, yawDegrees, 0.0f)));
    o.addComponent<BoxCollider>().setSize(size);
    auto& shape = o.addComponent<ShapeRenderer>();
    shape.shape = Shape::Box;
    shape.size = size;
    shape.color = color;
    // A shot reads what the block is made of from the same rule that paints it.
    if (const char* surface = surfaceTagOf(surfaceKindOf(o.name(), color.w))) o.setTag(surface);
    return o;
}

GameObject& addRamp(World& w, GameObject& parent, std::string name, Vec3 foot, float width, float length,
                    float rise, Vec4 color, float yawDegrees) {
    const float slope = std::sqrt(length * length + rise * rise);
    const float pitch = -std::atan2(rise, length) * math::kRad2Deg;  // positive pitch looks down
    const float thickness = 0.3f;
    Quat yaw = math::quatFromEuler(Vec3(0.0f, yawDegrees, 0.0f));
    Vec3 centre = foot + yaw * Vec3(0.0f, rise * 0.5f - thickness * 0.5f, length * 0.5f);
    GameObject& o = addBlock(w, parent, std::move(name), centre, Vec3(width, thickness, slope), color);
    o.transform().setRotation(math::quatFromEuler(Vec3(pitch, yawDegrees, 0.0f)));
    return o;
}

GameObject& addDecor(World& w, GameObject& parent, std::string name, Vec3 centre, Vec3 size, Vec4 color,
                     Shape kind) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.transform().setPosition(centre);
    auto& shape = o.addComponent<ShapeRenderer>();
    shape.shape = kind;
    shape.size = size;
    shape.color = color;
    shape.castShadows = false;
    return o;
}

GameObject& addPoint(World& w, GameObject& parent, std::string name, Vec3 position, float yawDegrees) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.transform().setPosition(position);
    o.transform().setRotation(math::quatFromEuler(Vec3(0.0f, yawDegrees, 0.0f)));
    return o;
}

}  // namespace scenes
