// Components: the parts of the engine's behaviour API that need the world.
#include "platform/core/Component.h"

#include "platform/core/World.h"

namespace platform {

// Forwards a behaviour's requests to its game object or to the world, which runs its routines and
// scheduled calls. The forwards use gameObject_ unchecked, and it starts null, so they need an
// attached component. Message answers live in the component itself.
Component::~Component() { markDead(); }

void Component::markUnusedHook(uint8_t hook) {
    unusedHooks_ |= hook;
    if (!gameObject_) return;
    World& w = *gameObject_->world_;
    std::vector<World::HookEntry>& order = w.hookOrder_;
    // Phase lists are rebuilt from the entry's copy of the bits, so without this the component
    // would be listed again at the next rebuild.
    if (hookSlot_ < order.size() && order[hookSlot_].component == this) order[hookSlot_].unusedHooks |= hook;
    // For kUpdateHook (2) phaseOf gives 1; a current entry in that list becomes null instead of
    // being erased, so a running phase keeps its indices.
    w.dropFromPhase(*this, phaseOf(hook));
}

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(std::string_view t) const { return gameObject_->compareTag(t); }
const Time& Component::time() const { return gameObject_->world().time(); }

void Component::setEnabled(bool on) { gameObject_->world().setEnabled(*this, on); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineId Component::startRoutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { world().stopRoutine(*this, id); }
void Component::stopAllRoutines() { world().stopRoutinesOf(*this); }

void Component::scheduleCall(MemberKey key, std::function<void()> call, float delay, float rate, bool repeating) {
    world().scheduleCall(*this, key, std::move(call), delay, rate, repeating);
}
void Component::cancelCall(const MemberKey* key) { world().cancelCalls(*this, key); }
bool Component::hasCall(const MemberKey* key) const { return world().hasCalls(*this, key); }
void Component::cancelInvoke() { cancelCall(nullptr); }
bool Component::isInvoking() const { return hasCall(nullptr); }

bool Component::answers(std::string_view message) const {
    for (auto& a : answers_)
        if (a.message == message) return true;
    return false;
}

void Component::receive(std::string_view message, const MessageArg& arg) {
    // Every answer with this name runs, in registration order. A handler must not add answers
    // meanwhile, since growing the vector would invalidate the loop.
    for (auto& a : answers_)
        if (a.message == message) a.handler(arg);
}

}  // namespace platform
