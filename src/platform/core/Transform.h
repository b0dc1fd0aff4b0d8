// The transform of a scene object: local position, rotation and scale under an ordered parent chain.
// Axes follow the game's convention: x right, y up, z forward; angles in degrees.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

class alignas(64) Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; touch(); }
    void setLocalRotation(Quat r) { localRotation_ = glm::normalize(r); touch(); }
    void setLocalScale(Vec3 s) { localScale_ = s; touch(); }
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);

    // World values.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat r);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    void translate(Vec3 delta, bool inWorldSpace = false);
    void rotate(Vec3 eulerDegrees, bool inWorldSpace = false);
    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));

    // Hierarchy. Children keep their order; a new child goes last.
    Transform* parent() const { return parent_; }
    void setParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    // Moves this transform to `index` among its parent's children (clamped); roots stay as they are.
    void setSiblingIndex(int index);
    Transform* root();
    bool isChildOf(const Transform& ancestor) const;
    // Finds a descendant by name, or by a path of names separated by '/'.
    Transform* find(std::string_view path) const;

    // Change stamps: every change of a local value or of the parent takes the next number of one
    // counter shared by all transforms. A world pose has changed since stamp s when the transform
    // or one of its ancestors carries a newer stamp (physics uses this to follow moved colliders).
    static uint64_t changeCounter() { return changeCounter_; }
    uint64_t changeStamp() const { return changeStamp_; }

    // Watched transforms join their world's list of moved transforms when their world pose changes
    // (their own change or an ancestor's) or their object changes layer; World::takeMovedTransforms
    // hands the list over. The
    // physics world watches the transforms its colliders and rigid bodies sit on. Counted: each
    // watch is matched by an unwatch.
    void watchMoves();
    void unwatchMoves();
    // The watcher's own number for the transform (its place in the watcher's table of what sits
    // on it), so that a moved transform leads straight to its record; kNoWatchSlot when unset.
    static constexpr uint32_t kNoWatchSlot = ~0u;
    uint32_t watchSlot() const { return watchSlot_; }
    void setWatchSlot(uint32_t slot) { watchSlot_ = slot; }

private:
    friend class GameObject;
    friend class World;
    static constexpr uint32_t kNotQueued = ~0u;

    void detachFromParent();
    // Joins the list of moved transforms when watched (a change the pose does not show).
    void reportChange();
    void touch() {
        changeStamp_ = ++changeCounter_;
        if (!worldDirty_) invalidate();
    }
    // Marks the world pose of this transform and its subtree out of date. A transform whose pose
    // is out of date has a whole subtree out of date (a pose is only brought up to date after its
    // parent's), so the walk stops there; and it goes down only to children that were brought up
    // to date since the last walk (the parts nobody reads, like a soldier's looks, stay out of date
    // and are not visited again).
    void invalidate();
    // Brings the cached world pose up to date, parents first.
    void refresh() const;
    void ensureWorld() const {
        if (worldDirty_) refresh();
    }

    static inline uint64_t changeCounter_ = 0;

    // What a move reads and writes on its way down the hierarchy (invalidate) and up it (the change
    // stamps), together in the first 64 bytes: in a big scene a moved soldier's parts are seldom in
    // the nearest caches, and each of them then costs one fetch instead of three.
    uint64_t changeStamp_ = 0;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t slot_ = 0;  // place among the parent's children, or among the world's roots
    uint32_t movedSlot_ = kNotQueued;  // place in the world's list of moved transforms
    uint32_t watchSlot_ = kNoWatchSlot;
    uint16_t watchers_ = 0;
    mutable bool worldDirty_ = true;
    // False while every child's pose is out of date; a child that is brought up to date sets it.
    bool cleanChildren_ = false;

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};

    // The world pose, cached.
    mutable Mat4 world_{1.0f};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 lossyScale_{1.0f};
};

}  // namespace platform
