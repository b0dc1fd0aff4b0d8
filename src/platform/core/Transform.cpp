// Transform maths and the parent/child bookkeeping.
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

// Treats the local pose as the source and derives a cached world pose from it on demand. Setters
// write local values and call touch, which stamps the change and marks the subtree out of date;
// world readers call ensureWorld, which rebuilds parents first. World setters convert their value
// into the parent's space before storing it. Hierarchy edits keep slot_ equal to the place in the
// parent's children_, and setParent and setSiblingIndex tell the world once the links agree.
Vec3 Transform::localEulerAngles() const { return math::eulerFromQuat(localRotation_); }
void Transform::setLocalEulerAngles(Vec3 degrees) {
    localRotation_ = math::quatFromEuler(degrees);
    touch();
}

void Transform::invalidate() {
    worldDirty_ = true;
    reportChange();
    if (!cleanChildren_) return;
    cleanChildren_ = false;
    for (Transform* c : children_)
        if (!c->worldDirty_) c->invalidate();
}

void Transform::reportChange() {
    if (watchers_ > 0) owner_->world().queueMoved(*this);
}

void Transform::refresh() const {
    // Translation, rotation and scale, put together directly.
    glm::mat3 r = glm::mat3_cast(localRotation_);
    Mat4 local(Vec4(r[0] * localScale_.x, 0.0f), Vec4(r[1] * localScale_.y, 0.0f), Vec4(r[2] * localScale_.z, 0.0f),
               Vec4(localPosition_, 1.0f));
    if (parent_) {
        parent_->ensureWorld();
        // Without this flag a later move of the parent would not walk down to this transform, and
        // its cached pose would go stale.
        parent_->cleanChildren_ = true;
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Scales multiply axis by axis, so skew from a rotated child under an uneven parent scale
        // is not represented.
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    worldDirty_ = false;
}

void Transform::watchMoves() {
    ++watchers_;
    // touch skips invalidate while a pose is out of date, so without this the first move could go
    // unreported.
    ensureWorld();  // from now on every change of its pose queues it
}

void Transform::unwatchMoves() {
    if (watchers_ > 0) --watchers_;
}

Vec3 Transform::position() const {
    ensureWorld();
    return Vec3(world_[3]);
}

Quat Transform::rotation() const {
    ensureWorld();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    ensureWorld();
    return lossyScale_;
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    touch();
}

void Transform::setRotation(Quat r) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * r : r);
    touch();
}

Vec3 Transform::eulerAngles() const { return math::eulerFromQuat(rotation()); }
void Transform::setEulerAngles(Vec3 degrees) { setRotation(math::quatFromEuler(degrees)); }

Mat4 Transform::localToWorldMatrix() const {
    ensureWorld();
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::transformPoint(Vec3 local) const {
    ensureWorld();
    return Vec3(world_ * Vec4(local, 1.0f));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Works from the root down, and each level removes position, then rotation, then scale, the
    // reverse of how they were applied. An axis with scale 0 yields 0 instead of a division by
    // zero.
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 unrotated = glm::inverse(localRotation_) * (p - localPosition_);
    auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::translate(Vec3 delta, bool inWorldSpace) {
    // A local delta is rotated but not scaled: a length of 2 moves 2 world units even under a
    // parent scaled by 3.
    if (inWorldSpace)
        setPosition(position() + delta);
    else
        setPosition(position() + transformDirection(delta));
}

void Transform::rotate(Vec3 eulerDegrees, bool inWorldSpace) {
    Quat q = math::quatFromEuler(eulerDegrees);
    if (inWorldSpace) {
        setRotation(q * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * q);
        touch();
    }
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 dir = worldTarget - position();
    // Closer than a millionth of a unit there is no usable direction, so the rotation stays as it
    // is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    setRotation(math::lookRotation(dir, worldUp));
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle in the parent chain would make root, isChildOf and refresh run without end.
    if (newParent == this || (newParent && newParent->isChildOf(*this))) {
        owner_->world().log().error("setParent: '" + owner_->name() +
                                    "' cannot become a child of itself or of its own descendant");
        return;
    }
    // Read before detaching, while the old parent still defines the world pose.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = newParent;
    touch();
    if (newParent) {
        slot_ = static_cast<uint32_t>(newParent->children_.size());
        newParent->children_.push_back(this);
    }
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1.0f);
        // World scale 4 under a parent scale of 2 gives local scale 2. A parent scale of 0 cannot
        // be divided out, so the world value is kept.
        auto safeDiv = [](float v, float s) { return s == 0.0f ? v : v / s; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        touch();
    }
    owner_->world().onReparented(*owner_);
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + slot_);
    // Erasing in place keeps the sibling order; only later siblings shift down, so only their
    // slots are rewritten.
    for (size_t i = slot_; i < siblings.size(); ++i) siblings[i]->slot_ = static_cast<uint32_t>(i);
    parent_ = nullptr;
    touch();
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const { return parent_ ? static_cast<int>(slot_) : 0; }

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The target is the final place: moving A to 2 in A, B, C, D gives B, C, A, D. The list holds
    // at least this transform, so the upper bound is not negative.
    const size_t to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
    if (to == slot_) return;
    siblings.erase(siblings.begin() + slot_);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), this);
    for (size_t i = 0; i < siblings.size(); ++i) siblings[i]->slot_ = static_cast<uint32_t>(i);
    owner_->world().onReparented(*owner_);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Only direct children are compared and the first match is final: for "A/B" with two
        // children named A, a B under the second is not found.
        for (Transform* c : at->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(at);
}

}  // namespace platform
