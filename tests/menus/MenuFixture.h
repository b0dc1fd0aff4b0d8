// The real menu scenes in a world of their own: load one, tap its widgets as a finger would, read
// the screens of its main menu.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menus/MMHandler.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetInput.h"
#include "progress/MMStatsHolder.h"
#include "scenes/SceneCatalog.h"

namespace menutesting {

struct MenuScenes : ::testing::Test {
    platform::testing::TestWorld t;

    void SetUp() override { scenes::registerAll(t.world); }

    void load(const char* scene) {
        t.world.loadScene(scene);
        t.frame();
    }
    platform::PreferenceStore& prefs() { return t.world.service<platform::PreferenceStore>(); }
    menus::MMHandler& menu() { return *menus::MMHandler::instance.get(); }
    progress::MMStatsHolder& holder() { return *progress::MMStatsHolder::Instance.get(); }

    // The visible, interactable widget of that name, tapped; false when there is none.
    bool tap(const std::string& name) {
        platform::GameObject* target = nullptr;
        auto& input = t.world.service<platform::WidgetInput>();
        input.visitInDrawOrder([&](platform::GameObject& o, const platform::Rect&) {
            if (o.name() != name && o.path() != name) return;
            if (auto* s = o.getComponent<platform::Selectable>(); s && s->isInteractable()) target = &o;
        });
        return target && input.tap(*target);
    }
    std::set<int> openScreens() {
        std::set<int> open;
        for (int i = 0; i < static_cast<int>(menu().screens.size()); ++i)
            if (menu().screenOpen(i)) open.insert(i);
        return open;
    }
    void onlyOpen(std::set<int> screens) {
        for (int i = 0; i < static_cast<int>(menu().screens.size()); ++i) menu().setScreen(i, screens.count(i) > 0);
    }
};

}  // namespace menutesting
