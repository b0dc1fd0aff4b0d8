// The survival rank screen.
#include "menus/RankScreen.h"

#include <string>

#include "levelplay/GameManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "words/SurvivalRules.h"

namespace menus {

// Writes the finishing place to the label on opening, using the same rule as the stored survival
// place: 20 enemies with 17 killed give place 4. Outside a survival level, or without a level
// manager, the label keeps its text.
void RankScreen::onEnable() {
    levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get();
    if (!gm || !gm->isLastManStanding) return;
    if (auto* label = rankLevel.get())
        label->text = std::to_string(words::survivalPlace(gm->totalInLevelEnemy, gm->totalKilledEnemies));
}

void RankScreen::playSound() {
    if (auto* source = getComponent<platform::AudioSource>()) source->play();
}

}  // namespace menus
