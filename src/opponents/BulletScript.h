// The hit report of a soldier's bullet: who fired it (in a team match) goes to what it hit before its
// damage does, so the kill credit names the shooter of the killing bullet; it never damages what
// carries its friendly tag.
#pragma once

#include <string>

#include "platform/ai/AIBullet.h"

namespace opponents {

class BulletScript : public platform::AIHitReport {
public:
    std::string damageMethodName = "Damage";
    std::string hitDetection = "RecordhitByEnemyID";
    float damage = 16.0f;
    std::string friendlyTag;  // objects with this tag are never damaged
    bool isTDM = false;
    int enemyID = 0;          // the shooter's index in its own team list
    bool isTDM_1 = false;
    int enemyID_1 = 0;

    void reportHit(const platform::RaycastHit& hit) override;
};

}  // namespace opponents
