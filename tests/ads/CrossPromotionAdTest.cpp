// Cross promotion: a page inside the list opens, an index past either end opens nothing.
#include <gtest/gtest.h>

#include "ads/CrossPromotionAd.h"
#include "platform/services/Application.h"
#include "platform/testing/TestWorld.h"

namespace {

// Calls ShowGamePage on a two-link list with indexes inside and outside it, then reads what the
// application service was asked to open.
TEST(CrossPromotion, OpensOnlyThePagesInsideItsList) {
    struct Case {
        int index;
        const char* opened;  // null: nothing
    };
    // With two links, 0 and 1 are valid; -1 and 2 sit just outside the ends, and 100 lies far
    // past.
    for (const Case& c : {Case{-1, nullptr}, Case{0, "https://one.example/"}, Case{1, "https://two.example/"},
                          Case{2, nullptr}, Case{100, nullptr}}) {
        SCOPED_TRACE(c.index);
        // A new world for each case keeps earlier pages out of openedAddresses(), so a size of 1
        // means this index opened it.
        platform::testing::TestWorld t;
        auto& promo = t.object("Promo").addComponent<ads::CrossPromotionAd>();
        promo.gameLinks = {"https://one.example/", "https://two.example/"};
        t.frame();
        promo.ShowGamePage(c.index);
        const auto& opened = t.world.service<platform::Application>().openedAddresses();
        if (c.opened) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], c.opened);
        } else {
            EXPECT_TRUE(opened.empty());
        }
    }
}

}  // namespace
