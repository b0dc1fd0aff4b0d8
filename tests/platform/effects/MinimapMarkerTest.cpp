// Minimap markers: which ones the overlay draws.
#include <gtest/gtest.h>

#include "platform/effects/MinimapMarker.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

TEST(MinimapMarker, TheOverlayDrawsVisibleMarkersOnActiveObjects) {
    platform::testing::TestWorld t;
    GameObject& bomb = t.object("BombPlace");
    GameObject& soldier = t.object("Soldier");
    GameObject& hidden = t.object("Hidden");
    MinimapMarker& bombMarker = t.object("BombMarker", &bomb).addComponent<MinimapMarker>();
    bombMarker.kind = MarkerKind::Objective;
    MinimapMarker& soldierMarker = soldier.addComponent<MinimapMarker>();
    soldierMarker.kind = MarkerKind::Enemy;
    hidden.addComponent<MinimapMarker>().hide();
    EXPECT_EQ(MinimapMarker::shownMarkers(t.world), (std::vector<MinimapMarker*>{&bombMarker, &soldierMarker}));

    // A dead soldier's marker is marked inactive, disabled and removed; a defused bomb's place goes.
    soldierMarker.setIconActive(false);
    soldierMarker.setEnabled(false);
    soldierMarker.remove();
    bomb.setActive(false);
    EXPECT_TRUE(MinimapMarker::shownMarkers(t.world).empty());
    t.frame();
    EXPECT_EQ(soldier.getComponent<MinimapMarker>(), nullptr);
}
