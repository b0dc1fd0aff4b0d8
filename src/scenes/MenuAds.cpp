// The menus' ad placements: the first-request skips of the scene's ad gateway and the strip of
// buttons promoting our other games.
#include <string>

#include "ads/AdsManager.h"
#include "ads/CrossPromotionAd.h"
#include "ads/StoreLinks.h"
#include "scenes/MenuScenes.h"
#include "scenes/MenuWidgets.h"

namespace scenes {

using namespace platform;

// Sets two flags on the scene's ads manager, if there is one, and builds a strip with up to two
// game buttons. The strip's component takes its links from the StoreLinks service, and a button
// passes its place in that list to ShowGamePage. With no manager found the flags go nowhere, so
// the manager has to exist before they are set.
void setMenuFirstSkips(World& w, bool mainMenu, bool selectionScene) {
    if (auto* ads = w.findObjectOfType<ads::AdsManager>()) {
        ads->isMMFirstSkip = mainMenu;
        ads->isSSFirstSkip = selectionScene;
    }
}

void buildCrossPromotion(World& w, GameObject& screen) {
    GameObject& strip = menu::picture(w, screen, "CrossPromotion", "crossPromotionStrip", {0.0f, 0.0f}, {170.0f, 200.0f},
                                      {300.0f, 120.0f})
                            .gameObject();
    auto& promo = strip.addComponent<ads::CrossPromotionAd>();
    promo.gameLinks = w.service<ads::StoreLinks>().gameLinks;
    menu::caption(w, strip, "Caption", "MORE FROM OUR SQUAD", {0.5f, 1.0f}, {0.0f, -18.0f}, {300.0f, 30.0f}, 20);
    const size_t shown = promo.gameLinks.size() < 2 ? promo.gameLinks.size() : 2;
    for (size_t i = 0; i < shown; ++i) {
        const int index = static_cast<int>(i);
        // A lone button is centred; two buttons, 136 wide, at -72 and 72 leave a gap of 8 between
        // them.
        const float x = shown == 1 ? 0.0f : (index == 0 ? -72.0f : 72.0f);
        menu::onClick(menu::button(w, strip, "BtnGame" + std::to_string(index + 1), "btnCrossPromotion",
                                   "GAME " + std::to_string(index + 1), {0.5f, 0.0f}, {x, 36.0f}, {136.0f, 52.0f}),
                      promo, [index](ads::CrossPromotionAd& p) { p.ShowGamePage(index); });
    }
}

}  // namespace scenes
