// The house ad cards.
#include "ads/HouseAdCards.h"

#include <array>
#include <cmath>

#include "platform/core/World.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ads {

using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
using platform::Vec4;

namespace {

// What the cards promote: our own modes and weapons.
constexpr std::array<const char*, 6> kHouseLines = {
    "SURVIVAL: HOLD THE LINE AGAINST EVERY WAVE", "BOMB DEFUSAL: FIND THE CHARGES BEFORE THE CLOCK DOES",
    "TEAM MATCH: SQUAD UP AND TAKE THE LEAD",     "SCAR-L: IN THE WEAPON STORE NOW",
    "HMG: HEAVY FIRE FOR HEAVY DAYS",             "SNIPER: ONE SHOT, ONE ARREST",
};

// Every widget of the card and the banner is made here or in `text`, as a child of `parent`, so
// switching the card or the strip off hides its whole content.
GameObject& place(platform::World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    RectTransform::of(o).place(anchor, position, size);
    return o;
}

platform::Text& text(platform::World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                     int fontSize) {
    auto& t = place(w, parent, std::move(name), anchor, position, size).addComponent<platform::Text>();
    t.fontSize = fontSize;
    t.color = Vec4(1.0f);
    t.alignment = platform::TextAlignment::MiddleCenter;
    // Labels take no touches. The "X" caption is as large as the close button beneath it, 64 by
    // 64, and would otherwise stand between the tap and the button.
    t.raycastTarget = false;
    return t;
}

}  // namespace

// The component sits on the root, which stays active, while only its children `card` and `banner`
// are switched on and off; onUpdate therefore goes on polling the ad service while both are
// hidden. Each call builds another root with its own card and banner over the same service, so
// call it once per world.
HouseAdCards& HouseAdCards::create(platform::World& w) {
    GameObject& root = w.createObject("HouseAds");
    w.dontDestroyOnLoad(root);
    root.addComponent<platform::Canvas>().sortOrder = 1000;
    RectTransform::of(root).stretch();
    auto& cards = root.addComponent<HouseAdCards>();

    // The full-screen card; its backdrop takes every touch, as an ad on screen does.
    GameObject& card = w.createObject("AdCard", &root.transform());
    RectTransform::of(card).stretch();
    card.addComponent<platform::Image>().color = Vec4(0.04f, 0.06f, 0.12f, 0.96f);
    cards.cardKind = text(w, card, "Kind", {0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 40.0f}, 22);
    cards.cardTitle = text(w, card, "Title", {0.5f, 0.5f}, {0.0f, 30.0f}, {1000.0f, 120.0f}, 44);
    text(w, card, "Brand", {0.5f, 0.5f}, {0.0f, -70.0f}, {600.0f, 50.0f}, 28).text = "BREACHPOINT";
    cards.countdown = text(w, card, "Countdown", {1.0f, 1.0f}, {-170.0f, -50.0f}, {180.0f, 40.0f}, 22);
    GameObject& close = place(w, card, "BtnClose", {1.0f, 1.0f}, {-50.0f, -50.0f}, {64.0f, 64.0f});
    close.addComponent<platform::Image>().color = Vec4(0.85f, 0.2f, 0.2f, 1.0f);
    auto& button = close.addComponent<platform::Button>();
    text(w, close, "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}, 30).text = "X";
    // The listener looks the component up through a Ref at each click, so a click that comes after
    // the component is gone does nothing.
    platform::Ref<HouseAdCards> self(&cards);
    button.onClick.addListener(cards, [self] {
        if (HouseAdCards* c = self.get()) c->Close();
    });
    cards.closeButton = button;
    cards.card = card;
    card.setActive(false);

    // The banner, a strip along the bottom edge that leaves the rest of the screen to play.
    GameObject& strip = place(w, root, "AdBanner", {0.5f, 0.0f}, {0.0f, 18.0f}, {468.0f, 36.0f});
    auto& stripImage = strip.addComponent<platform::Image>();
    stripImage.color = Vec4(0.1f, 0.16f, 0.3f, 0.95f);
    // Touches on the strip pass through to the controls beneath it.
    stripImage.raycastTarget = false;
    cards.bannerText = text(w, strip, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 32.0f}, 16);
    cards.banner = strip;
    strip.setActive(false);

    // The player closes each ad; it stays up until then.
    w.service<platform::AdService>().setAdSeconds(1.0e9);
    return cards;
}

// `noAds` is tested first and wins when both flags are set. With both flags false nothing is
// changed here, and the service keeps its own ad length, since it is create() that stretches it.
void setUpHouseAds(platform::World& world, bool cards, bool noAds) {
    if (noAds) {
        world.service<platform::AdService>().setLoadsFill(false);
        world.log().info("house ads off: every placement finds no ad");
        return;
    }
    if (cards) HouseAdCards::create(world);
}

// Called by onUpdate on the first frame it finds an ad showing without a card. The kind of ad
// picks both the wait and the heading, and the start is taken from the real-time clock that
// onUpdate measures against.
void HouseAdCards::Open() {
    const platform::AdService& service = world().service<platform::AdService>();
    const bool video = service.showingKind() == platform::AdService::Kind::RewardedVideo;
    closeAfter = video ? videoCloseSeconds : interstitialCloseSeconds;
    openedAt = world().time().realTimeExact();
    if (auto* t = cardKind.get()) t->text = video ? "WATCH TO THE END FOR YOUR REWARD" : "ADVERTISEMENT";
    if (auto* t = cardTitle.get()) t->text = kHouseLines[static_cast<size_t>(shownCount++) % kHouseLines.size()];
    if (GameObject* c = card.get()) c->setActive(true);
    // Set even when the card object is gone, so onUpdate does not open the same ad again on the
    // next frame and use up another line.
    cardUp = true;
}

// The countdown is not checked here; it is kept by the button's `interactable` flag, so any other
// caller has to do its own waiting. `cardUp` is cleared before the service is told, so a second
// call made while the ad is closing returns at once.
void HouseAdCards::Close() {
    if (!cardUp) return;
    cardUp = false;
    if (GameObject* c = card.get()) c->setActive(false);
    world().service<platform::AdService>().closeShowingAd();
}

void HouseAdCards::onUpdate() {
    platform::AdService& service = world().service<platform::AdService>();
    if (service.isShowing() && !cardUp) Open();
    // The ad ended by some way other than Close(), so the card is only hidden and the service is
    // not told to close anything.
    if (!service.isShowing() && cardUp) {
        cardUp = false;
        if (GameObject* c = card.get()) c->setActive(false);
    }
    if (cardUp) {
        // Open() above falls through to this block in the same update, so a button left pressable
        // by the previous ad is locked again at once. For an interstitial 0.4 s after opening,
        // `left` is 3.0 - 0.4 = 2.6 and the label reads "Close in 3"; at 3.0 s `left` is 0, the
        // label empties and the button unlocks.
        const double left = closeAfter - (world().time().realTimeExact() - openedAt);
        const bool canClose = left <= 0.0;
        if (auto* b = closeButton.get()) b->interactable = canClose;
        if (auto* t = countdown.get())
            t->text = canClose ? "" : "Close in " + std::to_string(static_cast<int>(std::ceil(left)));
    }
    // Acts only when the visibility changes, so a banner keeps one line for as long as it stays up
    // and the shared counter moves once per appearance.
    if (service.bannerVisible() != bannerUp) {
        bannerUp = service.bannerVisible();
        if (bannerUp)
            if (auto* t = bannerText.get()) t->text = kHouseLines[static_cast<size_t>(shownCount++) % kHouseLines.size()];
        if (GameObject* b = banner.get()) b->setActive(bannerUp);
    }
}

}  // namespace ads
