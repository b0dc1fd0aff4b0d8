// The pieces figures are put together from.
#include "scenes/LookParts.h"

#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"

namespace scenes {

using namespace platform;

// Creates figure pieces as child objects placed relative to their parent, so turning a joint
// carries along whatever hangs under it; lookPart is such a joint with a ShapeRenderer added.
GameObject& lookJoint(World& w, GameObject& parent, const char* name, Vec3 at, Vec3 euler) {
    GameObject& o = w.createObject(name, &parent.transform());
    o.transform().setLocalPosition(at);
    if (euler != Vec3(0.0f)) o.transform().setLocalRotation(math::quatFromEuler(euler));
    return o;
}

GameObject& lookPart(World& w, GameObject& parent, const char* name, Shape kind, Vec3 at, Vec3 size, Vec4 color,
                     Vec3 euler) {
    GameObject& o = lookJoint(w, parent, name, at, euler);
    auto& r = o.addComponent<ShapeRenderer>();
    r.shape = kind;
    r.size = size;
    r.color = color;
    return o;
}

// Disables the renderer rather than the object; one without a ShapeRenderer is left unchanged.
void hideHitBox(GameObject& o) {
    if (auto* r = o.getComponent<ShapeRenderer>()) r->setEnabled(false);
}

}  // namespace scenes
