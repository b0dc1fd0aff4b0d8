// The named-clip player: clips as data (name, length, wrap mode, timeline events), play, cross-fade,
// stop and is-playing. Clip time advances in scaled game time once a frame (AnimationService);
// nothing is skinned or interpolated, so a clip is a clock with a name.
//
//   auto& anim = weapon.addComponent<platform::Animation>();
//   anim.addClip({"fire", 0.2f});
//   anim.addClip({"reload", 1.5f, platform::WrapMode::Once, {{0.75f, "TriggerReloadSFX"}}});
//   anim.state("fire")->speed = 1.1f;
//   if (!anim.isPlaying()) anim.play("fire");
#pragma once

#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Message.h"

namespace platform {

// What a clip does when its time runs past its length.
enum class WrapMode {
    Once,          // stops at the end and rewinds
    Loop,          // starts over
    PingPong,      // runs back and forth
    ClampForever,  // holds the last moment and keeps playing
};

// A timeline event: at `time` seconds into the clip, the named message `function` (with `arg`) goes to
// every behaviour of the object that answers it. A loop fires it once per pass.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    MessageArg arg;

    AnimationEvent() = default;
    AnimationEvent(float time, std::string function, MessageArg arg = {})
        : time(time), function(std::move(function)), arg(std::move(arg)) {}
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;

    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once,
                  std::vector<AnimationEvent> events = {})
        : name(std::move(name)), length(length), wrapMode(wrapMode), events(std::move(events)) {}
};

// The playback settings and clock of one clip on one player.
struct AnimationState {
    AnimationClip clip;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Once;  // starts as the clip's own
    double time = 0.0;                   // seconds since play, unwrapped (a loop keeps counting)

    const std::string& name() const { return clip.name; }
    float length() const { return clip.length; }
    // The moment of the clip shown now, in [0, length].
    float localTime() const;
    float normalizedTime() const;  // time / length, unwrapped
};

class Animation : public Component {
public:
    std::string clip;               // the default clip
    bool playAutomatically = true;  // play the default clip whenever the player is enabled

    // Clips are scene data; adding a clip under a name already used replaces it.
    void addClip(AnimationClip clip);
    bool hasClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(states_.size()); }
    // The settings of a clip (speed, wrap mode, time); nullptr and a log line for an unknown name.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    // Length of a clip in seconds at speed 1; 0 and a log line for an unknown name.
    float clipLength(std::string_view name) const;
    // Sets the wrap mode of every clip.
    void setWrapMode(WrapMode mode);

    // Plays a clip and stops every other. A clip that is already playing goes on from where it is
    // (it is not rewound); a stopped one starts at 0. False and a log line for an unknown name.
    bool play(std::string_view name);
    bool play();  // the default clip
    // Switches to a clip over `fadeLength` seconds. Nothing is blended: the new clip plays at once and
    // the old one stops; the fade is recorded for the front end.
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops and rewinds every clip, or one.
    void stop();
    void stop(std::string_view name);

    bool isPlaying() const { return current_ >= 0; }
    bool isPlaying(std::string_view name) const;
    // The clip playing now ("" when none), and its moment in seconds.
    const std::string& currentClip() const;
    float currentTime() const;

    // The last cross-fade, for the front end.
    const std::string& fadeFrom() const { return fadeFrom_; }
    float fadeLength() const { return fadeLength_; }

private:
    friend class AnimationService;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    int indexOf(std::string_view name) const;
    bool start(int index);
    void advance(float dt);
    void reportUnknown(std::string_view name, std::string_view what) const;

    std::vector<AnimationState> states_;
    int current_ = -1;
    bool firstStep_ = false;   // the next advance includes time 0 (events at 0 fire)
    uint64_t playSerial_ = 0;  // changes with every play and stop
    std::string fadeFrom_;
    float fadeLength_ = 0.0f;
};

}  // namespace platform
