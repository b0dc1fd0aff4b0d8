// The walk-through's waiting enemies: figures built like the level's soldiers (legs, torso, head and
// rifle on kinematic bodies whose colliders a ragdoll fall lets loose), with a small fire-and-die
// state machine whose timeline calls the enemy's operations.
#include <memory>
#include <string>

#include "menuscene/MMEnemyHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/TitleMenuWalkSet.h"

namespace scenes {

using namespace platform;

namespace {

const Vec4 kUniform{0.25f, 0.3f, 0.2f, 1.0f};
const Vec4 kSkin{0.85f, 0.7f, 0.55f, 1.0f};

// Shows the death clip of an enemy that does not fall as a ragdoll: while its animator is in the
// "Die" state the body tips over backwards about its feet.
class DeathPose : public Behaviour {
public:
    Ref<Animator> animator;
    Ref<GameObject> body;

private:
    void onLateUpdate() override {
        Animator* a = animator.get();
        GameObject* b = body.get();
        if (!a || !b) return;
        const float fallen = a->isInState("Die") ? math::clamp(a->normalizedTime() * 1.5f, 0.0f, 1.0f) : 0.0f;
        b->transform().setLocalRotation(math::quatFromEuler(Vec3(-85.0f * fallen, 0.0f, 0.0f)));
    }
};

std::shared_ptr<const AnimatorController> walkSetEnemyAnimations() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->parameters = {{"isFire", AnimatorParameterType::Bool}, {"isDie", AnimatorParameterType::Trigger}};
        c->states = {{"Idle", 1.0f, true},
                     {"Fire", 0.3f, true, 1.0f, {{0.2f, true, "RePosPlayer"}}},
                     {"Die", 1.2f, false, 1.0f, {{0.9f, true, "TriggerDeathSFX"}}}};
        c->transitions = {{"", "Die", {{"isDie"}}}, {"Idle", "Fire", {{"isFire"}}}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// A body part: a shape on a kinematic body, its collider off until the figure falls as a ragdoll.
GameObject& bodyPart(World& w, GameObject& parent, const char* name, Vec3 at, Shape kind, Vec3 size, Vec4 color) {
    GameObject& o = w.createObject(name, &parent.transform());
    o.transform().setLocalPosition(at);
    auto& look = o.addComponent<ShapeRenderer>();
    look.shape = kind;
    look.size = size;
    look.color = color;
    Collider* c = nullptr;
    if (kind == Shape::Sphere) {
        auto& sphere = o.addComponent<SphereCollider>();
        sphere.setRadius(size.x * 0.5f);
        c = &sphere;
    } else {
        auto& box = o.addComponent<BoxCollider>();
        box.setSize(size);
        c = &box;
    }
    c->setEnabled(false);
    auto& body = o.addComponent<Rigidbody>();
    body.setKinematic(true);
    body.setMass(10.0f);
    return o;
}

}  // namespace

menuscene::MMEnemyHandlerScript& buildWalkSetEnemy(World& w, GameObject& parent, std::string name, GameObject& stand,
                                                   WalkSetEnemyLook look) {
    auto& registry = w.service<AudioClips>();
    GameObject& root = w.createObject(std::move(name), &parent.transform());
    root.transform().setPosition(stand.transform().position());
    root.transform().setRotation(stand.transform().rotation());
    GameObject& body = w.createObject("Body", &root.transform());
    bodyPart(w, body, "Legs", {0, 0.45f, 0}, Shape::Box, {0.45f, 0.9f, 0.3f}, kUniform);
    bodyPart(w, body, "Torso", {0, 1.2f, 0}, Shape::Box, {0.55f, 0.7f, 0.32f}, kUniform);
    bodyPart(w, body, "Head", {0, 1.72f, 0}, Shape::Sphere, Vec3(0.28f), kSkin);
    GameObject& gun = bodyPart(w, body, "Gun", {0.2f, 1.35f, 0.45f}, Shape::Box, {0.08f, 0.12f, 0.6f}, {0.1f, 0.1f, 0.1f, 1});
    GameObject& muzzle = w.createObject("Muzzle", &gun.transform());
    muzzle.transform().setLocalPosition(Vec3(0.0f, 0.0f, 0.35f));
    auto& flash = muzzle.addComponent<ShapeRenderer>();
    flash.shape = Shape::Sphere;
    flash.size = Vec3(0.15f);
    flash.color = {1.0f, 0.75f, 0.25f, 0.9f};
    muzzle.setActive(false);

    auto& animator = root.addComponent<Animator>();
    animator.setController(walkSetEnemyAnimations());
    if (!look.ragdoll) {
        auto& pose = root.addComponent<DeathPose>();
        pose.animator = animator;
        pose.body = body;
    }
    root.addComponent<AudioSource>().playOnAwake = false;
    auto& enemy = root.addComponent<menuscene::MMEnemyHandlerScript>();
    enemy.isRepos = true;
    enemy.playerRepos = stand;
    enemy.enemyRepos = stand;
    enemy.fireSFX = registry.add("enemyRifleFire", 0.25f);
    enemy.deathSFX = {registry.add("enemyDeath1", 0.8f), registry.add("enemyDeath2", 0.9f)};
    enemy.enemyMuzzle = muzzle;
    enemy.isHeadshot = look.headshot;
    enemy.isRagdollDie = look.ragdoll;
    return enemy;
}

}  // namespace scenes
