// Objects, activation, destruction, scenes, templates, searches and messages of the world.
// The frame loop itself is in FrameLoop.cpp, routines and scheduled calls in Scheduler.cpp.
#include "platform/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Camera.h"

namespace platform {

namespace {
// Null until the first world is built. The constructor and makeCurrent point it at a world, and
// the destructor points it back.
World* gCurrent = nullptr;
}

World* World::current() { return gCurrent; }
void World::makeCurrent() { gCurrent = this; }

// Both streams follow from the one seed, so the same seed repeats both. The XOR gives the second
// generator a different starting value, so the two do not run in step.
World::World(uint64_t seed) : random_(seed), looksRandom_(seed ^ 0x9e3779b97f4a7c15ull) {
    // Worlds nest like a stack: build A, then B, and destroying B makes A current again. If
    // another world has been made current meanwhile, the destructor leaves that choice alone.
    previous_ = gCurrent;
    gCurrent = this;
}

World::~World() {
    // Set before any hook runs. It makes canApplyAtOnce() false, so a destroy() called from a
    // shutdown or destroy hook is queued and does not start a second teardown inside this one.
    shuttingDown_ = true;
    forEachService([&](Service& s) { s.onShutdown(); });
    // Routines first: their frames may hold handles but never own objects.
    for (auto h : routines_) h.destroy();
    routines_.clear();
    calls_.clear();
    // Every object gets its disable and destroy hooks, roots in reverse order.
    while (!roots_.empty()) destroyNow(*roots_.back());
    // Services outlive the objects, because the destroy hooks that ran above may still have asked
    // for one.
    owned_.clear();
    services_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

// ---- objects ---------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    // The object remembers its slot in owned_, so release() can find and free it without
    // searching. Code that moves an entry of owned_ must update this index too.
    o.ownedIndex_ = owned_.size();
    owned_.push_back(std::move(owned));
    o.sceneGeneration_ = sceneGeneration_;
    index_.addObject(o);
    // Each object starts out as a root, even when a parent was given. onReparented takes it off
    // the root list once it has that parent.
    addRoot(o);
    // Inside a build the object stays unborn, which makes attachComponent hold back its hooks
    // until endBuild. Outside one it is born at once, and each component added later is activated
    // as it is attached.
    if (buildDepth_ > 0) {
        unborn_.push_back(&o);
    } else {
        o.born_ = true;
    }
    // A new object holds no components yet, so the hook order is unchanged, wherever it goes.
    if (parent) o.transform().setParent(parent, false);
    return o;
}

void World::attachComponent(GameObject& o, std::unique_ptr<Component> c) {
    Component& comp = *c;
    comp.gameObject_ = &o;
    // typeid of a reference gives the concrete class, not Component. castTo reads this number as a
    // table index, so it has to be set before a search can reach the component.
    comp.concreteType_ = detail::concreteTypeId(typeid(comp));
    index_.addComponent(comp);
    o.components_.push_back(std::move(c));
    addToHookOrder(comp);
    // The component is already owned, indexed and in the hook order here, so its onAwake can find
    // it through its object or a search. `comp` stays valid when components_ grows, since the
    // vector moves the pointer and not the component.
    if (o.born_ && o.activeInHierarchy_) activateComponent(comp);
}

void World::endBuild() {
    // Scopes nest: with two open, closing the inner one takes the depth from 2 to 1 and returns,
    // and closing the outer one reaches 0 and runs the hooks for both.
    if (--buildDepth_ > 0) return;
    // New objects are created once the outermost builder has returned, top of each new subtree first.
    std::vector<GameObject*> born;
    // Taking the list leaves unborn_ empty, so a hook below that opens a build of its own fills a
    // fresh list and not the one being walked.
    born.swap(unborn_);
    // A top has no parent or a parent born earlier. If R with child C is built under an existing
    // P, R is a top because P is born, and C is not because R is still unborn. C is then reached
    // through R's visit and gets its hooks once.
    std::vector<GameObject*> tops;
    for (GameObject* o : born) {
        Transform* p = o->transform().parent();
        if (!p || p->gameObject().born_) tops.push_back(o);
    }
    // This must follow the search for tops, which relies on the new objects being unborn. It must
    // also come before the first hook, so that a hook which adds a component to another new
    // object, or switches one on, gets the normal activation.
    for (GameObject* o : born) o->born_ = true;
    // While this count is above zero, destroy() and loadScene() calls made by hooks are put off,
    // so the objects in `tops` are not freed during the walk.
    ++dispatching_;
    for (GameObject* top : tops) {
        // An inactive top keeps its hooks for later: it is born now, so refreshActivation
        // activates its components when it is switched on.
        if (!top->isAlive() || !top->activeInHierarchy_) continue;
        top->visit(false, [&](const GameObject& g) {
            // Walked by index because onAwake may add components and make the vector grow. One
            // added that way has been activated already, and the flags in activateComponent turn
            // the second call into nothing.
            for (size_t i = 0; i < g.components_.size(); ++i) activateComponent(*g.components_[i]);
            return true;
        });
    }
    --dispatching_;
}

// Brings a component as far along as its state allows, and may be called repeatedly. Awake runs
// once even for a disabled component, enable runs once per period of being active, and start is
// queued until it has happened. Each flag is set before its hook, so a hook that leads back here
// does not run itself again.
void World::activateComponent(Component& c) {
    if (c.destroyPending_ && shuttingDown_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.onAwake();
    }
    // Read after onAwake on purpose, since that hook may have disabled the component or
    // deactivated its object.
    if (c.enabled_ && !c.enableSent_ && c.gameObject_->activeInHierarchy_) {
        c.enableSent_ = true;
        c.onEnable();
    }
    if (c.enabled_ && !c.started_) queueStart(c);
}

void World::deactivateComponent(Component& c) {
    // A component that never had its onEnable gets no onDisable, so the two hooks stay paired.
    if (c.enableSent_) {
        c.enableSent_ = false;
        c.onDisable();
    }
    // Routines end with their object's activity; scheduled calls go on.
    if (c.routineCount_ > 0) stopRoutinesOf(c);
}

void World::queueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    // Held as a Ref, because the component may be destroyed before the starts are run. It then
    // reads as null and is skipped.
    pendingStarts_.emplace_back(&c);
}

void World::runPendingStarts() {
    // Starts may create objects whose starts join the list; they run in this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        // Cleared before the checks. A component passed over because it is disabled or inactive
        // can then be queued again by its next activation.
        c->startQueued_ = false;
        if (c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        // Set before onStart, so switching the component off and on inside that hook does not
        // queue a second start.
        c->started_ = true;
        addToPhases(*c);
        c->onStart();
    }
    pendingStarts_.clear();
}

void World::setEnabled(Component& c, bool on) {
    if (c.enabled_ == on) return;
    c.enabled_ = on;
    // On an unborn or inactive object only the flag is stored. activateComponent reads it when the
    // object becomes active.
    if (!c.gameObject_->born_ || !c.gameObject_->activeInHierarchy_) return;
    if (on) {
        activateComponent(c);
    } else if (c.enableSent_) {
        // Unlike deactivateComponent, this path does not stop the component's routines. Those end
        // with the activity of the object, not with the enabled flag.
        c.enableSent_ = false;
        c.onDisable();
    }
}

void World::setActive(GameObject& o, bool on) {
    if (o.activeSelf_ == on) return;
    o.activeSelf_ = on;
    refreshActivation(o);
}

void World::onReparented(GameObject& o) {
    // The root slot still holds the old state and the transform already the new one. Comparing
    // them shows whether the object entered or left the root list; a move between two parents
    // touches neither.
    bool isRoot = o.transform().parent() == nullptr;
    bool wasRoot = o.rootSlot_ != GameObject::kNotRoot;
    if (isRoot && !wasRoot) addRoot(o);
    if (!isRoot && wasRoot) removeRoot(o);
    // The rest of the scene keeps its order; the subtree's components go to their new places.
    moveInHookOrder(o);
    // The mark counts on roots alone, where applySceneLoad reads it. Clearing it here means the
    // object is not carried across a load if it later becomes a root again.
    if (!isRoot) o.keptAcrossLoads_ = false;
    refreshActivation(o);
}

void World::addRoot(GameObject& o) {
    o.rootSlot_ = static_cast<uint32_t>(roots_.size());
    roots_.push_back(&o);
}

void World::removeRoot(GameObject& o) {
    if (o.rootSlot_ == GameObject::kNotRoot) return;
    // Erased in place and not swapped with the last, because the order of roots_ is part of the
    // hierarchy order. With roots A, B, C, removing B moves C from slot 2 to slot 1, and the loop
    // below writes the new number.
    roots_.erase(roots_.begin() + o.rootSlot_);
    for (size_t i = o.rootSlot_; i < roots_.size(); ++i) roots_[i]->rootSlot_ = static_cast<uint32_t>(i);
    o.rootSlot_ = GameObject::kNotRoot;
}

void World::queueMoved(Transform& t) {
    // An occupied slot means the transform is already listed, which keeps it in the list once and
    // at the place of its first change. release() uses the same slot to blank the entry.
    if (t.movedSlot_ != Transform::kNotQueued) return;
    t.movedSlot_ = static_cast<uint32_t>(moved_.size());
    moved_.push_back(&t);
}

void World::takeMovedTransforms(std::vector<Transform*>& out) {
    out.clear();
    for (Transform* t : moved_) {
        if (!t) continue;  // destroyed since it moved
        t->movedSlot_ = Transform::kNotQueued;
        t->ensureWorld();  // so that its next change queues it again
        out.push_back(t);
    }
    moved_.clear();
}

void World::refreshActivation(GameObject& top) {
    // Settle every flag of the subtree first, then run the hooks in hierarchy order.
    std::vector<std::pair<GameObject*, bool>> changed;
    std::function<void(GameObject&, bool)> settle = [&](GameObject& g, bool parentActive) {
        // An object is active when it and all its ancestors are switched on. A child with its own
        // flag on under an inactive parent gets false here and passes false to its own children.
        bool now = parentActive && g.activeSelf_;
        if (now != g.activeInHierarchy_) {
            g.activeInHierarchy_ = now;
            changed.emplace_back(&g, now);
        }
        for (Transform* c : g.transform().children()) settle(c->gameObject(), now);
    };
    Transform* p = top.transform().parent();
    // A root has no parent to switch it off, so it is treated as if it stood under an active one.
    settle(top, p ? p->gameObject().activeInHierarchy_ : true);
    // `changed` holds plain pointers. Raising the count makes a destroy() from a hook wait, so
    // they stay valid to the end of the loop.
    ++dispatching_;
    for (auto& [g, nowActive] : changed) {
        // Unborn objects have their flags settled but get no hooks here; endBuild activates them.
        if (!g->born_ || !g->isAlive()) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (nowActive)
                activateComponent(c);
            else
                deactivateComponent(c);
        }
    }
    --dispatching_;
}

void World::dontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because a scene load removes whole root trees. Keeping one child
    // therefore keeps everything under the same root.
    object.transform().root()->gameObject().keptAcrossLoads_ = true;
}

// ---- destruction -----------------------------------------------------------------------------

void World::markPending(GameObject& o) {
    // Flags the whole subtree at once, so searches and messages pass it over before anything is
    // freed. The components' own flags are left alone: destroyNow reads them to see whether
    // onDestroy is still owed.
    o.destroyPending_ = true;
    for (Transform* c : o.transform().children()) markPending(c->gameObject());
}

void World::destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        // A call at time 10 with a delay of 2 is due at 12. The object is not flagged pending
        // here, and the shared Life tells later whether the pointer still refers to a living
        // object.
        delayedDestroys_.push_back({object.life(), &object, nullptr, time_.timeExact() + delay});
        return;
    }
    // A repeated call does nothing, nor does one for a child whose ancestor is already waiting,
    // since markPending reached it.
    if (object.destroyPending_) return;
    markPending(object);
    destroyQueue_.push_back(&object);
    // Outside frames, builds and hooks the object is gone when this call returns, so the caller
    // must not use its reference afterwards.
    if (canApplyAtOnce()) processDestroyQueue();
}

void World::destroy(Component& component, float delay) {
    if (delay > 0.0f) {
        delayedDestroys_.push_back({component.life(), nullptr, &component, time_.timeExact() + delay});
        return;
    }
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(&component);
    if (canApplyAtOnce()) processDestroyQueue();
}

void World::processDestroyQueue() {
    // Destroy hooks may ask for more destruction; keep going until nothing is left.
    ++dispatching_;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        // Components go before objects, so a queued component is handled while its object still
        // exists. The swap lets hooks queue more work for the next round of the loop.
        comps.swap(componentDestroyQueue_);
        std::vector<std::shared_ptr<Life>> compLives;
        for (Component* c : comps) compLives.push_back(c->life());
        for (size_t i = 0; i < comps.size(); ++i)
            if (compLives[i]->alive) destroyComponentNow(*comps[i]);

        std::vector<GameObject*> objs;
        objs.swap(destroyQueue_);
        // Destroying one object can free another further down the list that lies in its subtree.
        // The Life records are shared and outlast their objects, so they can be asked where the
        // pointer cannot.
        std::vector<std::shared_ptr<Life>> lives;
        for (GameObject* o : objs) lives.push_back(o->life());
        for (size_t i = 0; i < objs.size(); ++i)
            if (lives[i]->alive) destroyNow(*objs[i]);
    }
    --dispatching_;
}

void World::destroyComponentNow(Component& c) {
    GameObject& o = *c.gameObject_;
    if (c.enableSent_) {
        c.enableSent_ = false;
        c.onDisable();
    }
    // A component that never woke up gets no destroy hook.
    if (c.awoken_) c.onDestroy();
    stopRoutinesOf(c);
    cancelCalls(c, nullptr);
    // Marked dead and removed from the index and hook order before the erase below frees it, as
    // those hold plain pointers.
    c.markDead();
    index_.removeComponent(c);
    dropFromHookOrder(c);
    // Looked up after the hooks, which may have changed the list. Erasing keeps the order of the
    // others, on which isBefore depends.
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);  // frees the component
}

void World::destroyNow(GameObject& o) {
    markPending(o);
    // Collect the subtree in hierarchy order, then disable, then destroy, then free.
    std::vector<GameObject*> subtree;
    o.visit(true, [&](const GameObject& g) {
        subtree.push_back(const_cast<GameObject*>(&g));
        return true;
    });
    std::vector<std::shared_ptr<Life>> lives;
    for (GameObject* g : subtree) lives.push_back(g->life());
    // All disable hooks of the subtree run before the first destroy hook, so no onDestroy meets a
    // component in it that has yet to be told of its disabling by this pass.
    for (size_t i = 0; i < subtree.size(); ++i) {
        if (!lives[i]->alive) continue;
        for (size_t k = 0; k < subtree[i]->components_.size(); ++k) {
            Component& c = *subtree[i]->components_[k];
            if (c.enableSent_) {
                c.enableSent_ = false;
                c.onDisable();
            }
        }
    }
    for (size_t i = 0; i < subtree.size(); ++i) {
        if (!lives[i]->alive) continue;
        for (size_t k = 0; k < subtree[i]->components_.size(); ++k) {
            Component& c = *subtree[i]->components_[k];
            if (c.awoken_ && !c.destroyPending_) {
                // Set first, so a component that calls destroy() on itself in onDestroy is not
                // queued.
                c.destroyPending_ = true;
                c.onDestroy();
            }
        }
    }
    if (!o.isAlive()) return;
    o.transform().detachFromParent();
    removeRoot(o);
    // Children that a destroy hook moved out of the subtree survive; the rest go.
    std::vector<GameObject*> doomed;
    o.visit(true, [&](const GameObject& g) {
        doomed.push_back(const_cast<GameObject*>(&g));
        return true;
    });
    // Two passes: all doomed objects and components are unlinked and marked dead before any is
    // freed, so a destructor that follows a Ref into the same subtree finds null.
    for (GameObject* g : doomed) {
        for (auto& c : g->components_) {
            stopRoutinesOf(*c);
            cancelCalls(*c, nullptr);
            dropFromHookOrder(*c);
            c->markDead();
        }
        g->markDead();
    }
    for (GameObject* g : doomed) release(*g);
}

void World::release(GameObject& o) {
    size_t index = o.ownedIndex_;
    if (index >= owned_.size() || owned_[index].get() != &o) return;
    index_.removeObject(o);
    for (auto& c : o.components_) index_.removeComponent(*c);
    // Blanked and not erased, so the slots stored in the other moved transforms stay right.
    if (o.transform_.movedSlot_ != Transform::kNotQueued) moved_[o.transform_.movedSlot_] = nullptr;
    std::unique_ptr<GameObject> dying = std::move(owned_[index]);
    // The last object fills the gap. Releasing slot 1 of A, B, C, D puts D there with index 1, and
    // the list shrinks to three. The order of owned_ therefore means nothing.
    if (index + 1 != owned_.size()) {
        owned_[index] = std::move(owned_.back());
        owned_[index]->ownedIndex_ = index;
    }
    owned_.pop_back();
    // Children were freed on their own; the transform must not touch them.
    dying->transform_.children_.clear();
    dying->transform_.parent_ = nullptr;
}

// ---- templates -------------------------------------------------------------------------------

void World::registerTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = std::move(builder);
}

bool World::hasTemplate(std::string_view name) const { return templates_.count(std::string(name)) > 0; }

GameObject* World::instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    // One build for the copy and its placement, so that its hooks see it where it stands.
    BuildScope scope(*this);
    GameObject* root = instantiate(name, parent);
    if (!root) return nullptr;
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    return root;
}

GameObject* World::instantiate(std::string_view name, Transform* parent) {
    auto it = templates_.find(std::string(name));
    if (it == templates_.end()) {
        log_.error("instantiate: no template named '" + std::string(name) + "'");
        return nullptr;
    }
    // Naming and parenting happen before this scope closes, so the hooks see the final name and
    // parent. If no outer build is open, they have run by the time the caller gets the pointer.
    BuildScope scope(*this);
    GameObject& root = it->second(*this);
    root.setName(std::string(name) + "(Clone)");
    if (parent) root.transform().setParent(parent, false);
    return &root;
}

// ---- scenes ----------------------------------------------------------------------------------

void World::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::hasScene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (auto& [n, b] : scenes_) names.push_back(n);
    // The map has no fixed order, so the names are sorted to give the same list each time.
    std::sort(names.begin(), names.end());
    return names;
}

bool World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        log_.error("loadScene: no scene named '" + std::string(name) + "'");
        return false;
    }
    if (canApplyAtOnce()) {
        applySceneLoad(std::string(name));
        return true;
    }
    // There is one waiting slot, so a later request in the same frame replaces an earlier one.
    // True means the request was accepted, not that the scene is loaded.
    pendingScene_ = std::string(name);
    hasPendingScene_ = true;
    return true;
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncLoad>();
    op->scene = std::string(name);
    if (!hasScene(name)) {
        log_.error("loadSceneAsync: no scene named '" + std::string(name) + "'");
        // Marked done although nothing was loaded, so code that waits for isDone does not wait
        // forever. Its progress stays at 0.
        op->isDone = true;
        return op;
    }
    if (asyncLoad_) {
        // A newer request replaces an older one that has not finished.
        asyncLoad_->isDone = true;
    }
    asyncLoad_ = op;
    return op;
}

void World::applySceneLoad(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    forEachService([&](Service& s) { s.onBeforeSceneUnload(); });
    // Copied out because destroying a root edits roots_. A root that was already waiting ends up
    // queued twice, and the alive check in processDestroyQueue skips the second entry.
    std::vector<GameObject*> leaving;
    for (GameObject* r : roots_)
        if (!r->keptAcrossLoads_) leaving.push_back(r);
    for (GameObject* r : leaving) {
        markPending(*r);
        destroyQueue_.push_back(r);
    }
    processDestroyQueue();
    // Changed after the old objects are gone, so their destroy hooks still see the old scene name.
    // The count below rises before the build, because createObject stamps it on each new object.
    activeScene_ = name;
    ++sceneGeneration_;
    time_.levelLoadTime_ = time_.time_;
    {
        // The inner block closes the build before onSceneLoaded is sent, so services find the new
        // objects awake and enabled.
        BuildScope scope(*this);
        it->second(*this);
    }
    hookOrderDirty_ = true;
    forEachService([&](Service& s) { s.onSceneLoaded(); });
}

// ---- searches --------------------------------------------------------------------------------

GameObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // "/a/b/c" and "a/b/c" mean the same: root "a", then "b/c" below it. Several roots may
        // share a name, so the loop goes on until one of them has an active object at that path.
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        for (GameObject* r : roots_) {
            if (r->name() != rootName || r->destroyPending_ || !r->activeInHierarchy_) continue;
            Transform* t = r->transform().find(path.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy_ && !t->gameObject().destroyPending_)
                return &t->gameObject();
        }
        return nullptr;
    }
    return firstOf(index_.named(nameOrPath));
}

GameObject* World::findWithTag(std::string_view tag) const { return firstOf(index_.tagged(tag)); }

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    return allOf(index_.tagged(tag));
}

Camera* World::mainCamera() const {
    Camera* found = nullptr;
    for (GameObject* o : index_.tagged(kMainCameraTag)) {
        if (!searchable(*o, false)) continue;
        Camera* c = o->getComponent<Camera>();
        // Among active objects with the tag, the enabled camera earliest in the hierarchy wins,
        // whatever order the index lists them in. Null when there is none.
        if (c && c->enabled() && (!found || o->isBefore(found->gameObject()))) found = c;
    }
    return found;
}

bool World::isBefore(const Component& a, const Component& b) {
    const GameObject& o = *a.gameObject_;
    if (&o != b.gameObject_) return o.isBefore(*b.gameObject_);
    for (auto& c : o.components_) {
        if (c.get() == &a) return true;
        if (c.get() == &b) return false;
    }
    return false;
}

GameObject* World::firstOf(const std::vector<GameObject*>& candidates) {
    // One pass keeping the earliest so far, which spares the sort that allOf needs.
    GameObject* first = nullptr;
    for (GameObject* o : candidates)
        if (searchable(*o, false) && (!first || o->isBefore(*first))) first = o;
    return first;
}

std::vector<GameObject*> World::allOf(const std::vector<GameObject*>& candidates) {
    std::vector<GameObject*> out;
    for (GameObject* o : candidates)
        if (searchable(*o, false)) out.push_back(o);
    std::sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) { return a->isBefore(*b); });
    return out;
}

void World::forEachObject(const std::function<void(GameObject&)>& f) const {
    // Objects waiting for destruction are not filtered out here. The callback must not add or
    // remove roots, since roots_ is being walked.
    for (GameObject* r : roots_)
        r->visit(true, [&](const GameObject& o) {
            f(const_cast<GameObject&>(o));
            return true;
        });
}

// ---- messages --------------------------------------------------------------------------------

bool World::deliver(GameObject& o, std::string_view message, const MessageArg& arg) {
    if (!o.activeInHierarchy_ || o.destroyPending_) return false;
    bool answered = false;
    // Handlers may add components; walk a snapshot.
    std::vector<Ref<Component>> receivers;
    // The Refs also cover a handler that destroys a later receiver: that one reads as null and is
    // skipped, and it does not count as an answer.
    for (auto& c : o.components_)
        if (c->answers(message)) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.get()) {
            c->receive(message, arg);
            answered = true;
        }
    return answered;
}

void World::reportMissingReceiver(const GameObject& o, std::string_view message) {
    log_.error("message '" + std::string(message) + "' sent to '" + o.path() + "' had no receiver");
}

bool World::sendMessage(GameObject& to, std::string_view message, const MessageArg& arg, Receiver receiver) {
    bool answered = deliver(to, message, arg);
    if (!answered && receiver == Receiver::Required) reportMissingReceiver(to, message);
    return answered;
}

bool World::sendMessageUpwards(GameObject& from, std::string_view message, const MessageArg& arg,
                               Receiver receiver) {
    // The chain is fixed before the first delivery, so a handler that re-parents an object does
    // not change who is asked. An answer does not stop the message; it goes on up to the root.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = &from.transform(); t; t = t->parent()) chain.emplace_back(&t->gameObject());
    bool answered = false;
    for (auto& r : chain)
        if (GameObject* g = r.get()) answered |= deliver(*g, message, arg);
    if (!answered && receiver == Receiver::Required) reportMissingReceiver(from, message);
    return answered;
}

bool World::broadcastMessage(GameObject& from, std::string_view message, const MessageArg& arg,
                             Receiver receiver) {
    std::vector<Ref<GameObject>> targets;
    // Inactive objects are left out here, and deliver checks again, because an earlier handler may
    // have switched a later target off.
    from.visit(false, [&](const GameObject& g) {
        targets.emplace_back(const_cast<GameObject*>(&g));
        return true;
    });
    bool answered = false;
    for (auto& r : targets)
        if (GameObject* g = r.get()) answered |= deliver(*g, message, arg);
    if (!answered && receiver == Receiver::Required) reportMissingReceiver(from, message);
    return answered;
}

}  // namespace platform
