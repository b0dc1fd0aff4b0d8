// Deferred destruction, weak references, searches, templates and scene switches.
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

struct Marker : Behaviour {
    int destroyed = 0;
    // Optional count kept outside the component. The component is gone once its hook has run, so a
    // test reads the result here. The integer must outlive every Marker that points at it.
    int* counter = nullptr;
    void onDestroy() override {
        ++destroyed;
        if (counter) ++*counter;
    }
};

// Globals, because the component that sets them no longer exists when the test looks. Both start
// at the opposite of the expected value, so the test fails if onUpdate never runs.
bool gRanAfterDestroy = false;
bool gFoundAfterDestroy = true;

class SelfDestroyer : public Behaviour {
    void onUpdate() override {
        world().destroy(gameObject());
        gRanAfterDestroy = true;  // code goes on after asking for its own destruction
        gFoundAfterDestroy = world().find("self") != nullptr;
    }
};

TEST(Destruction, HappensAtTheEndOfTheFrameAndHidesTheObjectAtOnce) {
    TestWorld t;
    GameObject& o = t.object("self");
    auto& d = o.addComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(d);
    Ref<GameObject> objRef(o);
    // One frame is enough: the object is started, updated and, at the end of the same frame,
    // destroyed. The component handle and the object handle are both empty afterwards.
    t.frame();  // start, then update asks for destruction
    EXPECT_TRUE(gRanAfterDestroy);
    EXPECT_FALSE(gFoundAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(t.world.find("self"), nullptr);
}

TEST(Destruction, PendingObjectIsNotFoundButStillAliveUntilFrameEnd) {
    TestWorld t;
    struct Probe : Behaviour {
        Ref<GameObject> victim;
        // Both flags start at the value the test rejects, so a probe that never ran can't pass.
        bool aliveAfterAsk = false, foundAfterAsk = true;
        void onUpdate() override {
            // Keeps an empty handle from being dereferenced. The reset below makes later updates
            // end here, so destruction is asked for once.
            if (!victim) return;
            world().destroy(*victim);
            // Read in the same update as the request: the handle still holds, while searches by
            // name and by component type already skip the object.
            aliveAfterAsk = static_cast<bool>(victim);
            foundAfterAsk = world().find("victim") != nullptr || world().findObjectOfType<Marker>() != nullptr;
            victim.reset();
        }
    };
    GameObject& victim = t.object("victim");
    victim.addComponent<Marker>();
    auto& probe = t.object("probe").addComponent<Probe>();
    probe.victim = Ref<GameObject>(victim);
    t.frame();
    EXPECT_TRUE(probe.aliveAfterAsk);
    EXPECT_FALSE(probe.foundAfterAsk);
    EXPECT_EQ(t.world.findObjectOfType<Marker>(), nullptr);
}

TEST(Destruction, DestroysTheSubtreeAndEmptiesEveryHandle) {
    TestWorld t;
    int destroyedHooks = 0;
    GameObject& root = t.object("root");
    GameObject& child = t.object("child", &root);
    GameObject& grandchild = t.object("grandchild", &child);
    // The three markers share one counter, so it reaches 3 only if the hook runs once for each
    // object in the tree.
    for (GameObject* g : {&root, &child, &grandchild}) g->addComponent<Marker>().counter = &destroyedHooks;
    Ref<GameObject> refs[] = {Ref<GameObject>(root), Ref<GameObject>(child), Ref<GameObject>(grandchild)};
    Ref<Marker> compRef(grandchild.getComponent<Marker>());
    t.world.destroy(root);  // between frames it happens at once
    EXPECT_EQ(destroyedHooks, 3);
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_FALSE(compRef);
    // Root was the only top-level object, so destroying it must leave the world empty, with no
    // orphaned child.
    EXPECT_EQ(t.world.objectCount(), 0u);
}

TEST(Destruction, DelayedDestructionWaitsScaledSeconds) {
    TestWorld t;
    Ref<GameObject> ref(t.object("later"));
    t.world.destroy(*ref, 1.0f);
    // 59 frames make about 0.983 s, just short of the deadline. The next frame reaches it.
    t.frames(59);
    EXPECT_TRUE(ref);
    t.frame();
    EXPECT_FALSE(ref) << "sixty frames of 1/60 s reach the 1 s deadline";
}

TEST(Destruction, DestroyingAComponentLeavesTheObject) {
    TestWorld t;
    GameObject& o = t.object("o");
    auto& m = o.addComponent<Marker>();
    Ref<Marker> r(m);
    // Passing a component destroys that component alone. The object stays and can still be found
    // by name.
    t.world.destroy(m);
    EXPECT_FALSE(r);
    EXPECT_EQ(o.getComponent<Marker>(), nullptr);
    EXPECT_EQ(t.world.find("o"), &o);
}

TEST(InstanceSlot, IsTakenWhenEmptyOrItsHolderWasDestroyed) {
    TestWorld t;
    InstanceSlot<Marker> slot;
    auto& first = t.object("first").addComponent<Marker>();
    auto& second = t.object("second").addComponent<Marker>();
    EXPECT_TRUE(slot.take(&first));
    // A living holder isn't replaced: the call returns false and the slot keeps the first marker.
    EXPECT_FALSE(slot.take(&second));
    t.world.destroy(first.gameObject());
    // Nobody cleared the slot. It counts as empty because its holder was destroyed along with its
    // object, and the second marker can then take it.
    EXPECT_TRUE(slot.empty());
    EXPECT_TRUE(slot.take(&second));
    EXPECT_EQ(slot.get(), &second);
}

TEST(Searches, ComeInHierarchyOrderAndSkipInactiveUnlessAsked) {
    TestWorld t;
    GameObject& a = t.object("a");
    GameObject& b = t.object("b");
    GameObject& a1 = t.object("a1", &a);
    a1.setTag("Enemy");
    b.setTag("Enemy");
    auto& mb = b.addComponent<Marker>();
    auto& ma1 = a1.addComponent<Marker>();
    // The marker on b was added first, and b was created before a1. The search still gives a1
    // first, because it walks a, then a's child, then b.
    EXPECT_EQ(t.world.findObjectOfType<Marker>(), &ma1);
    EXPECT_EQ(t.world.findObjectsOfType<Marker>(), (std::vector<Marker*>{&ma1, &mb}));
    EXPECT_EQ(t.world.findGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&a1, &b}));
    EXPECT_EQ(t.world.find("a/a1"), &a1);
    // Only the parent is switched off, but a1 goes inactive with it. The default searches then
    // skip a1, and passing true brings it back.
    a.setActive(false);
    EXPECT_EQ(t.world.findObjectOfType<Marker>(), &mb);
    EXPECT_EQ(t.world.find("a1"), nullptr);
    EXPECT_EQ(t.world.findObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(a.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a.getComponentInChildren<Marker>(true), &ma1);
}

TEST(Searches, MainCameraIsTheFirstActiveCameraTaggedMainCamera) {
    TestWorld t;
    GameObject& other = t.object("other");
    // This camera comes first in the hierarchy but lacks the tag, so it is passed over. It isn't a
    // fallback either: with the tagged one inactive, the result is null.
    other.addComponent<Camera>();
    GameObject& main = t.object("main");
    main.setTag("MainCamera");
    auto& cam = main.addComponent<Camera>();
    EXPECT_EQ(t.world.mainCamera(), &cam);
    main.setActive(false);
    EXPECT_EQ(t.world.mainCamera(), nullptr);
}

TEST(Templates, CopiesAreBuiltFreshAndNamedClone) {
    TestWorld t;
    int built = 0;
    // The builder runs once per copy, which is why the count is 2 after two instantiations. It
    // returns the root of what it built, and the world then names that root "Crate(Clone)" and
    // places it.
    t.world.registerTemplate("Crate", [&](World& w) -> GameObject& {
        ++built;
        GameObject& c = w.createObject("Crate");
        w.createObject("Lid", &c.transform());
        c.addComponent<Marker>();
        return c;
    });
    GameObject& parent = t.object("parent");
    GameObject* copy = t.world.instantiate("Crate", Vec3(1, 2, 3), Quat(1, 0, 0, 0), &parent.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
    EXPECT_NE(copy->transform().find("Lid"), nullptr);
    t.world.instantiate("Crate");
    EXPECT_EQ(built, 2);
    // An unknown name gives null and a log line, so callers must check the result.
    EXPECT_EQ(t.world.instantiate("Nope"), nullptr);
    EXPECT_TRUE(t.log().contains("no template named 'Nope'"));
}

TEST(Scenes, ALoadAskedDuringAFrameReplacesTheSceneAfterThatFrame) {
    TestWorld t;
    t.world.registerScene("one", [](World& w) { w.createObject("fromOne"); });
    t.world.registerScene("two", [](World& w) { w.createObject("fromTwo"); });
    ASSERT_TRUE(t.world.loadScene("one"));
    struct Switcher : Behaviour {
        bool stillOneAfterAsk = false;
        void onUpdate() override {
            // The kept object is updated again in the second frame, when "two" is active. Without
            // this check it would ask for another load and overwrite the flag with false, since
            // "fromOne" is gone by then.
            if (world().activeSceneName() != "one") return;
            world().loadScene("two");
            stillOneAfterAsk = world().find("fromOne") != nullptr;
        }
    };
    GameObject& keeper = t.object("keeper");
    // Puts the object outside the scene's lifetime. Otherwise the load would destroy the Switcher,
    // and the reference to it below would dangle.
    t.world.dontDestroyOnLoad(keeper);
    auto& sw = keeper.addComponent<Switcher>();
    t.frames(2);
    EXPECT_TRUE(sw.stillOneAfterAsk);
    EXPECT_EQ(t.world.activeSceneName(), "two");
    EXPECT_EQ(t.world.find("fromOne"), nullptr);
    EXPECT_NE(t.world.find("fromTwo"), nullptr);
    EXPECT_NE(t.world.find("keeper"), nullptr) << "kept across loads";
    EXPECT_FALSE(t.world.loadScene("three"));
    EXPECT_TRUE(t.log().contains("no scene named 'three'"));
}

TEST(Scenes, AsyncLoadProgressesOverFramesWhileTheOldSceneRuns) {
    TestWorld t;
    t.world.registerScene("old", [](World& w) { w.createObject("oldThing"); });
    t.world.registerScene("new", [](World& w) { w.createObject("newThing"); });
    // Outside a frame the load takes effect at once, so the level clock reads exactly five frames
    // after the five run below.
    t.world.loadScene("old");
    t.time().setTimeScale(1.0f);
    t.frames(5);
    EXPECT_NEAR(t.time().timeSinceLevelLoad(), 5.0 / 60.0, 1e-6);
    auto op = t.world.loadSceneAsync("new");
    std::vector<float> progress;
    int frames = 0;
    // The limit of 100 frames keeps a load that never finishes from hanging the test run.
    while (!op->isDone && frames < 100) {
        // Checked before each step while the load is unfinished, so the old scene has to stay
        // whole up to the frame that completes it.
        EXPECT_NE(t.world.find("oldThing"), nullptr);
        t.frame();
        progress.push_back(op->progress);
        ++frames;
    }
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(t.world.find("newThing"), nullptr);
    EXPECT_EQ(t.world.find("oldThing"), nullptr);
    // The level clock starts again from zero when the new scene replaces the old, and no frame has
    // run since.
    EXPECT_FLOAT_EQ(t.time().timeSinceLevelLoad(), 0.0f);
}

}  // namespace
