// The level template's survivor badge.
#include "scenes/SurvivorBadge.h"

#include "platform/ui/Text.h"
#include "scenes/LevelWidgets.h"
#include "teammatch/ShowInGameRankController.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;

void buildSurvivorBadge(World& w, GameObject& hud) {
    GameObject& holder = child(w, hud, "SurvivorRank");
    auto& rank = holder.addComponent<teammatch::ShowInGameRankController>();
    // Over the crosshair's upper half, hidden until it flashes.
    GameObject& badge = widget(w, holder, "RankBadge", kCentre, {0.0f, 150.0f}, {160.0f, 60.0f}, false);
    panel(badge, kPanel);
    rank.RankBadge = &badge;
    rank.rankText = &label(w, badge, "Rank", kCentre, {0.0f, 0.0f}, "", 40, {160.0f, 60.0f});
}

}  // namespace scenes
