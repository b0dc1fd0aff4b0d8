// The first map's level with the player walked about: into a pick-up's volume and back out to the
// start, and the weapon carrier with its firearms.
#pragma once

#include "../levelplay/LevelFixture.h"
#include "platform/physics/SphereCollider.h"
#include "player/Firearm.h"
#include "player/weaponselector.h"

namespace player::testing {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

class PickUpLevel : public levelplay::testing::LevelFixture {
public:
    void walkTo(Vec3 at) {
        GameObject& spot = t.object("Spot");
        spot.transform().setPosition(at);
        gm().ResetPlayerFPSPosition(&spot.transform());
        t.frames(3);
        t.world.destroy(spot);
    }
    void walkInto(GameObject& o) { walkTo(o.transform().position()); }
    void walkBack() { walkTo(L.playerStarts->transform().child(0)->position()); }

    weaponselector& carrier() { return *L.player->getComponent<weaponselector>(); }
    Firearm& inHand() { return *carrier().FirearmOf(carrier().currentweapon); }
    playercontroller& pc() { return *L.player->getComponent<playercontroller>(); }

    // A trigger volume of a pick-up placed on the level, away from the player.
    template <class T>
    T& placed(Vec3 at, float radius = 0.8f) {
        GameObject& o = t.object("Token");
        o.transform().setPosition(at);
        auto& volume = o.addComponent<platform::SphereCollider>();
        volume.setRadius(radius);
        volume.setTrigger(true);
        return o.addComponent<T>();
    }
    GameObject& mapProp(const char* name) {
        GameObject* o = t.world.find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

}  // namespace player::testing
