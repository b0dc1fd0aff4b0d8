// The search index, the hook order and the cached world poses against a plain walk of the scene,
// over randomised sequences of creations, activations, re-parentings, renames, new components and destructions
// (some of them inside a build, where destruction waits and the doomed must not be found).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/World.h"

namespace platform {
namespace {

// Checks the world's quick answers against slow ones worked out from scratch. RandomScene owns a
// seeded World and changes it by random steps; the type, name, tag and main camera searches are
// then compared with a walk of the objects, the frame hooks with the order of such a walk, and the
// world poses with a calculation up the parent chain. Lists are compared in order, so the right
// members in the wrong order fail too. Each test stops at the first step that fails.
struct Shootable {
    virtual ~Shootable() = default;
};
// Every Base (and Derived) says when its frame hook ran, so the hook order can be read back.
std::vector<const Component*>* gUpdated = nullptr;
struct Base : Component {
private:
    void onUpdate() override {
        // Records only while a test has set the pointer; otherwise the hook does nothing.
        if (gUpdated) gUpdated->push_back(this);
    }
};
struct Derived : Base {};
struct Other : Component {};
// Shootable is a second base that is no Component, so a search for it must cross from one base to
// the other, as the dynamic_cast in walkAll does.
struct Target : Component, Shootable {};

const char* const kNames[] = {"a", "b", "c"};
const char* const kTags[] = {"Untagged", "Enemy", kMainCameraTag};

// What a walk of the scene in hierarchy order finds.
template <class T>
std::vector<T*> walkAll(World& w, bool includeInactive) {
    std::vector<T*> out;
    w.forEachObject([&](GameObject& o) {
        // A doomed object is skipped even when inactive ones are wanted. Only the object's own
        // flag is asked, not the component's.
        if (o.isDestroyPending() || (!includeInactive && !o.activeInHierarchy())) return;
        for (auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
}

std::vector<GameObject*> walkObjects(World& w, bool (*match)(const GameObject&, const char*), const char* key) {
    std::vector<GameObject*> out;
    w.forEachObject([&](GameObject& o) {
        if (!o.isDestroyPending() && o.activeInHierarchy() && match(o, key)) out.push_back(&o);
    });
    return out;
}
bool hasName(const GameObject& o, const char* n) { return o.name() == n; }
bool hasTag(const GameObject& o, const char* t) { return o.tag() == t; }

template <class T>
void expectTypeSearches(World& w) {
    for (bool inactive : {false, true}) {
        std::vector<T*> walked = walkAll<T>(w, inactive);
        EXPECT_EQ(w.findObjectsOfType<T>(inactive), walked);
        EXPECT_EQ(w.findObjectOfType<T>(inactive), walked.empty() ? nullptr : walked.front());
    }
}

void expectSearchesMatchWalk(World& w) {
    expectTypeSearches<Base>(w);
    expectTypeSearches<Derived>(w);
    expectTypeSearches<Other>(w);
    expectTypeSearches<Shootable>(w);
    for (const char* n : kNames) {
        std::vector<GameObject*> walked = walkObjects(w, hasName, n);
        EXPECT_EQ(w.find(n), walked.empty() ? nullptr : walked.front()) << n;
    }
    for (const char* t : kTags) {
        std::vector<GameObject*> walked = walkObjects(w, hasTag, t);
        EXPECT_EQ(w.findGameObjectsWithTag(t), walked) << t;
        EXPECT_EQ(w.findWithTag(t), walked.empty() ? nullptr : walked.front()) << t;
    }
    Camera* walkedCamera = nullptr;
    // One camera is asked for per object: if that one is disabled the object gives none, even with
    // a second camera on it. The first match in hierarchy order is kept.
    for (GameObject* o : walkObjects(w, hasTag, kMainCameraTag))
        if (Camera* c = o->getComponent<Camera>(); c && c->enabled() && !walkedCamera) walkedCamera = c;
    EXPECT_EQ(w.mainCamera(), walkedCamera);
}

// The world pose computed from the local values up the parent chain, without any cache.
Vec3 chainPosition(const Transform& t) {
    Vec3 p = t.localPosition();
    // Scale first, then rotation, then translation, one parent at a time. With a parent at x = 5,
    // scaled by 2 and not turned, a local x of 1 becomes 1 * 2 + 5 = 7.
    for (const Transform* a = t.parent(); a; a = a->parent()) p = a->localRotation() * (p * a->localScale()) + a->localPosition();
    return p;
}
Quat chainRotation(const Transform& t) {
    Quat r = t.localRotation();
    for (const Transform* a = t.parent(); a; a = a->parent()) r = a->localRotation() * r;
    return r;
}

class RandomScene : public ::testing::TestWithParam<uint64_t> {
protected:
    World world{GetParam()};
    // A reference into world, which therefore has to be declared first. Drawing from the seeded
    // generator lets a failing sequence be repeated with the same seed.
    Random& rnd = world.random();
    std::vector<Ref<GameObject>> objects;

    void SetUp() override { world.log().setEcho(false); }

    GameObject* pick() {
        // Refs whose object is gone are dropped first, so the index below is drawn among those
        // left. The upper bound of an integer range is exclusive, as the indexing needs.
        std::erase_if(objects, [](const Ref<GameObject>& r) { return !r.get(); });
        if (objects.empty()) return nullptr;
        return objects[static_cast<size_t>(rnd.range(0, static_cast<int>(objects.size())))].get();
    }

    void addSomeComponent(GameObject& o) {
        switch (rnd.range(0, 5)) {
            case 0: o.addComponent<Base>(); break;
            case 1: o.addComponent<Derived>(); break;
            case 2: o.addComponent<Other>(); break;
            case 3: o.addComponent<Target>(); break;
            default: o.addComponent<Camera>().setEnabled(rnd.range(0, 3) > 0); break;
        }
    }

    // One random change to the scene.
    void change(bool insideBuild) {
        GameObject* o = pick();
        // With nothing left to pick, the draw is skipped and an object is created, so the later
        // cases can use o unchecked. Otherwise two draws in ten create one.
        switch (o ? rnd.range(0, 10) : 0) {
            case 0:
            case 1: {
                Transform* parent = o && rnd.range(0, 3) > 0 ? &o->transform() : nullptr;
                GameObject& made = world.createObject(kNames[rnd.range(0, 3)], parent);
                made.setTag(kTags[rnd.range(0, 3)]);
                for (int k = rnd.range(0, 3); k > 0; --k) addSomeComponent(made);
                made.transform().setLocalPosition({rnd.range(-5.0f, 5.0f), rnd.range(-5.0f, 5.0f), 0});
                made.transform().setLocalEulerAngles({0, rnd.range(0.0f, 360.0f), 0});
                made.transform().setLocalScale(Vec3(rnd.range(0.5f, 2.0f)));
                objects.emplace_back(&made);
                break;
            }
            case 2: o->setActive(!o->activeSelf()); break;
            case 3: {
                // This second pick may be o itself or one of its descendants, so setParent also
                // meets requests that would close a loop. One time in four the new parent is null.
                GameObject* to = pick();
                o->transform().setParent(to && rnd.range(0, 4) > 0 ? &to->transform() : nullptr, rnd.range(0, 2) == 0);
                break;
            }
            case 4: world.destroy(*o); break;
            case 5:
                // Left out inside a build: walkAll does not ask whether a component is doomed, so
                // one whose destruction waits would still be in the expected list.
                if (!insideBuild && !o->components().empty())
                    world.destroy(*o->components()[static_cast<size_t>(rnd.range(0, static_cast<int>(o->components().size())))]);
                break;
            case 6: o->setName(kNames[rnd.range(0, 3)]); break;
            case 7: o->setTag(kTags[rnd.range(0, 3)]); break;
            case 8:
                // Now and then a behaviour is switched off or on instead (one switched on for the
                // first time has its start then, and only then joins the frame's hooks).
                if (!o->components().empty() && rnd.range(0, 3) == 0) {
                    Component& c = *o->components()[static_cast<size_t>(rnd.range(0, static_cast<int>(o->components().size())))];
                    c.setEnabled(!c.enabled());
                } else {
                    addSomeComponent(*o);
                }
                break;
            default: o->transform().setLocalPosition(o->transform().localPosition() + Vec3(1, 0, 0)); break;
        }
    }
};

TEST_P(RandomScene, SearchesAnswerAsAWalkOfTheScene) {
    for (int step = 0; step < 400; ++step) {
        if (rnd.range(0, 8) == 0) {
            // Inside a build destruction waits: what is doomed must already be out of the answers.
            World::BuildScope scope(world);
            for (int k = rnd.range(1, 6); k > 0; --k) change(true);
            expectSearchesMatchWalk(world);
        } else {
            change(false);
        }
        // By now the build scope, if there was one, has closed, so this compares the scene after
        // the waiting destructions too.
        expectSearchesMatchWalk(world);
        if (::testing::Test::HasFailure()) FAIL() << "after step " << step;
    }
}

TEST_P(RandomScene, FrameHooksRunInHierarchyOrderAfterEveryChange) {
    std::vector<const Component*> updated;
    gUpdated = &updated;
    for (int step = 0; step < 300; ++step) {
        if (rnd.range(0, 6) == 0) {
            World::BuildScope scope(world);
            for (int k = rnd.range(1, 6); k > 0; --k) change(true);
        } else {
            for (int k = rnd.range(1, 4); k > 0; --k) change(false);
        }
        std::vector<const Component*> walked;
        world.forEachObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components())
                if (dynamic_cast<Base*>(c.get()) && c->enabled()) walked.push_back(c.get());
        });
        // Empties the record so that the comparison sees the hooks of one step only; walked is
        // taken before that step.
        updated.clear();
        world.step(1.0 / 60.0);
        EXPECT_EQ(updated, walked);
        if (::testing::Test::HasFailure()) {
            // FAIL returns from the test, so the pointer to the local vector has to be cleared
            // before it as well as at the normal end.
            gUpdated = nullptr;
            FAIL() << "after step " << step;
        }
    }
    gUpdated = nullptr;
}

TEST_P(RandomScene, WorldPosesFollowEveryChangeUpTheChain) {
    for (int step = 0; step < 400; ++step) {
        change(false);
        world.forEachObject([&](GameObject& o) {
            const Transform& t = o.transform();
            Vec3 p = chainPosition(t);
            // The allowed error grows with the distance from the origin: 0.001 at the origin, 0.01
            // at a length of 9.
            EXPECT_NEAR(glm::distance(t.position(), p), 0.0f, 1e-3f * (1.0f + glm::length(p))) << o.path();
            // A quaternion and its negative are the same rotation, so the dot product may be 1 or
            // -1.
            EXPECT_NEAR(std::abs(glm::dot(t.rotation(), chainRotation(t))), 1.0f, 1e-4f) << o.path();
        });
        if (::testing::Test::HasFailure()) FAIL() << "after step " << step;
    }
}

TEST_P(RandomScene, WorldPosesReadNowAndThenMatchTheChain) {
    // Only some poses are read between changes, so parts of the scene stay out of date for a while
    // (as the parts nobody looks at do) while their parents and children move on.
    for (int step = 0; step < 400; ++step) {
        change(false);
        for (int k = rnd.range(0, 4); k > 0; --k) {
            GameObject* o = pick();
            if (!o) break;
            const Transform& t = o->transform();
            Vec3 p = chainPosition(t);
            EXPECT_NEAR(glm::distance(t.position(), p), 0.0f, 1e-3f * (1.0f + glm::length(p))) << o->path();
            EXPECT_NEAR(std::abs(glm::dot(t.rotation(), chainRotation(t))), 1.0f, 1e-4f) << o->path();
        }
        // True at steps 24, 49 and so on up to 399: 16 times the whole scene has its positions
        // read, stale parts included.
        if (step % 25 == 24)
            world.forEachObject([&](GameObject& o) {
                Vec3 p = chainPosition(o.transform());
                EXPECT_NEAR(glm::distance(o.transform().position(), p), 0.0f, 1e-3f * (1.0f + glm::length(p)))
                    << o.path();
            });
        if (::testing::Test::HasFailure()) FAIL() << "after step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomScene, ::testing::Values(1u, 2u, 3u, 7u, 11u, 42u, 1234u, 99991u));

}  // namespace
}  // namespace platform
