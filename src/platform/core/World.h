// The world: every scene object, the active scene, templates, time, the random source, input, the
// log, the services, and the frame loop that drives them (the phases are listed in FrameLoop.h).
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Message.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SearchIndex.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"

namespace platform {

class Camera;

using SceneBuilder = std::function<void(World&)>;
using TemplateBuilder = std::function<GameObject&(World&)>;

// Progress of an asynchronous scene load; the old scene keeps running until it is done.
struct AsyncLoad {
    std::string scene;
    float progress = 0.0f;
    bool isDone = false;
};

enum class Receiver { NotRequired, Required };

class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that free functions and instance slots use; the newest world is current.
    static World* current();
    void makeCurrent();

    Time& time() { return time_; }
    Random& random() { return random_; }
    // Draws that only change how something looks (which way a bullet's mark on a wall is turned):
    // a stream of their own from the run's seed, so a look never shifts the game's own draws.
    Random& looksRandom() { return looksRandom_; }
    Log& log() { return log_; }
    Clock& clock() { return clock_; }
    Input& input() { return input_; }

    // ---- Objects -------------------------------------------------------------------------------
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Destruction happens at the end of the frame (or after `delay` scaled seconds); until then the
    // object is no longer found by searches, and code that asked for it keeps running.
    void destroy(GameObject& object, float delay = 0.0f);
    void destroy(Component& component, float delay = 0.0f);
    void dontDestroyOnLoad(GameObject& object);

    // While a build scope is open, new objects and components get no hooks; at the end of the
    // outermost scope they are created and enabled in hierarchy order, so a builder can set fields
    // first. Templates and scenes are always built in one.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }
        ~BuildScope() { world_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };
    bool building() const { return buildDepth_ > 0; }

    // ---- Templates -----------------------------------------------------------------------------
    void registerTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(std::string_view name) const;
    // Builds a fresh copy named "<name>(Clone)"; nullptr (and a log line) for an unknown name.
    GameObject* instantiate(std::string_view name, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    GameObject* instantiate(std::string_view name, Transform* parent = nullptr);

    // ---- Scenes --------------------------------------------------------------------------------
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // Between frames the load happens at once; during a frame, after that frame's hooks.
    // False (and a log line) for an unknown name.
    bool loadScene(std::string_view name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    uint64_t sceneLoadCount() const { return sceneGeneration_; }
    static constexpr int kAsyncLoadFrames = 4;

    // ---- Searches (hierarchy order; objects waiting for destruction are never found) -----------
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // By name among active objects, or by a path "root/child/grandchild".
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    Camera* mainCamera() const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return owned_.size(); }
    // Visits every live object in hierarchy order (inactive ones too).
    void forEachObject(const std::function<void(GameObject&)>& f) const;

    // The watched transforms (Transform::watchMoves) whose world pose or layer changed since the
    // last call, each once, in the order they first changed. The physics world is the one reader.
    void takeMovedTransforms(std::vector<Transform*>& out);

    // ---- Messages ------------------------------------------------------------------------------
    bool sendMessage(GameObject& to, std::string_view message, const MessageArg& arg = {},
                     Receiver receiver = Receiver::NotRequired);
    bool sendMessageUpwards(GameObject& from, std::string_view message, const MessageArg& arg = {},
                            Receiver receiver = Receiver::NotRequired);
    bool broadcastMessage(GameObject& from, std::string_view message, const MessageArg& arg = {},
                          Receiver receiver = Receiver::NotRequired);

    // ---- The frame loop ------------------------------------------------------------------------
    // Runs one frame that took `realDeltaSeconds` of real time.
    void step(double realDeltaSeconds);
    bool inFrame() const { return inFrame_; }
    // The timing probe: every frame or fixed-step hook that takes longer than `seconds` of real time
    // is logged with its behaviour and object. 0 (the default) switches it off and costs nothing.
    void setSlowHookThreshold(double seconds) { slowHookSeconds_ = seconds; }

    // ---- Services ------------------------------------------------------------------------------
    template <class T>
    T& service();
    template <class T>
    T* findService() const;

    // Counts for tests and benchmarks.
    size_t routineCount() const { return routines_.size(); }
    size_t scheduledCallCount() const { return calls_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend void detail::beginWait(RoutineRecord&, std::coroutine_handle<>, WaitKind, double);

    struct ScheduledCall {
        uint64_t seq;
        Component* owner;
        std::shared_ptr<Life> life;
        MemberKey key;
        std::function<void()> call;
        double due;
        double rate;
        bool repeating;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        std::shared_ptr<Life> life;
        GameObject* object;
        Component* component;
        double due;
    };

    // Lifecycle.
    void endBuild();
    void attachComponent(GameObject& o, std::unique_ptr<Component> c);
    void setActive(GameObject& o, bool on);
    void onReparented(GameObject& o);
    void addRoot(GameObject& o);
    void removeRoot(GameObject& o);
    void queueMoved(Transform& t);
    void refreshActivation(GameObject& top);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void queueStart(Component& c);
    void runPendingStarts();
    void setEnabled(Component& c, bool on);

    // Destruction.
    void markPending(GameObject& o);
    void processDestroyQueue();
    void destroyNow(GameObject& o);
    void destroyComponentNow(Component& c);
    void release(GameObject& o);

    // Scenes.
    void applySceneLoad(const std::string& name);
    void finishFrame();

    // Hooks.
    // One place in the hook order: the component (nullptr once destroyed), the frame hooks that
    // its type leaves as they are, and its places in the lists of the phases, kept here so that
    // the lists are made from this one without touching the components.
    struct HookEntry {
        Component* component;
        uint8_t unusedHooks;
        // Started: only components that have had their start are in the phases' lists (a level
        // holds hundreds of components on objects that stay hidden and never start, like its
        // screens' widgets).
        bool started;
        std::array<uint32_t, Component::kFramePhases> phaseSlots{Component::kNoSlot, Component::kNoSlot,
                                                                 Component::kNoSlot};
    };
    template <class F>
    void runPhase(uint8_t phase, F&& hook);
    template <class F>
    void runPhaseTimed(const std::vector<Component*>& order, F& hook);
    const std::vector<HookEntry>& hookOrder();
    // The components that a frame phase calls, in hook order: only those whose type may use the
    // phase's hook, so a phase reads a short dense list.
    const std::vector<Component*>& phaseOrder(uint8_t phase);
    void addToHookOrder(Component& c);
    // A component has had its start: it joins the lists of the phases whose hooks it may use.
    void addToPhases(Component& c);
    // Puts components that come one after the other in hierarchy order in their place.
    void insertIntoHookOrder(std::span<Component* const> run);
    // Moves the components of a re-parented subtree to their new places in the hook order.
    void moveInHookOrder(GameObject& top);
    void dropFromHookOrder(Component& c);
    void dropFromPhase(Component& c, int phase);
    bool isLastInHierarchy(const GameObject& o) const;

    // Routines and scheduled calls.
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(Component& owner, RoutineId id);
    void stopRoutinesOf(Component& owner);
    void runRoutines();
    void scheduleCall(Component& owner, MemberKey key, std::function<void()> call, float delay,
                      float rate, bool repeating);
    void cancelCalls(Component& owner, const MemberKey* key);
    bool hasCalls(const Component& owner, const MemberKey* key) const;
    void runScheduledCalls();

    template <class F>
    void visitHierarchy(bool includeInactive, F&& f) const;
    // Whether a search finds this object, or this component: not waiting for destruction, and
    // active unless inactive ones are asked for.
    static bool searchable(const GameObject& o, bool includeInactive) {
        return !o.destroyPending_ && (includeInactive || o.activeInHierarchy_);
    }
    static bool searchable(const Component& c, bool includeInactive) {
        return !c.destroyPending_ && searchable(*c.gameObject_, includeInactive);
    }
    // Hierarchy order of two components: their objects' order, then their order on the object.
    static bool isBefore(const Component& a, const Component& b);
    // The first searchable object of a list of candidates, in hierarchy order.
    static GameObject* firstOf(const std::vector<GameObject*>& candidates);
    static std::vector<GameObject*> allOf(const std::vector<GameObject*>& candidates);
    bool deliver(GameObject& o, std::string_view message, const MessageArg& arg);
    void reportMissingReceiver(const GameObject& o, std::string_view message);

    Time time_;
    Random random_;
    Random looksRandom_;
    Log log_;
    Clock clock_;
    Input input_;

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> unborn_;
    SearchIndex index_;
    std::vector<Transform*> moved_;
    int buildDepth_ = 0;

    // Every component in hierarchy order, with holes (nullptr) where components were destroyed;
    // rebuilt from a walk of the scene only when an object with components moved in the hierarchy.
    std::vector<HookEntry> hookOrder_;
    size_t hookOrderHoles_ = 0;
    bool hookOrderDirty_ = true;
    // Per frame phase (fixed, update, late), drawn from the hook order; holes (nullptr) where a
    // component was destroyed or turned out to leave the hook as it is. Remade from the hook order
    // when that is rebuilt, closed up or gets a component anywhere but at its end.
    std::array<std::vector<Component*>, Component::kFramePhases> phaseOrder_;
    size_t phaseHoles_ = 0;
    bool phaseOrderDirty_ = true;
    std::vector<Ref<Component>> pendingStarts_;

    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::vector<Routine::Handle> routines_;
    uint64_t nextRoutineId_ = 1;
    std::deque<ScheduledCall> calls_;  // a deque, so a call may schedule another while it runs
    uint64_t nextCallSeq_ = 1;
    size_t cancelledCalls_ = 0;
    double nextCallDue_ = 1e300;

    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::unordered_map<std::string, TemplateBuilder> templates_;
    std::string activeScene_;
    uint64_t sceneGeneration_ = 0;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::shared_ptr<AsyncLoad> asyncLoad_;
    bool inFrame_ = false;
    bool shuttingDown_ = false;
    int dispatching_ = 0;
    double slowHookSeconds_ = 0.0;  // hooks are running outside a frame (creation, activation)
    bool canApplyAtOnce() const { return !inFrame_ && buildDepth_ == 0 && dispatching_ == 0 && !shuttingDown_; }

    // Walked by index: a service hook may bring the first use of another service.
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
    // Steps every service by index: a service hook (a click listener, an ad event) may make the first
    // use of another service, which joins the list (and is stepped in the same pass).
    template <class F>
    void forEachService(F&& f) {
        for (size_t i = 0; i < services_.size(); ++i) f(*services_[i].second);
    }
    World* previous_ = nullptr;
};

// ---- template definitions ------------------------------------------------------------------

template <class F>
void World::visitHierarchy(bool includeInactive, F&& f) const {
    for (GameObject* r : roots_) {
        bool goOn = r->visit(includeInactive, [&](const GameObject& o) {
            if (o.destroyPending_) return true;
            return f(const_cast<GameObject&>(o));
        });
        if (!goOn) return;
    }
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    Component* first = nullptr;
    index_.forEachOfType<T>([&](Component* c) {
        if (searchable(*c, includeInactive) && (!first || isBefore(*c, *first))) first = c;
    });
    return first ? detail::castTo<T>(first) : nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<Component*> found;
    index_.forEachOfType<T>([&](Component* c) {
        if (searchable(*c, includeInactive)) found.push_back(c);
    });
    std::sort(found.begin(), found.end(), [](const Component* a, const Component* b) { return isBefore(*a, *b); });
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(detail::castTo<T>(c));
    return out;
}

template <class T>
T& World::service() {
    if (T* s = findService<T>()) return *s;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    services_.emplace_back(std::type_index(typeid(T)), std::move(owned));
    return ref;
}

template <class T>
T* World::findService() const {
    for (auto& [type, s] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
}

// ---- free functions for game code, on the current world ------------------------------------

inline World& world() { return *World::current(); }
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    return world().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    return world().findObjectsOfType<T>(includeInactive);
}
inline bool sendMessage(GameObject& to, std::string_view m, const MessageArg& a = {},
                        Receiver r = Receiver::NotRequired) {
    return to.world().sendMessage(to, m, a, r);
}
inline bool sendMessageUpwards(GameObject& from, std::string_view m, const MessageArg& a = {},
                               Receiver r = Receiver::NotRequired) {
    return from.world().sendMessageUpwards(from, m, a, r);
}
inline bool broadcastMessage(GameObject& from, std::string_view m, const MessageArg& a = {},
                             Receiver r = Receiver::NotRequired) {
    return from.world().broadcastMessage(from, m, a, r);
}

}  // namespace platform
