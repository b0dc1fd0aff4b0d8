// The parameter-driven animator: bool, trigger, float and int parameters drive a small state machine
// that the scene builder gives as data (states with clip lengths, transitions on parameters, timeline
// events that call an operation by name). It advances once a frame (AnimationService); nothing is
// skinned or interpolated.
//
//   platform::AnimatorController c;
//   c.parameters = {{"walk", platform::AnimatorParameterType::Trigger},
//                   {"attack", platform::AnimatorParameterType::Trigger}};
//   c.states = {{"Walk", 1.0f, true}, {"Attack", 1.2f, false, 1.0f, {{0.8f, true, "EndAttackMeleeRobot"}}}};
//   c.transitions = {{"", "Attack", {{"attack", platform::ConditionMode::If}}},
//                    {"Attack", "Walk", {}, true, 1.0f}};
//   animator.setController(std::move(c));
//   animator.setTrigger("attack");
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Message.h"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // a bool or trigger is set when non-zero; an int is rounded

    AnimatorParameter() = default;
    AnimatorParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f)
        : name(std::move(name)), type(type), defaultValue(defaultValue) {}
};

// At `time` into the state (a fraction of its length when `normalized`, else seconds), the named
// message `function` (with `arg`) goes to every behaviour of the object that answers it. A looping
// state fires it once per pass.
struct AnimatorEvent {
    float time = 0.0f;
    bool normalized = true;
    std::string function;
    MessageArg arg;

    AnimatorEvent() = default;
    AnimatorEvent(float time, bool normalized, std::string function, MessageArg arg = {})
        : time(time), normalized(normalized), function(std::move(function)), arg(std::move(arg)) {}
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of its clip at speed 1
    bool loop = false;    // a state that does not loop holds its last moment
    float speed = 1.0f;
    std::vector<AnimatorEvent> events;

    AnimatorState() = default;
    AnimatorState(std::string name, float length = 1.0f, bool loop = false, float speed = 1.0f,
                  std::vector<AnimatorEvent> events = {})
        : name(std::move(name)), length(length), loop(loop), speed(speed), events(std::move(events)) {}
};

enum class ConditionMode {
    If,        // bool or trigger set
    IfNot,     // bool clear
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;

    AnimatorCondition() = default;
    AnimatorCondition(std::string parameter, ConditionMode mode = ConditionMode::If, float threshold = 0.0f)
        : parameter(std::move(parameter)), mode(mode), threshold(threshold) {}
};

// A transition from the state `from` ("" for any state) to `to` when every condition holds and, with
// an exit time, once the state's normalised time reached `exitTime`. A trigger it uses is consumed
// when it is taken. With a `duration` the animator is in transition for that many seconds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;  // any-state transitions only

    AnimatorTransition() = default;
    AnimatorTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions = {},
                       bool hasExitTime = false, float exitTime = 1.0f, float duration = 0.0f)
        : from(std::move(from)), to(std::move(to)), conditions(std::move(conditions)),
          hasExitTime(hasExitTime), exitTime(exitTime), duration(duration) {}
};

// Any-state transitions are tried first, then those of the current state, each in list order; at most
// one is taken per frame.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorTransition> transitions;
};

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    UpdateMode updateMode = UpdateMode::Normal;  // unscaled time plays on while the game is paused
    // When clear, switching the animator (or its object) off and on again restarts it: the default
    // state from 0 and every parameter at its default.
    bool keepStateOnDisable = false;

    // Takes the state machine and starts its default state; unusable transitions are logged and skipped.
    void setController(AnimatorController controller);
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters. An unknown name or a wrong type logs once per name and does nothing.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;  // also reads a trigger
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setFloat(std::string_view name, float value);
    // Moves the value toward `value` as a damped spring with `dampTime`, over `deltaTime` seconds.
    void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // Jumps to a state at its start; false and a log line for an unknown name.
    bool play(std::string_view stateName);

    // The state now ("" without a controller), its time and whether a transition is running.
    const std::string& currentStateName() const;
    const AnimatorState* currentState() const;
    bool isInState(std::string_view name) const { return currentStateName() == name; }
    float stateTime() const { return static_cast<float>(time_); }  // seconds, unwrapped
    float normalizedTime() const;                                  // unwrapped: 2.5 is halfway through the third pass
    bool isInTransition() const { return transitionLeft_ > 0.0; }
    const std::string& previousStateName() const;

private:
    friend class AnimationService;

    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;  // of a damped float
    };
    struct Resolved {
        int from = -1;  // -1 any state
        int to = -1;
        std::vector<int> params;  // per condition
    };

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void restart();
    int stateIndex(std::string_view name) const;
    Value* param(std::string_view name, AnimatorParameterType want, bool orTrigger = false);
    const Value* param(std::string_view name, AnimatorParameterType want, bool orTrigger = false) const;
    void reportOnce(std::string_view name, const std::string& text) const;
    void resolve();
    bool conditionsHold(const AnimatorTransition& t, const Resolved& r) const;
    void enter(int state, float duration);
    bool tryTransitions();
    void advance(float dt, float realDt);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<Resolved> resolved_;  // per transition; to < 0 when unusable
    int current_ = -1;
    int previous_ = -1;
    double time_ = 0.0;
    double transitionLeft_ = 0.0;
    bool firstStep_ = false;
    bool restartOnEnable_ = false;
    uint64_t serial_ = 0;
    mutable std::vector<std::string> reported_;
};

}  // namespace platform
