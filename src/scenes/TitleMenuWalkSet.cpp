// The set behind the title menu: a walled courtyard ring around a block of buildings. The walker
// walks the ring clockwise; at its stops it fires at the enemy waiting ahead, reloads, or changes
// weapons (PDR, SMG, carbine and back to the PDR), and after the ninth enemy the route comes back.
#include <string>
#include <utility>

#include "levelplay/PlayerActionTriggerScript.h"
#include "menuscene/MMActionManagerScript.h"
#include "menuscene/MMEnemyHandlerScript.h"
#include "menuscene/MMPlayerActionTriggererScript.h"
#include "menuscene/MMPlayerWeaponHandler.h"
#include "menuscene/PlayerMOvementInMMScript.h"
#include "platform/core/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "player/Headbobber.h"
#include "scenes/LevelGeometry.h"
#include "scenes/TitleMenuWalkSet.h"

namespace scenes {

using namespace platform;

namespace {

const Vec4 kStreet{0.36f, 0.37f, 0.38f, 1.0f};
const Vec4 kWall{0.55f, 0.42f, 0.34f, 1.0f};
const Vec4 kBlock{0.62f, 0.58f, 0.5f, 1.0f};
const Vec4 kCrate{0.58f, 0.44f, 0.25f, 1.0f};

// The ring's centre line runs this far from the middle; each side is twice as long.
constexpr float kRing = 14.0f;
constexpr float kSide = 2.0f * kRing;

// How much of the home panel is left over the set: enough to keep the menu's colour, little
// enough to see the walk through it.
constexpr float kHomePanelVeil = 0.3f;

// The four sides, walked in this order, each from its first corner.
struct Side {
    Vec3 start;
    Vec3 heading;
};
const Side kSides[] = {{{-kRing, 0, -kRing}, {0, 0, 1}},
                       {{-kRing, 0, kRing}, {1, 0, 0}},
                       {{kRing, 0, kRing}, {0, 0, -1}},
                       {{kRing, 0, -kRing}, {-1, 0, 0}}};

// A place `along` metres down a side, `inward` metres toward the middle.
Vec3 onRing(int side, float along, float inward) {
    const Side& s = kSides[side];
    const Vec3 right(s.heading.z, 0.0f, -s.heading.x);
    return s.start + s.heading * along + right * inward;
}

float yawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * math::kRad2Deg; }

enum class Action { Fire, ChangeWeapon, Reload };
enum class Weapon { PDR, SMG, Carbine };

// One stop of the route; stops with an enemy have it waiting `ahead` metres further on.
struct Stop {
    int side;
    float along;
    Action action;
    Weapon weapon;
    float ahead = 0.0f;  // 0: no enemy
    float inward = 0.0f;
    WalkSetEnemyLook look{};
};

// The last stop is far enough from the first for the route to come back (2.5 s after the ninth
// enemy falls) before the walker reaches the first stop again.
const Stop kStops[] = {
    {0, 8, Action::Fire, Weapon::PDR, 9, 2.0f, {true, false}},
    {0, 19, Action::Fire, Weapon::PDR, 8, -2.5f, {false, true}},
    {0, 26, Action::Reload, Weapon::PDR},
    {1, 3, Action::ChangeWeapon, Weapon::SMG},
    {1, 8, Action::Fire, Weapon::SMG, 9, 2.5f, {true, true}},
    {1, 19, Action::Fire, Weapon::SMG, 8, -2.0f, {false, false}},
    {2, 3, Action::Fire, Weapon::SMG, 9, 2.0f, {true, false}},
    {2, 11, Action::Reload, Weapon::SMG},
    {2, 15, Action::ChangeWeapon, Weapon::Carbine},
    {2, 19, Action::Fire, Weapon::Carbine, 8, -2.5f, {false, false}},
    {3, 2, Action::Fire, Weapon::Carbine, 8, 2.5f, {true, false}},
    {3, 7, Action::ChangeWeapon, Weapon::PDR},
    {3, 10, Action::Fire, Weapon::PDR, 6, -2.5f, {false, true}},
    {3, 18, Action::Fire, Weapon::PDR, 7, 2.0f, {true, false}},
};

GameObject& volume(World& w, GameObject& parent, const std::string& name, Vec3 at, float yaw) {
    GameObject& o = addPoint(w, parent, name, at + Vec3(0.0f, 1.5f, 0.0f), yaw);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(Vec3(8.0f, 3.0f, 3.0f));
    box.setTrigger(true);
    return o;
}

void buildCourtyard(World& w, GameObject& root) {
    const float outer = kRing + 4.0f;
    addBlock(w, root, "Street", Vec3(0, -0.5f, 0), Vec3(2 * outer + 2, 1, 2 * outer + 2), kStreet);
    addBlock(w, root, "WallNorth", Vec3(0, 2, outer + 0.5f), Vec3(2 * outer + 2, 4, 1), kWall);
    addBlock(w, root, "WallSouth", Vec3(0, 2, -outer - 0.5f), Vec3(2 * outer + 2, 4, 1), kWall);
    addBlock(w, root, "WallEast", Vec3(outer + 0.5f, 2, 0), Vec3(1, 4, 2 * outer), kWall);
    addBlock(w, root, "WallWest", Vec3(-outer - 0.5f, 2, 0), Vec3(1, 4, 2 * outer), kWall);
    // The block in the middle: four buildings of different heights.
    const float inner = kRing - 4.0f;
    const float half = inner * 0.5f;
    const float heights[] = {6.0f, 9.0f, 5.0f, 7.5f};
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0 ? -half : half), z = (i < 2 ? -half : half);
        addBlock(w, root, "Building" + std::to_string(i), Vec3(x, heights[i] * 0.5f, z), Vec3(inner, heights[i], inner), kBlock);
    }
    // Crates against the outer walls, out of the walker's way.
    const Vec3 crates[] = {{-17.2f, 0.6f, 4}, {5, 0.6f, 17.2f}, {17.2f, 0.6f, -3}, {-6, 0.6f, -17.2f}, {-17.2f, 1.8f, 4}};
    int n = 0;
    for (Vec3 c : crates) addBlock(w, root, "Crate" + std::to_string(n++), c, Vec3(1.2f), kCrate);
}

// Lets the set show through the home panel: the backdrop goes and the panel thins to a veil.
void veilBackdrop(World& w) {
    for (auto [path, alpha] : {std::pair{"MMCanvas/Background", 0.0f}, std::pair{"MMCanvas/HomePanel", kHomePanelVeil}})
        if (GameObject* o = w.find(path))
            if (auto* image = o->getComponent<Image>()) image->color.w = alpha;
}

}  // namespace

void buildTitleMenuWalkSet(World& w) {
    // The route's navigation mesh is baked from the set's walls and floor once the scene has loaded.
    w.service<Navigation>().setGeometryCollector(collectStaticColliders);
    GameObject& set = w.createObject("MMWalkSet");
    buildCourtyard(w, set);
    GameObject& route = w.createObject("Route", &set.transform());
    WalkSetWalker walker = buildWalkSetWalker(w, onRing(0, 0, 0), 0.0f);
    auto& walk = *walker.root->getComponent<menuscene::PlayerMOvementInMMScript>();
    for (int side = 1; side <= 4; ++side)
        walk.points.emplace_back(&addPoint(w, route, "Corner" + std::to_string(side % 4), kSides[side % 4].start));

    auto& director = *walker.root->getComponent<menuscene::MMActionManagerScript>();
    auto& weapons = *walker.root->getComponent<menuscene::MMPlayerWeaponHandler>();
    auto* bob = walker.root->getComponentInChildren<player::Headbobber>();
    int stopNumber = 0, enemyNumber = 0;
    for (const Stop& s : kStops) {
        const Side& side = kSides[s.side];
        const Vec3 at = onRing(s.side, s.along, 0.0f);
        const std::string name = "Stop" + std::to_string(stopNumber++);
        GameObject& stopObject = volume(w, route, name, at, yawOf(side.heading));
        if (s.action == Action::Reload) {
            // A reload on the way, with no stop.
            auto& reload = stopObject.addComponent<levelplay::PlayerActionTriggerScript>();
            reload.player = walker.root;
            reload.agent = walker.root->getComponent<NavMeshAgent>();
            reload.mmPlayerWeaponHandler = weapons;
            reload.playerHeadbobber = bob;
            reload.isRealoadWeapon = true;
            reload.isPDR = s.weapon == Weapon::PDR;
            reload.isSMG = s.weapon == Weapon::SMG;
            continue;
        }
        auto& stop = stopObject.addComponent<menuscene::MMPlayerActionTriggererScript>();
        stop.playerWeaponHandler = weapons;
        stop.isPDR = s.weapon == Weapon::PDR;
        stop.isSMG = s.weapon == Weapon::SMG;
        stop.isCarbine = s.weapon == Weapon::Carbine;
        stop.isFire = s.action == Action::Fire;
        stop.isChangeWeapon = s.action == Action::ChangeWeapon;
        director.allObj.emplace_back(&stopObject);
        if (s.ahead <= 0.0f) continue;

        // The enemy faces the way the walker comes; the gun turns to a point at its feet, which keeps
        // the view level.
        const Vec3 stand = onRing(s.side, s.along + s.ahead, s.inward);
        GameObject& place = addPoint(w, route, "EnemyPlace" + std::to_string(enemyNumber), stand, yawOf(-side.heading));
        GameObject& lookAt = addPoint(w, route, "LookAt" + std::to_string(enemyNumber), stand + Vec3(0.0f, 0.3f, 0.0f));
        auto& enemy = buildWalkSetEnemy(w, set, "MMEnemy" + std::to_string(enemyNumber++), place, s.look);
        enemy.player = walker.root;
        enemy.playerMuzzle = walker.muzzles[static_cast<size_t>(s.weapon)];
        enemy.actionTriggerer = stop;
        stop.enemyHandler = enemy;
        stop.lookAtPoint = lookAt;
        director.playerLookAtPoint.emplace_back(&lookAt);
        director.allObj.emplace_back(&enemy.gameObject());
    }
    veilBackdrop(w);
    addTitleMenuTutorials(w);
}

}  // namespace scenes
