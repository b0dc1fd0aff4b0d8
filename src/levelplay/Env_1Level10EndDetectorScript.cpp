// The talk scene that ends the first map's last placed level.
#include "levelplay/Env_1Level10EndDetectorScript.h"

#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "words/Tags.h"

namespace levelplay {

using platform::GameObject;

// The first time the player's collider enters the volume, the first-person objects give way to the
// placed player model and the talk scene is switched on. The constructor registers
// TriggerMissionCompleteScreen under its name, so that the talk's animation can reach it by that
// string. After that first entry isOnce turns further entries away.
Env_1Level10EndDetectorScript::Env_1Level10EndDetectorScript() {
    answer("TriggerMissionCompleteScreen", &Env_1Level10EndDetectorScript::TriggerMissionCompleteScreen);
}

void Env_1Level10EndDetectorScript::onTriggerEnter(platform::Collider& other) {
    if (isOnce || !other.gameObject().compareTag(words::kPlayerTag)) return;
    if (auto* gm = world().findObjectOfType<GameManagerScript>()) {
        // The model is placed before it is switched on, so it does not appear at its old spot
        // first.
        if (GameObject* at = tpsPlayerPos.get()) gm->ResetPlayerModelPositionOnlyPos(&at->transform());
        if (GameObject* model = gm->playerModel.get()) model->setActive(true);
        gm->ToSetFpsController(false);
    }
    if (GameObject* e = effect.get()) e->setActive(false);
    if (auto* chief = policeChiefAnimator.get()) chief->setTrigger("isTalk");
    for (auto& o : cutSceneData)
        if (GameObject* g = o.get()) g->setActive(true);
    for (auto& o : objToEnable)
        if (GameObject* g = o.get()) g->setActive(true);
    // This list runs last, so an object that is also in cutSceneData or objToEnable ends up off.
    for (auto& o : objToDisable)
        if (GameObject* g = o.get()) g->setActive(false);
    isOnce = true;
}

void Env_1Level10EndDetectorScript::TriggerMissionCompleteScreen() {
    if (auto* ui = UIManagerScript::Insatnce.get()) ui->TriggerScreen(UIManagerScript::kMissionCompleteScreen, 5.0f);
}

}  // namespace levelplay
