// A team-B bot's respawn request.
#include "teammatch/TDM_EnemyController.h"

#include "teammatch/DTMManagerScript.h"

namespace teammatch {

void TDM_EnemyController::onDestroy() {
    if (auto* match = DTMManagerScript::Instance.get()) match->SpawnTeamBCompanion(companionID);
}

}  // namespace teammatch
