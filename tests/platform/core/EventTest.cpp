// Listener lists: order, removal and addition during dispatch, owners that die, events that die.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/core/Event.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

TEST(Event, ListenersRunInOrderAndRemovalDuringDispatchIsSafe) {
    Event<int> e;
    std::string seen;
    ListenerId second = 0, third = 0;
    e.addListener([&](int v) {
        seen += "a" + std::to_string(v);
        e.removeListener(second);                       // not run yet: skipped
        e.addListener([&](int) { seen += "late"; });    // waits for the next dispatch
    });
    second = e.addListener([&](int) { seen += "b"; });
    third = e.addListener([&](int) {
        seen += "c";
        e.removeListener(third);  // removing itself while it runs
    });
    e.invoke(1);
    EXPECT_EQ(seen, "a1c");
    seen.clear();
    e.invoke(2);
    EXPECT_EQ(seen, "a2late");
    EXPECT_FALSE(e.removeListener(second));
    EXPECT_FALSE(e.removeListener(0));
}

TEST(Event, HandlesNeverRemoveAnotherEventsListener) {
    Event<> a;
    Event<int> b;
    ListenerId fromA = a.addListener([] {});
    int calls = 0;
    b.addListener([&](int) { ++calls; });
    EXPECT_FALSE(b.removeListener(fromA));
    b.invoke(0);
    EXPECT_EQ(calls, 1);
}

TEST(Event, ListenerBoundToAnOwnerIsDroppedWhenTheOwnerIsDestroyed) {
    TestWorld t;
    GameObject& owner = t.object("owner");
    Event<> e;
    int calls = 0;
    e.addListener(owner, [&] { ++calls; });
    e.addListener([&] { calls += 10; });
    e.invoke();
    EXPECT_EQ(calls, 11);
    t.world.destroy(owner);
    t.frame();
    EXPECT_EQ(e.listenerCount(), 1u);
    e.invoke();
    EXPECT_EQ(calls, 21);
}

TEST(Event, ListenerMayDestroyTheObjectThatOwnsTheEvent) {
    // Outside a frame the destruction happens at once, inside the dispatch.
    TestWorld t;
    GameObject& go = t.object("button");
    Button& b = go.addComponent<Button>();
    int after = 0;
    b.onClick.addListener([&] { t.world.destroy(go); });
    b.onClick.addListener([&] { ++after; });
    Ref<GameObject> ref(go);
    EXPECT_TRUE(b.click());
    EXPECT_FALSE(ref);
    EXPECT_EQ(after, 0);  // the event died with its button
}
