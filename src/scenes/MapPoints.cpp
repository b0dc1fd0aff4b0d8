// The map's marker points, wired into the gameplay copy's solo flows.
#include "scenes/MapPoints.h"

#include "levelplay/SoloModeHandlerScript.h"
#include "scenes/Map1TeamMatch.h"

namespace scenes {

void wireMapPoints(platform::World& w, const GamePlayParts& parts) {
    for (auto* flow : {parts.flow.get(), parts.survivalFlow.get()}) {
        if (!flow) continue;
        flow->PSpawnHolder = w.find(kPlayerStartsName);
        flow->SSpawnHolder = w.find(kSpawningPointsName);
        flow->BombSpawnHolder = w.find(kBombPlacesName);
    }
    if (parts.root) wireMapTeamMatch(w, *parts.root);
}

}  // namespace scenes
