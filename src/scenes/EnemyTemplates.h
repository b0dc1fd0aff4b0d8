// The enemy template names a level's manager draws from: ordinary soldiers first, the two bosses at
// indexes 4 and 5; the robots replace them in robot invasion. Change the names here to swap in
// other templates.
#pragma once

#include <array>

namespace scenes {

inline constexpr std::array<const char*, 6> kEnemyTemplates = {"Enemy0", "Enemy1", "Enemy2",
                                                                "Enemy3", "Enemy4", "Enemy5"};
inline constexpr std::array<const char*, 6> kScifiRobotTemplates = {"ScifiRobot0", "ScifiRobot1", "ScifiRobot2",
                                                                     "ScifiRobot3", "ScifiRobot4", "ScifiRobot5"};
// The bomb a bomb-defusal level places at its bomb places.
inline constexpr const char* kBombTemplate = "Bomb";

}  // namespace scenes
