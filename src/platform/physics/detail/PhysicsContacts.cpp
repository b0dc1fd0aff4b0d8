// The contact hooks: which solid colliders started touching and which colliders are inside which
// triggers after a step, and running onCollisionEnter, onTriggerEnter, onTriggerStay and
// onTriggerExit on the behaviours of both sides.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform {

namespace detail {

namespace {

// Turns the backend's contacts into hook calls in two stages. collectCollisions and
// collectTriggers compare this step's pairs with the remembered ones and append ContactEvents,
// which deliverEvents then checks again and hands to the behaviours. A pair is keyed by its two
// serials, smaller first, and both `touching` and `triggerPairs` must stay sorted by that key
// because they are searched by bisection. A hook can destroy or disable what later events refer
// to, so the delivery code looks its targets up afresh as it goes. dropPairsOf takes one collider
// out of both lists and can send its trigger exits at once.
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Body* bodyOf(const btCollisionObject* o) { return o ? static_cast<Body*>(o->getUserPointer()) : nullptr; }

constexpr float kTouchDistance = 0.01f;  // contact points this close count as touching

Vec3 velocityOf(const ColliderRecord& r) {
    if (r.mover) return static_cast<const CharacterController*>(r.collider)->velocity();
    if (!r.body || r.body->kind != Body::Kind::Rigid) return Vec3(0.0f);
    // After a step the solver has already changed a dynamic body's linear velocity, so the stored
    // velocityBefore is used for it. Rigid bodies that are not dynamic fall through to the
    // backend's current value.
    if (r.body->dynamic()) return r.body->velocityBefore;
    return toVec(btRigidBody::upcast(r.body->object)->getLinearVelocity());
}

Collision collisionSeenBy(const ColliderRecord& self, const ColliderRecord& other) {
    Collision c;
    c.collider = other.collider;
    c.rigidbody = other.rigidbody;
    c.gameObject = other.object;
    // With a rigidbody the transform is that of the body's object, which can be a different object
    // from the one holding the collider.
    c.transform = other.rigidbody ? &other.rigidbody->transform() : &other.object->transform();
    // Velocity of the other side as seen from self, so the two collisions of a pair carry opposite
    // values: with self at 2 and other at -3 along x, self gets -5 and other gets 5.
    c.relativeVelocity = velocityOf(other) - velocityOf(self);
    return c;
}

struct Touch {
    uint64_t a, b;
    ColliderRecord* first;   // serial a
    ColliderRecord* second;  // serial b
    Vec3 point;
    Vec3 normal;  // out of `second`, towards `first`
    float separation;
};

}  // namespace

// Gathers touching points from all manifolds, groups them by pair and emits one CollisionEnter for
// each pair that was not in `touching` before. Pairs that go on touching emit nothing.
void PhysicsImpl::collectCollisions(std::vector<ContactEvent>& events) {
    std::vector<Touch> touches;
    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        if (np == 0) continue;
        Body* b0 = bodyOf(m->getBody0());
        Body* b1 = bodyOf(m->getBody1());
        if (!b0 || !b1 || !bodiesCollide(*b0, *b1)) continue;
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // A manifold also keeps points that are still slightly apart, so having contacts does
            // not yet mean touching. A point at 0.005 counts, one at 0.02 does not.
            if (p.getDistance() > kTouchDistance) continue;
            ColliderRecord* r0 = partAt(*b0, p.m_index0);
            ColliderRecord* r1 = partAt(*b1, p.m_index1);
            // The body test above is not enough, because the parts of one body can sit on
            // different layers; each point is checked again for the two parts that met.
            if (!r0 || !r1 || !layersCollide(r0->object->layer(), r1->object->layer())) continue;
            Vec3 point = (toVec(p.getPositionWorldOnA()) + toVec(p.getPositionWorldOnB())) * 0.5f;
            Vec3 normalOnB = toVec(p.m_normalWorldOnB);  // out of body 1, towards body 0
            // Puts the smaller serial first so that a pair has one key whichever way round the
            // backend lists the bodies. Swapping the sides also flips the normal, which keeps it
            // pointing out of `second`.
            if (r0->serial < r1->serial)
                touches.push_back({r0->serial, r1->serial, r0, r1, point, normalOnB, p.getDistance()});
            else
                touches.push_back({r1->serial, r0->serial, r1, r0, point, -normalOnB, p.getDistance()});
        }
    }
    // Brings all points of a pair together, even from several manifolds. The stable sort keeps
    // their backend order, which decides the point that becomes contacts[0] below.
    std::stable_sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    std::vector<std::pair<uint64_t, uint64_t>> now;
    // Each round handles the run [i, j) of points with equal keys. Points keyed (3,7), (3,7),
    // (3,9) give two rounds, one with two contacts and one with a single contact.
    for (size_t i = 0; i < touches.size();) {
        size_t j = i;
        while (j < touches.size() && touches[j].a == touches[i].a && touches[j].b == touches[i].b) ++j;
        std::pair<uint64_t, uint64_t> key{touches[i].a, touches[i].b};
        now.push_back(key);
        // `touching` still holds the pairs of the previous collection here. It is sorted because
        // `now` is filled in key order and dropPairsOf removes entries without reordering.
        if (!std::binary_search(touching.begin(), touching.end(), key)) {
            ContactEvent e;
            e.hook = Physics::Hook::CollisionEnter;
            e.a = key.first;
            e.b = key.second;
            e.first = touches[i].first->collider;
            e.second = touches[i].second->collider;
            e.forFirst = collisionSeenBy(*touches[i].first, *touches[i].second);
            e.forSecond = collisionSeenBy(*touches[i].second, *touches[i].first);
            for (size_t k = i; k < j; ++k) {
                const Touch& t = touches[k];
                e.forFirst.contacts.push_back({t.point, t.normal, t.separation, t.first->collider, t.second->collider});
                // The second collider gets the same point with the normal reversed, so each side
                // sees a normal pointing towards itself.
                e.forSecond.contacts.push_back({t.point, -t.normal, t.separation, t.second->collider, t.first->collider});
            }
            // The run holds at least the point at i, so contacts[0] exists.
            e.forFirst.point = e.forFirst.contacts[0].point;
            e.forFirst.normal = e.forFirst.contacts[0].normal;
            e.forSecond.point = e.forSecond.contacts[0].point;
            e.forSecond.normal = e.forSecond.contacts[0].normal;
            events.push_back(std::move(e));
        }
        i = j;
    }
    // Replacing the whole list forgets pairs that have separated, so they report an enter again
    // when they next touch.
    touching = std::move(now);
}

namespace {

// Everything a trigger overlaps, found with the backend's exact contact test.
struct TriggerProbe : btCollisionWorld::ContactResultCallback {
    TriggerProbe(PhysicsImpl& impl, ColliderRecord& trigger, std::vector<std::pair<uint64_t, uint64_t>>& found,
                 std::vector<std::pair<ColliderRecord*, ColliderRecord*>>& records)
        : impl(impl), trigger(trigger), found(found), records(records) {}

    // Cheap rejection by body, run before the exact test. The kinds let through here can still
    // hold a pair in which neither collider moves; addSingleResult settles that per part.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* o = bodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!o || o == trigger.body || o->parts.empty()) return false;
        // Two colliders that never move never report.
        return trigger.moves() || o->kind == Body::Kind::Rigid || o->kind == Body::Kind::Mover ||
               o->kind == Body::Kind::Trigger;
    }

    // Runs once per contact point, so the same pair can be added several times. Two triggers that
    // overlap also find each other from both sides. collectTriggers removes these duplicates.
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // The backend may pass the trigger as either object, so the other object and its part
        // index have to be taken from the same side.
        bool triggerFirst = w0->getCollisionObject() == trigger.body->object;
        const btCollisionObject* other = triggerFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const Body* ob = bodyOf(other);
        if (!ob) return 0;
        ColliderRecord* r = impl.partAt(*ob, triggerFirst ? index1 : index0);
        if (!r || (!trigger.moves() && !r->moves())) return 0;
        if (!impl.layersCollide(trigger.object->layer(), r->object->layer())) return 0;
        // The same smaller-serial-first rule as for collisions. `found` and `records` are appended
        // together and must stay parallel, as one index addresses both.
        if (trigger.serial < r->serial) {
            found.emplace_back(trigger.serial, r->serial);
            records.emplace_back(&trigger, r);
        } else {
            found.emplace_back(r->serial, trigger.serial);
            records.emplace_back(r, &trigger);
        }
        return 0;
    }

    PhysicsImpl& impl;
    ColliderRecord& trigger;
    std::vector<std::pair<uint64_t, uint64_t>>& found;
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>>& records;
};

}  // namespace

// Compares the overlaps of this step with triggerPairs: pairs in both are stays, new ones are
// enters, and old ones no longer found are exits.
void PhysicsImpl::collectTriggers(std::vector<ContactEvent>& events) {
    std::vector<std::pair<uint64_t, uint64_t>> found;
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>> records;
    refreshBodyLists();
    for (Body* bp : triggerBodies) {
        Body& b = *bp;
        if (!b.inWorld) continue;
        // The first part stands for the whole trigger body, so a body in this list must have at
        // least one part.
        TriggerProbe probe(*this, *b.parts[0], found, records);
        dynamics->contactTest(b.object, probe);
    }
    // Sorts indices instead of the pairs, so that found[k] and records[k] keep belonging together.
    std::vector<size_t> order(found.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return found[x] < found[y]; });

    std::vector<TriggerPair> next;
    std::vector<ContactEvent> enters, stays, exits;
    auto event = [](Physics::Hook hook, const TriggerPair& p) {
        ContactEvent e;
        e.hook = hook;
        e.a = p.a;
        e.b = p.b;
        e.first = p.first;
        e.second = p.second;
        return e;
    };
    for (size_t k = 0; k < order.size(); ++k) {
        auto key = found[order[k]];
        // Duplicates are neighbours after sorting, so comparing with the last accepted pair is
        // enough. Found pairs (2,5), (1,4), (2,5) are visited as (1,4), (2,5), (2,5), and the last
        // is skipped.
        if (!next.empty() && next.back().a == key.first && next.back().b == key.second) continue;
        auto it = std::lower_bound(triggerPairs.begin(), triggerPairs.end(), key, [](const TriggerPair& p, const auto& k2) {
            return std::make_pair(p.a, p.b) < k2;
        });
        if (it != triggerPairs.end() && it->a == key.first && it->b == key.second) {
            // Copying the old entry carries its `announced` flag into the new list; without it,
            // later stays and the exit would be dropped.
            next.push_back(*it);
            stays.push_back(event(Physics::Hook::TriggerStay, *it));
        } else {
            TriggerPair p;
            p.a = key.first;
            p.b = key.second;
            p.first = records[order[k]].first->collider;
            p.second = records[order[k]].second->collider;
            next.push_back(p);
            enters.push_back(event(Physics::Hook::TriggerEnter, p));
        }
    }
    for (const TriggerPair& p : triggerPairs) {
        bool still = std::binary_search(next.begin(), next.end(), p, [](const TriggerPair& x, const TriggerPair& y) {
            return std::make_pair(x.a, x.b) < std::make_pair(y.a, y.b);
        });
        // A pair whose enter never reached the hooks gets no exit either, so an exit always has an
        // enter before it.
        if (!still && p.announced) exits.push_back(event(Physics::Hook::TriggerExit, p));
    }
    // Must happen before delivery, because deliverEvents looks up enters and stays in
    // triggerPairs.
    triggerPairs = std::move(next);
    // Exits go first, then enters, then stays, each group in key order.
    for (auto* list : {&exits, &enters, &stays})
        for (ContactEvent& e : *list) events.push_back(std::move(e));
}

namespace {

// The returned pointer is good only until triggerPairs changes. Hooks can cause that through
// dropPairsOf, so callers finish with it before running any.
TriggerPair* findPair(std::vector<TriggerPair>& pairs, uint64_t a, uint64_t b) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(a, b), [](const TriggerPair& p, const auto& k) {
        return std::make_pair(p.a, p.b) < k;
    });
    return it != pairs.end() && it->a == a && it->b == b ? &*it : nullptr;
}

}  // namespace

void PhysicsImpl::deliverEvents(std::vector<ContactEvent>& events) {
    for (ContactEvent& e : events) {
        // Checked for each event, since a hook run by an earlier one may have started the
        // shutdown.
        if (shuttingDown) return;
        Collider* x = e.first.get();
        Collider* y = e.second.get();
        if (!x || !y) continue;
        switch (e.hook) {
            case Physics::Hook::CollisionEnter:
                if (!x->record_ || !y->record_) continue;
                break;
            case Physics::Hook::TriggerEnter: {
                TriggerPair* p = findPair(triggerPairs, e.a, e.b);
                // The pair may have been dropped by an earlier hook of this same batch, in which
                // case the enter is no longer due.
                if (!p || p->announced) continue;
                // Set before the hooks run, so that if one of them makes dropPairsOf remove this
                // pair, the matching exit is still sent.
                p->announced = true;
                break;
            }
            case Physics::Hook::TriggerStay: {
                TriggerPair* p = findPair(triggerPairs, e.a, e.b);
                if (!p || !p->announced) continue;
                break;
            }
            // No lookup here: the pair has already left triggerPairs, and collectTriggers checked
            // `announced` when it made the event.
            case Physics::Hook::TriggerExit: break;
        }
        Physics::deliverPair(e.hook, e.first, e.second, &e.forFirst, &e.forSecond);
    }
}

// Forgets all pairs with this collider. With `tell` set, the other side and this one get
// onTriggerExit for announced trigger pairs; collisions end silently.
void PhysicsImpl::dropPairsOf(uint64_t serial, bool tell) {
    touching.erase(std::remove_if(touching.begin(), touching.end(),
                                  [&](const auto& p) { return p.first == serial || p.second == serial; }),
                   touching.end());
    std::vector<TriggerPair> leaving;
    // The stable partition keeps the remaining pairs in key order, which later searches depend on.
    auto keep = std::stable_partition(triggerPairs.begin(), triggerPairs.end(),
                                      [&](const TriggerPair& p) { return p.a != serial && p.b != serial; });
    leaving.assign(keep, triggerPairs.end());
    // The pairs are erased before any exit hook runs, and the loop below walks a local copy, so a
    // hook that changes triggerPairs cannot disturb it.
    triggerPairs.erase(keep, triggerPairs.end());
    if (!tell || shuttingDown) return;
    for (const TriggerPair& p : leaving)
        if (p.announced) Physics::deliverPair(Physics::Hook::TriggerExit, p.first, p.second, nullptr, nullptr);
}

}  // namespace detail

// ---- running the hooks -------------------------------------------------------------------------

void Physics::deliver(const Ref<GameObject>& on, Hook hook, const Ref<Collider>& other, const Collision* collision) {
    GameObject* o = on.get();
    // Inactive objects and those about to be destroyed get no hooks at all, and that includes
    // exits.
    if (!o || !o->activeInHierarchy() || o->isDestroyPending()) return;
    // Hooks may add or remove components: walk a snapshot.
    std::vector<Ref<Component>> targets;
    targets.reserve(o->components().size());
    for (auto& c : o->components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        Collider* with = other.get();
        o = on.get();
        // Looked up again for every component, because the previous hook may have destroyed the
        // other collider or switched this object off. Either one ends the delivery for the
        // remaining components.
        if (!with || !o || !o->activeInHierarchy() || o->isDestroyPending()) return;
        if (!c || !c->awoken_ || c->destroyPending_) continue;
        switch (hook) {
            case Hook::TriggerEnter: c->onTriggerEnter(*with); break;
            case Hook::TriggerStay: c->onTriggerStay(*with); break;
            case Hook::TriggerExit: c->onTriggerExit(*with); break;
            // `collision` must not be null for this hook. dropPairsOf passes null, but only with
            // TriggerExit.
            case Hook::CollisionEnter: c->onCollisionEnter(*collision); break;
        }
    }
}

void Physics::deliverSide(Hook hook, const Ref<Collider>& self, const Ref<Collider>& other, const Collision* collision) {
    Collider* s = self.get();
    if (!s) return;
    // Both objects are held as Refs taken before any hook runs, because the first delivery may
    // destroy the collider they were reached from.
    Ref<GameObject> own(&s->gameObject());
    Rigidbody* rb = s->attachedRigidbody();
    // Stays empty when the rigidbody sits on the collider's own object; otherwise that object's
    // behaviours would be called twice.
    Ref<GameObject> carrier(rb && &rb->gameObject() != &s->gameObject() ? &rb->gameObject() : nullptr);
    deliver(own, hook, other, collision);
    if (carrier) deliver(carrier, hook, other, collision);
}

// The first side finishes completely before the second starts. If its hooks destroy a collider,
// the empty Ref stops the second side.
void Physics::deliverPair(Hook hook, const Ref<Collider>& first, const Ref<Collider>& second,
                          const Collision* forFirst, const Collision* forSecond) {
    deliverSide(hook, first, second, forFirst);
    deliverSide(hook, second, first, forSecond);
}

}  // namespace platform
