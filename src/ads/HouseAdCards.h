// The house ads as the player sees them: while the ad service shows an interstitial or a rewarded
// video, a full-screen card names one of our own modes or weapons, with a close button that can be
// pressed once its countdown has run (in real time, since an ad may show while play is paused);
// while the banner is up, a strip along the bottom edge names another. The cards are widgets on a
// canvas above every scene, so the window draws them and the driver lists and taps them; in a
// headless run they do the same without being drawn.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Text;
class Button;
}

namespace ads {

class HouseAdCards : public platform::Behaviour {
public:
    // Seconds before a card can be closed.
    float interstitialCloseSeconds = 3.0f;
    float videoCloseSeconds = 5.0f;

    // Builds the cards on a lasting canvas of their own and lets them hold each ad up until the
    // player closes it.
    static HouseAdCards& create(platform::World& world);

    // The close button of the card: the ad ends (a video that ran its time pays).
    void Close();

private:
    void onUpdate() override;
    void Open();

    platform::Ref<platform::GameObject> card, banner;
    platform::Ref<platform::Text> cardTitle, cardKind, countdown, bannerText;
    platform::Ref<platform::Button> closeButton;
    bool cardUp = false;
    bool bannerUp = false;
    double openedAt = 0.0;
    float closeAfter = 0.0f;
    int shownCount = 0;  // picks the next name on each card, in turn
};

// The run's house ads: with `noAds` no ad is ever available (placements ask and find none) and no
// card is built; else the cards, when `cards` (a run the player or the driver sees), or ads that
// close by themselves on the next frame.
void setUpHouseAds(platform::World& world, bool cards, bool noAds);

}  // namespace ads
