// Building blocks of the level layouts.
#include "scenes/LevelGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/SurfaceKind.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;

// Makes the solid and decorative pieces from which level layouts are put together. Blocks, ramps
// and railings all come from one block builder, so they share its collider, its drawn shape and
// the surface tag that shots read. Decor and ladder looks are drawn without a collider, and points
// are bare transforms. Plain, cloth and lamp surfaces have no tag, which is reported as null.
// Positions are world positions, even though each piece gets a parent.
const char* surfaceTagOf(SurfaceKind kind) {
    switch (kind) {
        case SurfaceKind::Concrete:
        case SurfaceKind::Ground: return words::kConcreteSurfaceTag;
        case SurfaceKind::Siding:
        case SurfaceKind::Container:
        case SurfaceKind::Metal: return words::kMetalSurfaceTag;
        case SurfaceKind::Wood: return words::kWoodSurfaceTag;
        case SurfaceKind::Glass: return words::kGlassSurfaceTag;
        case SurfaceKind::Plain:
        case SurfaceKind::Cloth:
        case SurfaceKind::Lamp: break;
    }
    return nullptr;
}

// Collider and drawn shape get the same size, so what is seen is what blocks. The tag depends on
// the block's name and its colour's alpha, so renaming or recolouring a block can change how shots
// treat it.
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
    // The box must be as long as the sloping surface, not the floor distance: length 4 and rise 3
    // give a slope of 5 and a pitch of about -37 degrees.
    const float slope = std::sqrt(length * length + rise * rise);
    const float pitch = -std::atan2(rise, length) * math::kRad2Deg;  // positive pitch looks down
    const float thickness = 0.3f;
    Quat yaw = math::quatFromEuler(Vec3(0.0f, yawDegrees, 0.0f));
    // The centre lies halfway along and up the ramp, lowered by half the thickness so that the top
    // face, not the middle, starts near the foot.
    Vec3 centre = foot + yaw * Vec3(0.0f, rise * 0.5f - thickness * 0.5f, length * 0.5f);
    GameObject& o = addBlock(w, parent, std::move(name), centre, Vec3(width, thickness, slope), color);
    // Replaces the block's level rotation with pitch and yaw together.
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

// The height comes from y alone; the y of both ends is ignored. From (0, 0, 0) to (4, 0, 0) the
// box is 4 by 1 by 0.1. The run should follow x or z, since a diagonal one fills the whole
// rectangle between its ends.
GameObject& addRailing(World& w, GameObject& parent, std::string name, float y, Vec3 a, Vec3 b, Vec4 color) {
    const Vec3 centre = (a + b) * 0.5f;
    const Vec3 span = b - a;
    const Vec3 size(std::max(std::abs(span.x), 0.1f), 1.0f, std::max(std::abs(span.z), 0.1f));
    return addBlock(w, parent, std::move(name), Vec3(centre.x, y + 0.5f, centre.z), size, color);
}

GameObject& addLadderLook(World& w, GameObject& parent, std::string name, Vec3 foot, float height, Vec4 color) {
    GameObject& look = addPoint(w, parent, std::move(name), foot);
    for (float side : {-0.4f, 0.4f})
        addDecor(w, look, "Stile", foot + Vec3(side, height * 0.5f, 0), Vec3(0.08f, height, 0.08f), color);
    // Rungs start at 0.3 and stay below the top: a height of 2 gives five, the last at 1.9.
    for (float y = 0.3f; y < height; y += 0.4f)
        addDecor(w, look, "Rung", foot + Vec3(0, y, 0), Vec3(0.8f, 0.05f, 0.05f), color);
    return look;
}

GameObject& addPoint(World& w, GameObject& parent, std::string name, Vec3 position, float yawDegrees) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.transform().setPosition(position);
    o.transform().setRotation(math::quatFromEuler(Vec3(0.0f, yawDegrees, 0.0f)));
    return o;
}

}  // namespace scenes
