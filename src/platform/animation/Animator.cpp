// The parameter-driven animator and its state machine.
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationService.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

namespace {

// Runs a state machine described by an AnimatorController. setController stores the data, resolve
// turns the names in its transitions into indices, and restart loads the parameter defaults and
// enters the first state. Game code then sets parameters, and each advance takes at most one
// transition, moves time_ and sends the events passed. values_ runs parallel to the controller's
// parameters and resolved_ to its transitions, so both must be rebuilt whenever controller_
// changes. Every state change goes through enter, which raises serial_ so that advance notices a
// change made by an event handler.
constexpr double kEps = 1e-7;

const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// resolve rejects any condition that fails this test, which lets conditionsHold read the matching
// field of a Value without checking types again. A trigger can only be tested for being set, and
// equality is limited to ints.
bool modeFits(ConditionMode m, AnimatorParameterType t) {
    switch (m) {
        case ConditionMode::If: return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
        case ConditionMode::IfNot: return t == AnimatorParameterType::Bool;
        case ConditionMode::Greater:
        case ConditionMode::Less: return t == AnimatorParameterType::Float || t == AnimatorParameterType::Int;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: return t == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------------

void Animator::setController(AnimatorController controller) {
    setController(std::make_shared<const AnimatorController>(std::move(controller)));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Names already reported against the old controller may be reported again for the new one.
    reported_.clear();
    // Both calls read controller_, so it has to be stored first. A null controller leaves no
    // resolved transitions and no current state, and advance then does nothing.
    resolve();
    restart();
}

int Animator::stateIndex(std::string_view name) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->states.size(); ++i)
        if (controller_->states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::resolve() {
    resolved_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    auto where = [&] { return "Animator on '" + gameObject().path() + "': "; };
    for (auto& t : c.transitions) {
        Resolved r;
        std::string label = "transition " + (t.from.empty() ? std::string("(any state)") : t.from) + " -> " + t.to;
        bool ok = true;
        if (!t.from.empty()) {
            // An unknown name also yields -1, the mark for any state. The entry is still not
            // mistaken for one, because ok turns false and its target is cleared below.
            r.from = stateIndex(t.from);
            if (r.from < 0) {
                world().log().error(where() + label + " starts at an unknown state; add the state or fix its name");
                ok = false;
            }
        }
        r.to = stateIndex(t.to);
        if (r.to < 0) {
            world().log().error(where() + label + " leads to an unknown state; add the state or fix its name");
            ok = false;
        }
        for (auto& cond : t.conditions) {
            int p = -1;
            for (size_t i = 0; i < c.parameters.size(); ++i)
                if (c.parameters[i].name == cond.parameter) p = static_cast<int>(i);
            if (p < 0) {
                world().log().error(where() + label + " tests unknown parameter \"" + cond.parameter +
                                    "\"; declare it in the controller's parameters");
                ok = false;
            } else if (!modeFits(cond.mode, c.parameters[p].type)) {
                world().log().error(where() + label + " tests " + typeName(c.parameters[p].type) +
                                    " parameter \"" + cond.parameter + "\" with a condition that does not fit its type");
                ok = false;
            }
            // Pushed even when the lookup failed, to keep params in step with the conditions. The
            // -1 is not used as an index, since tryTransitions skips the whole entry.
            r.params.push_back(p);
        }
        if (ok && t.conditions.empty() && !t.hasExitTime)
            world().log().warning(where() + label + " has neither conditions nor an exit time, so it is taken at once");
        if (!ok) r.to = -1;
        // Unusable transitions are stored too, because tryTransitions uses one index for both
        // resolved_ and the controller's transitions.
        resolved_.push_back(std::move(r));
    }
}

void Animator::restart() {
    values_.clear();
    // With current_ cleared first, enter records no previous state for the starting one.
    current_ = previous_ = -1;
    time_ = 0.0;
    transitionLeft_ = 0.0;
    firstStep_ = false;
    // Raised before the early returns, so that a handler that removes the controller also ends the
    // event loop in advance.
    ++serial_;
    if (!controller_) return;
    for (auto& p : controller_->parameters) {
        Value v;
        v.f = p.defaultValue;
        // All three forms are filled whatever the type, and the declared type decides which is
        // read. A default of 2.5 becomes the int 3, as lround rounds halves away from zero.
        v.i = static_cast<int>(std::lround(p.defaultValue));
        v.b = p.defaultValue != 0.0f;
        values_.push_back(v);
    }
    if (controller_->states.empty()) return;
    int start = controller_->defaultState.empty() ? 0 : stateIndex(controller_->defaultState);
    if (start < 0) {
        world().log().error("Animator on '" + gameObject().path() + "': default state \"" +
                            controller_->defaultState + "\" does not exist; the first state is used");
        start = 0;
    }
    enter(start, 0.0f);
}

void Animator::onEnable() {
    world().service<AnimationService>().add(*this);
    // The flag is clear until the first disable, so a state machine started by setController
    // before the first enable is not restarted here.
    if (restartOnEnable_) {
        restartOnEnable_ = false;
        restart();
    }
}

void Animator::onDisable() {
    // The restart waits for the next enable, so the last state and parameters can still be read
    // while the animator is off.
    if (!keepStateOnDisable) restartOnEnable_ = true;
    if (auto* s = world().findService<AnimationService>()) s->remove(*this);
}

void Animator::onDestroy() {
    if (auto* s = world().findService<AnimationService>()) s->remove(*this);
}

// ---- parameters --------------------------------------------------------------------------------

void Animator::reportOnce(std::string_view name, const std::string& text) const {
    // Keyed by name alone, so a second, different problem with the same parameter stays silent
    // until the controller is replaced. reported_ is mutable because the const getters log through
    // here as well.
    for (auto& r : reported_)
        if (r == name) return;
    reported_.emplace_back(name);
    world().log().error("Animator on '" + gameObject().path() + "': " + text);
}

const Animator::Value* Animator::param(std::string_view name, AnimatorParameterType want, bool orTrigger) const {
    if (!controller_) {
        reportOnce(name, "parameter \"" + std::string(name) + "\" set or read without a controller; give it one with setController");
        return nullptr;
    }
    const auto& ps = controller_->parameters;
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].name != name) continue;
        // The parameter's position is also its slot in values_. The pointer is good only until
        // restart rebuilds that vector, so callers use it at once.
        if (ps[i].type == want || (orTrigger && ps[i].type == AnimatorParameterType::Trigger)) return &values_[i];
        reportOnce(name, "parameter \"" + std::string(name) + "\" is a " + typeName(ps[i].type) + ", not a " +
                             typeName(want) + "; use the matching set or get call");
        return nullptr;
    }
    reportOnce(name, "no parameter \"" + std::string(name) + "\"; declare it in the controller's parameters");
    return nullptr;
}

Animator::Value* Animator::param(std::string_view name, AnimatorParameterType want, bool orTrigger) {
    // Dropping const is valid because this overload runs on a non-const Animator, whose values_
    // are themselves not const.
    return const_cast<Value*>(static_cast<const Animator*>(this)->param(name, want, orTrigger));
}

bool Animator::hasParameter(std::string_view name) const {
    if (!controller_) return false;
    for (auto& p : controller_->parameters)
        if (p.name == name) return true;
    return false;
}

void Animator::setBool(std::string_view name, bool value) {
    if (Value* v = param(name, AnimatorParameterType::Bool)) v->b = value;
}

bool Animator::getBool(std::string_view name) const {
    // The last argument accepts a trigger too. Reading it this way does not consume it.
    const Value* v = param(name, AnimatorParameterType::Bool, true);
    return v && v->b;
}

void Animator::setTrigger(std::string_view name) {
    if (Value* v = param(name, AnimatorParameterType::Trigger)) v->b = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (Value* v = param(name, AnimatorParameterType::Trigger)) v->b = false;
}

void Animator::setFloat(std::string_view name, float value) {
    if (Value* v = param(name, AnimatorParameterType::Float)) {
        v->f = value;
        // A direct set drops any leftover damping speed, so a later damped call starts from rest.
        v->velocity = 0.0f;
    }
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Value* v = param(name, AnimatorParameterType::Float);
    if (!v) return;
    if (dampTime <= 0.0f) {
        v->f = value;
        v->velocity = 0.0f;
        return;
    }
    // The velocity kept beside the value carries the motion from one call to the next. advance
    // does not move damped floats, so the caller repeats this call, usually each frame, with the
    // time that has passed.
    v->f = math::smoothDamp(v->f, value, v->velocity, dampTime, std::numeric_limits<float>::infinity(), deltaTime);
}

float Animator::getFloat(std::string_view name) const {
    const Value* v = param(name, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    if (Value* v = param(name, AnimatorParameterType::Int)) v->i = value;
}

int Animator::getInteger(std::string_view name) const {
    const Value* v = param(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}

// ---- states ------------------------------------------------------------------------------------

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return current_ >= 0 ? controller_->states[current_].name : none;
}

const std::string& Animator::previousStateName() const {
    static const std::string none;
    return previous_ >= 0 ? controller_->states[previous_].name : none;
}

const AnimatorState* Animator::currentState() const {
    return current_ >= 0 ? &controller_->states[current_] : nullptr;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = currentState();
    if (!s) return 0.0f;
    // Stays unwrapped: 3 seconds into a state of length 1.2 gives 2.5. A zero-length state reports
    // 1, so an exit time of 1 is met at once.
    return s->length > 0.0f ? static_cast<float>(time_ / s->length) : 1.0f;
}

bool Animator::play(std::string_view stateName) {
    int i = stateIndex(stateName);
    if (i < 0) {
        world().log().error("Animator on '" + gameObject().path() + "': play of unknown state \"" +
                            std::string(stateName) + "\"; add the state to the controller");
        return false;
    }
    // Needs no transition or condition, cuts short a transition that is running, and restarts the
    // state even if it is the current one. Triggers that are set stay set.
    enter(i, 0.0f);
    return true;
}

void Animator::enter(int state, float duration) {
    // Must come before current_ is overwritten. Entering the same state again makes the previous
    // and current states equal.
    previous_ = current_;
    current_ = state;
    time_ = 0.0;
    transitionLeft_ = std::max(0.0f, duration);
    firstStep_ = true;
    ++serial_;
}

// Expects a transition that resolve accepted, since a rejected one may hold -1 in params. An empty
// condition list holds, leaving the exit time as the only gate.
bool Animator::conditionsHold(const AnimatorTransition& t, const Resolved& r) const {
    for (size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& c = t.conditions[k];
        const Value& v = values_[r.params[k]];
        bool isInt = controller_->parameters[r.params[k]].type == AnimatorParameterType::Int;
        // Ints are compared as floats, so the threshold keeps its fraction: an int of 3 is greater
        // than 2.5.
        float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If: holds = v.b; break;
            case ConditionMode::IfNot: holds = !v.b; break;
            case ConditionMode::Greater: holds = number > c.threshold; break;
            case ConditionMode::Less: holds = number < c.threshold; break;
            // Equality rounds the threshold to a whole number first, so 2.6 matches an int of 3.
            case ConditionMode::Equals: holds = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case ConditionMode::NotEqual: holds = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::tryTransitions() {
    const AnimatorController& c = *controller_;
    float normalized = normalizedTime();
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < c.transitions.size(); ++k) {
            const AnimatorTransition& t = c.transitions[k];
            const Resolved& r = resolved_[k];
            if (r.to < 0) continue;
            // Pass 0 looks only at any-state transitions and pass 1 only at those leaving the
            // current state, so an any-state transition wins even if it is listed later.
            if (pass == 0 ? r.from != -1 : r.from != current_) continue;
            // Without this, an any-state transition whose bool stays set would re-enter its own
            // target over and over and hold it at the start. A transition that names the state as
            // both source and target is not blocked.
            if (pass == 0 && r.to == current_ && !t.canTransitionToSelf) continue;
            // The time compared is unwrapped, so a looping state at 2.3 has long passed an exit
            // time of 0.9 and can leave at any point of a later pass. The tolerance keeps summed
            // frame times from missing the mark by rounding.
            if (t.hasExitTime && normalized + kEps < t.exitTime) continue;
            if (!conditionsHold(t, r)) continue;
            // The triggers it used are spent.
            for (size_t i = 0; i < t.conditions.size(); ++i)
                if (c.parameters[r.params[i]].type == AnimatorParameterType::Trigger) values_[r.params[i]].b = false;
            // Leaving at the first match is what limits a frame to one transition. Triggers that
            // this transition did not test remain set for later frames.
            enter(r.to, t.duration);
            return true;
        }
    }
    return false;
}

void Animator::advance(float dt, float realDt) {
    if (current_ < 0) return;
    double step = updateMode == UpdateMode::UnscaledTime ? realDt : dt;
    // No new transition is tested while one is running, and the countdown ignores the state's
    // speed. A duration of 0.25 with steps of 0.1 leaves 0.15, 0.05, then 0, and testing resumes
    // on the advance after that.
    if (transitionLeft_ > 0.0) {
        transitionLeft_ -= step;
        if (transitionLeft_ < kEps) transitionLeft_ = 0.0;
    } else {
        // Tested before the clock moves, on the time reached last frame. A state that reaches its
        // exit time therefore sends its final events in that frame and is left in the next, while
        // a newly entered state gets this frame's step.
        tryTransitions();
    }

    // Both are read after the transition test, because a transition taken above changes the state
    // and the serial, and this step belongs to the new state.
    const int index = current_;
    const uint64_t serial = serial_;
    const AnimatorState& s = controller_->states[index];
    double from = time_;
    time_ += step * s.speed;
    bool includeFrom = firstStep_;
    // Cleared before sending, so that a handler that enters a state can set it again for that
    // state's first step.
    firstStep_ = false;
    if (s.events.empty()) return;

    std::vector<float> positions;
    positions.reserve(s.events.size());
    // eventCrossings works in seconds, so a normalized event at 0.8 in a state of length 1.2
    // becomes 0.96.
    for (auto& e : s.events) positions.push_back(e.normalized ? e.time * s.length : e.time);
    // Without a loop, time_ keeps growing past the length, but each event is passed only once, so
    // a held state does not repeat its events.
    auto crossings = eventCrossings(positions, s.length, s.loop ? WrapMode::Loop : WrapMode::Once, from, time_,
                                    includeFrom);
    // The controller is shared and immutable, but a handler may give this animator another one.
    std::shared_ptr<const AnimatorController> keep = controller_;
    for (auto& c : crossings) {
        const AnimatorEvent& e = keep->states[index].events[c.index];
        world().sendMessage(gameObject(), e.function, e.arg, Receiver::Required);
        // The serial catches a handler that played a state or replaced the controller. Disabling
        // does not change the serial, so that is checked separately.
        if (serial_ != serial || !isActiveAndEnabled()) return;
    }
}

}  // namespace platform
