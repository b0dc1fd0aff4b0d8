// Cross promotion.
#include "ads/CrossPromotionAd.h"

#include "audio/SoundHandlerScript.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"

namespace ads {

void CrossPromotionAd::ShowGamePage(int index) {
    if (audio::SoundHandlerScript* director = audio::SoundHandlerScript::Insatnce.get())
        director->TriggerGenericUIButtonClick();
    // A button bound past either end of the list opens nothing.
    if (index < 0 || static_cast<size_t>(index) >= gameLinks.size()) return;
    world().service<platform::Application>().openURL(gameLinks[static_cast<size_t>(index)]);
}

}  // namespace ads
