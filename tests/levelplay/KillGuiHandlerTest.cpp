// The kill feed: which slide a kill takes, and what it shows.
#include <gtest/gtest.h>

#include "levelplay/KillGuiHandler.h"
#include "platform/testing/TestWorld.h"

namespace levelplay {
namespace {

using platform::GameObject;

// Builds a feed with three hidden slides. The holder, both names and the gun picture sit in
// parallel vectors, so one index must mean the same slide in all of them.
class KillFeed : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    KillGuiHandler* feed = nullptr;
    std::vector<GameObject*> slides;

    void SetUp() override {
        GameObject& hud = t.object("KillFeed");
        feed = &hud.addComponent<KillGuiHandler>();
        auto& sprites = t.world.service<platform::Sprites>();
        // Two pictures, so only weapon indexes 0 and 1 have one.
        feed->gunsVector = {sprites.add("rifle"), sprites.add("pistol")};
        for (int i = 0; i < 3; ++i) {
            GameObject& s = t.object("Slide" + std::to_string(i), &hud);
            s.setActive(false);
            feed->killHolder.emplace_back(&s);
            feed->killBy.emplace_back(&t.object("By", &s).addComponent<platform::Text>());
            feed->killPerson.emplace_back(&t.object("Person", &s).addComponent<platform::Text>());
            feed->gunsVectorImage.emplace_back(&t.object("Gun", &s).addComponent<platform::Image>());
            slides.push_back(&s);
        }
    }
};

TEST_F(KillFeed, AKillTakesTheFirstHiddenSlideOrSlideZeroWhenAllShow) {
    // Slide 1 is left as the only hidden one, between two that show.
    slides[0]->setActive(true);
    slides[2]->setActive(true);
    feed->ShowKIllSlide("Ann", "Bob", 0);
    EXPECT_TRUE(slides[1]->activeSelf());
    EXPECT_EQ(feed->killBy[1]->text, "Ann");
    EXPECT_EQ(feed->killPerson[1]->text, "Bob");
    EXPECT_FALSE(feed->gunsVectorImage[1]->sprite.empty());

    // All three slides show now, so slide 0 is overwritten and slide 1 keeps Bob. Weapon 3 lies
    // past the two pictures, yet the names must still be set.
    feed->ShowKIllSlide("Cid", "Dot", 3);
    EXPECT_EQ(feed->killBy[0]->text, "Cid");
    EXPECT_EQ(feed->killPerson[1]->text, "Bob");
}

TEST_F(KillFeed, AFeedWithFewerSlidesOrNoPicturesShowsWhatItHas) {
    // Only the holders shrink; the text and image vectors keep three entries. The second kill
    // finds the single slide already showing and reuses it.
    feed->killHolder.resize(1);
    feed->gunsVector.clear();
    feed->ShowKIllSlide("Ann", "Bob", 0);
    feed->ShowKIllSlide("Cid", "Dot", 0);
    EXPECT_TRUE(slides[0]->activeSelf());
    EXPECT_EQ(feed->killBy[0]->text, "Cid");
    EXPECT_TRUE(feed->gunsVectorImage[0]->sprite.empty());
}

}  // namespace
}  // namespace levelplay
