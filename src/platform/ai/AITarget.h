// What the soldier AI can fight: a team and the point that soldiers of other teams aim at. Soldiers,
// the player and anything else that may be shot at by the AI carry one; it counts while it is enabled
// on an active object.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Service.h"

namespace platform {

class AITarget : public Component {
public:
    static constexpr int kTeamA = 0;  // the player's side
    static constexpr int kTeamB = 1;

    int team = kTeamA;
    Ref<GameObject> aimPoint;  // what others aim at (a head, a chest); the object itself when unset

    // Where shots at this target go now.
    Vec3 aimPosition() const;
    // The top of the target's hierarchy: a sight line that reaches any collider under it sees it.
    Transform& rootTransform() const;
    bool isHostileTo(int otherTeam) const { return team != otherTeam; }

private:
    void onEnable() override;
    void onDisable() override;
};

// Every target that counts now, in the order they were enabled, and the turns of the AI's sight
// checks (each finder gets the next phase, so checks spread over the frames).
class AITargets : public Service {
public:
    explicit AITargets(World& world) : Service(world) {}

    const std::vector<AITarget*>& all() const { return targets_; }
    // 0, 1, 2, ... for each finder that asks; deterministic for a run.
    unsigned nextPhase() { return phase_++; }

private:
    friend class AITarget;
    void add(AITarget& t);
    void remove(AITarget& t);

    std::vector<AITarget*> targets_;
    unsigned phase_ = 0;
};

}  // namespace platform
