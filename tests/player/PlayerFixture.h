// A floor, the player's templates and one player built from them, with helpers to push the stick,
// press buttons, build boxes and count the sounds the player made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/Camera.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/testing/TestWorld.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"
#include "scenes/PlayerTemplates.h"

namespace player::testing {

using platform::GameObject;
using platform::InputGroup;
using platform::Quat;
using platform::Ref;
using platform::Vec3;

class PlayerFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    platform::testing::TestWorld t{1, kDt};
    platform::Physics& physics = t.world.service<platform::Physics>();
    platform::Audio& audio = t.world.service<platform::Audio>();

    Ref<GameObject> player;
    playercontroller* pc = nullptr;
    platform::CharacterController* cc = nullptr;
    playerrotate* turn = nullptr;
    camerarotate* pitch = nullptr;
    weaponselector* carrier = nullptr;
    GameObject* camera = nullptr;

    void SetUp() override {
        scenes::registerPlayerTemplates(t.world);
        box("floor", {0, -0.5f, 0}, {200, 1, 200});
    }

    // The player from its template, standing at `at` (feet) and facing +z.
    void spawn(Vec3 at = Vec3(0.0f), Quat rotation = Quat(1, 0, 0, 0)) {
        player = t.world.instantiate(scenes::kPlayerTemplate, at, rotation);
        take();
    }
    void take() {
        pc = player->getComponent<playercontroller>();
        cc = player->getComponent<platform::CharacterController>();
        turn = player->getComponent<playerrotate>();
        carrier = player->getComponent<weaponselector>();
        camera = &player->transform().find("MainCamera")->gameObject();
        pitch = camera->getComponent<camerarotate>();
    }

    GameObject& box(const std::string& name, Vec3 pos, Vec3 size) {
        GameObject& o = t.object(name);
        o.transform().setPosition(pos);
        o.addComponent<platform::BoxCollider>().setSize(size);
        return o;
    }

    Vec3 feet() const { return player->transform().position(); }
    void stick(float h, float v) {
        t.axis("Horizontal", h);
        t.axis("Vertical", v);
    }
    void look(float x, float y) {
        t.input().addAxisDelta(InputGroup::Touch, "Mouse X", x);
        t.input().addAxisDelta(InputGroup::Touch, "Mouse Y", y);
    }
    void button(std::string_view name, bool down) { t.input().setButton(InputGroup::CrossPlatform, name, down); }
    // Presses a cross-platform button for one frame.
    void tap(std::string_view name) {
        button(name, true);
        t.frame();
        button(name, false);
    }
    // Stands still long enough to be on the ground and past the first jump's wait.
    void settle() { t.seconds(1.5); }

    // How often `clip` played on the object `source` ("" for the player's own object).
    int played(std::string_view clip, std::string_view source = "") {
        std::string path = player ? player->path() : std::string();
        if (!source.empty()) path += "/" + std::string(source);
        int n = 0;
        for (const auto& p : audio.plays())
            if (p.clip == clip && p.source == path) ++n;
        return n;
    }
};

}  // namespace player::testing
