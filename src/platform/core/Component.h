// Components and behaviours: the pieces attached to scene objects, with the engine's hooks,
// routines, scheduled calls and the named messages they answer.
//
// Hooks run in a fixed order (see FrameLoop.h). A derived behaviour overrides the hooks it needs,
// privately; World calls them.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Message.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace platform {

class GameObject;
class World;
class Collider;
struct Collision;
class Time;

// Identifies a member function for scheduled calls ("invoke this member in 2 s").
struct MemberKey {
    const std::type_info* type = nullptr;
    std::array<unsigned char, 16> bytes{};
    bool operator==(const MemberKey& o) const {
        return (type == o.type || (type && o.type && *type == *o.type)) && bytes == o.bytes;
    }
};

template <class T>
MemberKey memberKey(void (T::*m)()) {
    static_assert(sizeof(m) <= 16, "member pointer too large for a scheduled-call key");
    MemberKey k;
    k.type = &typeid(T);
    std::memcpy(k.bytes.data(), &m, sizeof(m));
    return k;
}

using RoutineId = uint64_t;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view t) const;

    // A behaviour's own switch; an off behaviour gets no frame hooks but keeps its routines.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Components on the same object and around it.
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // Delayed routines owned by this behaviour. Starting runs the routine up to its first wait.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    int runningRoutineCount() const { return routineCount_; }

    // Scheduled calls of a member of this behaviour, in scaled time. They go on while the object is
    // inactive and end when it is destroyed.
    template <class T>
    void invoke(void (T::*member)(), float delay);
    template <class T>
    void invokeRepeating(void (T::*member)(), float delay, float rate);
    template <class T>
    void cancelInvoke(void (T::*member)());
    void cancelInvoke();
    template <class T>
    bool isInvoking(void (T::*member)()) const;
    bool isInvoking() const;

    // Named messages: a behaviour says in its constructor which names it answers.
    bool answers(std::string_view message) const;
    void receive(std::string_view message, const MessageArg& arg);

    // The hierarchy position of the owner, used to order hooks.
    bool hasStarted() const { return started_; }

    // The number of this component's concrete type (see TypeCast.h); set when it is attached.
    uint32_t concreteType() const { return concreteType_; }

protected:
    template <class T, class A>
    void answer(std::string message, void (T::*handler)(A));
    template <class T>
    void answer(std::string message, void (T::*handler)());

    const Time& time() const;

private:
    friend class World;
    friend class GameObject;
    friend class SearchIndex;
    friend class Physics;  // delivers the trigger and collision hooks at the physics step

    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A type that leaves a frame hook as it is reaches these; the frame loop then passes over the
    // component in that phase without calling it again.
    virtual void onUpdate() { markUnusedHook(kUpdateHook); }
    virtual void onFixedUpdate() { markUnusedHook(kFixedHook); }
    virtual void onLateUpdate() { markUnusedHook(kLateHook); }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}

    void scheduleCall(MemberKey key, std::function<void()> call, float delay, float rate,
                      bool repeating);
    void cancelCall(const MemberKey* key);
    bool hasCall(const MemberKey* key) const;

    struct Answer {
        std::string message;
        std::function<void(const MessageArg&)> handler;
    };

    static constexpr uint32_t kNoSlot = ~0u;
    static constexpr uint8_t kFixedHook = 1, kUpdateHook = 2, kLateHook = 4;
    static constexpr int kFramePhases = 3;
    static constexpr int phaseOf(uint8_t hook) { return hook == kFixedHook ? 0 : hook == kUpdateHook ? 1 : 2; }
    void markUnusedHook(uint8_t hook);

    GameObject* gameObject_ = nullptr;
    uint32_t concreteType_ = 0;
    uint32_t typeSlot_ = kNoSlot;  // place in the search index's list of its type
    uint32_t hookSlot_ = kNoSlot;  // place in the world's hook order
    uint8_t unusedHooks_ = 0;      // frame hooks that its type leaves as they are
    std::vector<Answer> answers_;
    int routineCount_ = 0;
    int scheduledCount_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSent_ = false;  // onEnable ran and onDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
};

// Game code calls them behaviours; they are the same thing.
using Behaviour = Component;

template <class T, class A>
void Component::answer(std::string message, void (T::*handler)(A)) {
    T* self = static_cast<T*>(this);
    using Arg = std::decay_t<A>;
    answers_.push_back({std::move(message),
                        [self, handler](const MessageArg& a) { (self->*handler)(a.as<Arg>()); }});
}

template <class T>
void Component::answer(std::string message, void (T::*handler)()) {
    T* self = static_cast<T*>(this);
    answers_.push_back({std::move(message), [self, handler](const MessageArg&) { (self->*handler)(); }});
}

template <class T>
void Component::invoke(void (T::*member)(), float delay) {
    T* self = static_cast<T*>(this);
    scheduleCall(memberKey(member), [self, member] { (self->*member)(); }, delay, 0.0f, false);
}

template <class T>
void Component::invokeRepeating(void (T::*member)(), float delay, float rate) {
    T* self = static_cast<T*>(this);
    scheduleCall(memberKey(member), [self, member] { (self->*member)(); }, delay, rate, true);
}

template <class T>
void Component::cancelInvoke(void (T::*member)()) {
    MemberKey k = memberKey(member);
    cancelCall(&k);
}

template <class T>
bool Component::isInvoking(void (T::*member)()) const {
    MemberKey k = memberKey(member);
    return hasCall(&k);
}

}  // namespace platform

#include "platform/core/GameObject.h"

namespace platform {

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return gameObject_->getComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->getComponentsInChildren<T>(includeInactive);
}

}  // namespace platform
