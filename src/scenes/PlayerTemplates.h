// The player's templates: the first-person player with its camera, weapon root, head and health
// read-outs; the two dead players left where the player falls; and a ladder volume.
#pragma once

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kPlayerTemplate = "Player";
inline constexpr const char* kDeadPlayerTemplate = "Deadplayer";
inline constexpr const char* kTDMDeadPlayerTemplate = "TDM_Deadplayer";
inline constexpr const char* kLadderTemplate = "Ladder";

// Builders, for scenes that build the player into a bigger template; each returns the new root.
platform::GameObject& buildPlayer(platform::World& world);
platform::GameObject& buildDeadPlayer(platform::World& world);
platform::GameObject& buildTDMDeadPlayer(platform::World& world);
// A ladder `height` units high from its object's position, climbed facing its back (-z).
platform::GameObject& buildLadder(platform::World& world, float height = 4.0f);

void registerPlayerTemplates(platform::World& world);

}  // namespace scenes
