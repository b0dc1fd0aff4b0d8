// The autoplay bot and the runner that plays levels in a row with it.
#include "app/AutoplayBot.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/HeadlessRunner.h"
#include "app/TeamMatchAutoplay.h"
#include "levelplay/BombDiffusalController.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "opponents/DroidHealth.h"
#include "opponents/HealthScript.h"
#include "platform/core/MathUtil.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetInput.h"
#include "player/camerarotate.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "teammatch/PlayerCompanionHandlerScript.h"
#include "words/GameMode.h"
#include "words/Tags.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"

namespace app {

namespace {

using platform::GameObject;
using platform::InputGroup;
using platform::Vec3;

constexpr float kChest = 1.2f;        // metres above an enemy's feet the bot aims at
constexpr float kCloseEnough = 7.0f;  // metres from a visible enemy the bot stops walking in

// The result screen's button of that name, if the screen is open.
GameObject* screenButton(const scenes::GamePlayParts& parts, int screen, const char* name) {
    if (screen >= static_cast<int>(parts.screens.size())) return nullptr;
    GameObject* s = parts.screens[static_cast<size_t>(screen)].get();
    if (!s || !s->activeInHierarchy()) return nullptr;
    platform::Transform* b = s->transform().find(name);
    return b ? &b->gameObject() : nullptr;
}

bool tappable(GameObject* button) {
    auto* s = button ? button->getComponent<platform::Selectable>() : nullptr;
    return s && s->isInteractable();
}

// Turns the player's body by yaw and its camera by pitch toward `target`, as settled look input would.
void turnToward(player::playerrotate& pr, player::camerarotate& cr, Vec3 target, bool level) {
    namespace math = platform::math;
    auto parentRotation = [](const platform::Transform& t) {
        return t.parent() ? t.parent()->rotation() : platform::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    };
    const Vec3 eye = cr.transform().position();
    Vec3 d = glm::inverse(parentRotation(pr.transform()) * pr.originalRotation) * (target - eye);
    if (std::hypot(d.x, d.z) > 1e-5f) {
        pr.rotationX = math::clamp(glm::degrees(std::atan2(d.x, d.z)), pr.minimumX, pr.maximumX);
        pr.transform().setLocalRotation(pr.originalRotation * math::angleAxis(pr.rotationX, Vec3(0.0f, 1.0f, 0.0f)));
    }
    float pitch = 0.0f;
    if (!level) {
        d = glm::inverse(parentRotation(cr.transform()) * cr.originalRotation) * (target - eye);
        pitch = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    }
    cr.rotationY = math::clamp(pitch, cr.minimumY, cr.maximumY);
    cr.transform().setLocalRotation(cr.originalRotation * math::angleAxis(cr.rotationY, Vec3(-1.0f, 0.0f, 0.0f)));
}

GameObject* rootOf(GameObject* o) { return o ? &o->transform().root()->gameObject() : nullptr; }

// A soldier or a droid still standing, and not one of the player's team-match mates.
bool alive(const GameObject& o) {
    if (o.getComponent<teammatch::PlayerCompanionHandlerScript>()) return false;
    if (auto* soldier = o.getComponent<opponents::HealthScript>()) return soldier->health > 0.0f;
    if (auto* droid = o.getComponent<opponents::DroidHealth>()) return !droid->isDead();
    return false;
}

// The objects of the soldiers and droids still standing, from the world's index of behaviours (a
// walk of the whole scene every frame cost more than the rest of the bot).
std::vector<GameObject*> livingEnemies(const platform::World& world) {
    std::vector<GameObject*> out;
    for (auto* soldier : world.findObjectsOfType<opponents::HealthScript>())
        if (alive(soldier->gameObject())) out.push_back(&soldier->gameObject());
    for (auto* droid : world.findObjectsOfType<opponents::DroidHealth>())
        if (!droid->getComponent<opponents::HealthScript>() && alive(droid->gameObject()))
            out.push_back(&droid->gameObject());
    return out;
}

// Where the bot aims: at a droid's hit volume, at a soldier's chest.
Vec3 aimPoint(const GameObject& enemy) {
    for (platform::Collider* c : enemy.getComponentsInChildren<platform::Collider>())
        if (c->compareTag(words::kDroidsAITag)) return c->bounds().center;
    return enemy.transform().position() + Vec3(0.0f, kChest, 0.0f);
}

// The volume of the nearest bomb still to defuse, if any.
platform::SphereCollider* nearestBomb(platform::World& world, Vec3 feet) {
    platform::SphereCollider* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (auto* bomb : world.findObjectsOfType<levelplay::BombDiffusalController>()) {
        auto* volume = bomb->getComponent<platform::SphereCollider>();
        if (!volume || !volume->enabled()) continue;
        const float dist = glm::distance(bomb->transform().position(), feet);
        if (dist < bestDist) bestDist = dist, best = volume;
    }
    return best;
}

}  // namespace

AutoplayBot::AutoplayBot(platform::World& world) : world_(world) {}

void AutoplayBot::letGo() {
    platform::Input& in = world_.input();
    in.setButton(InputGroup::Touch, "Fire1", false);
    in.setButton(InputGroup::CrossPlatform, "Aim", false);
    in.setAxis(InputGroup::Touch, "Vertical", 0.0f);
    in.setAxis(InputGroup::Touch, "Horizontal", 0.0f);
    if (reloadHeld_) in.setButton(InputGroup::CrossPlatform, "Reload", false);
    reloadHeld_ = false;
}

void AutoplayBot::update() {
    platform::Input& in = world_.input();
    const scenes::GamePlayParts parts = scenes::findGamePlayParts(world_);
    // The result screens: Next after a win, Restart after a failure (the fallen player is gone by then).
    GameObject* next = screenButton(parts, levelplay::UIManagerScript::kMissionCompleteScreen, "BtnNext");
    GameObject* restart = screenButton(parts, levelplay::UIManagerScript::kMissionFailedScreen, "BtnRestart");
    if (!next && !restart) tapped_ = false;
    if (next || restart) {
        letGo();
        // One tap: the screen's button starts the load, which takes a moment.
        if (pressResultButtons && !tapped_) {
            if (tappable(next)) tapped_ = platform::tap(*next);
            else if (tappable(restart)) tapped_ = platform::tap(*restart);
        }
        return;
    }
    // After an ad break the continue panel waits: carry on, as a player would.
    if (platform::Transform* resume = parts.root ? parts.root->transform().find("UIManager/SurvivalContinuePanel/BtnContinue") : nullptr;
        resume && resume->gameObject().activeInHierarchy() && tappable(&resume->gameObject())) {
        letGo();
        platform::tap(resume->gameObject());
        return;
    }
    if (!parts.player || !parts.camera) return letGo();

    auto* pr = parts.player->getComponentInChildren<player::playerrotate>();
    auto* cr = parts.player->getComponentInChildren<player::camerarotate>();
    if (!pr || !cr) return letGo();
    const platform::Transform& view = parts.camera->transform();
    const Vec3 eye = view.position();
    auto& physics = world_.service<platform::Physics>();

    // The living enemies; the nearest one the aim ray would reach, and the nearest of all.
    GameObject* visible = nullptr;
    GameObject* nearest = nullptr;
    float visibleDist = std::numeric_limits<float>::max(), nearestDist = visibleDist;
    for (GameObject* standing : livingEnemies(world_)) {
        GameObject* enemy = rootOf(standing);
        const Vec3 aim = aimPoint(*enemy);
        const float dist = glm::length(aim - eye);
        if (dist < nearestDist) nearestDist = dist, nearest = enemy;
        if (dist >= visibleDist || dist < 1e-3f) continue;
        platform::RaycastHit hit;
        if (physics.raycast(eye, (aim - eye) / dist, dist + 1.0f, platform::Physics::kDefaultRaycastLayers, hit) &&
            rootOf(hit.gameObject()) == enemy)
            visibleDist = dist, visible = enemy;
    }

    // An empty magazine is reloaded.
    bool reload = false;
    if (auto* ws = parts.player->getComponentInChildren<player::weaponselector>()) reload = ws->currentammo <= 0;
    if (reload != reloadHeld_) in.setButton(InputGroup::CrossPlatform, "Reload", reload);
    reloadHeld_ = reload;

    // A bomb being defused is not left: the bot stands still in it and fights from there.
    const Vec3 feet = parts.player->transform().position();
    platform::SphereCollider* bomb = nearestBomb(world_, feet);
    const bool defusing = bomb && glm::distance(bomb->transform().position(), feet) < bomb->radius() * 0.6f;

    const double now = world_.time().timeExact();
    if (visible) {
        turnToward(*pr, *cr, aimPoint(*visible), false);
        platform::RaycastHit hit;
        const bool onTarget = physics.raycast(view.position(), view.forward(), 200.0f,
                                              platform::Physics::kDefaultRaycastLayers, hit) &&
                              rootOf(hit.gameObject()) == visible;
        in.setButton(InputGroup::Touch, "Fire1", onTarget && !reload);
        // Aimed shots spread less; a far enemy is closed in on while firing.
        in.setButton(InputGroup::CrossPlatform, "Aim", true);
        in.setAxis(InputGroup::Touch, "Vertical", visibleDist > kCloseEnough && !defusing ? 1.0f : 0.0f);
        in.setAxis(InputGroup::Touch, "Horizontal", 0.0f);
        stuckSince_ = now;
        lastPosition_ = parts.player->transform().position();
        return;
    }
    in.setButton(InputGroup::Touch, "Fire1", false);
    in.setButton(InputGroup::CrossPlatform, "Aim", false);
    if (defusing || (!nearest && !bomb)) {
        in.setAxis(InputGroup::Touch, "Vertical", 0.0f);
        in.setAxis(InputGroup::Touch, "Horizontal", 0.0f);
        stuckSince_ = now;
        return;
    }

    // Walk the navigation path toward the nearest bomb, else the nearest enemy, stepping aside when
    // held up by cover.
    Vec3 goal = bomb ? bomb->transform().position() : nearest->transform().position();
    platform::NavPath path;
    if (world_.service<platform::Navigation>().calculatePath(feet, goal, path))
        for (const Vec3& c : path.corners)
            if (std::hypot(c.x - feet.x, c.z - feet.z) > 0.6f) {
                goal = c;
                break;
            }
    turnToward(*pr, *cr, Vec3(goal.x, eye.y, goal.z), true);
    in.setAxis(InputGroup::Touch, "Vertical", 1.0f);
    if (glm::length(feet - lastPosition_) > 0.5f) {
        lastPosition_ = feet;
        stuckSince_ = now;
    } else if (now - stuckSince_ > 1.5) {
        sidestep_ = world_.random().value() < 0.5f ? -1.0f : 1.0f;
        sidestepUntil_ = now + 1.0;
        stuckSince_ = now;
    }
    in.setAxis(InputGroup::Touch, "Horizontal", now < sidestepUntil_ ? sidestep_ : 0.0f);
}

std::string formatOutcome(const LevelOutcome& o) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "mode %d, map %d, level %d: %s, kills %d, headshots %d, coins %d, %.1f game s, %.2f wall s", o.mode,
                  o.map, o.level, o.result.c_str(), o.kills, o.headshots, o.coins, o.gameSeconds, o.wallSeconds);
    return o.note.empty() ? std::string(buf) : std::string(buf) + ", " + o.note;
}

namespace {

// The mode's first level on the next map that has levels after `map`, if any.
bool startOnNextMap(platform::World& world, int mode, int map) {
    for (int next : scenes::mapsWithLevels(world)) {
        if (next <= map) continue;
        std::string error;
        const std::string scene =
            scenes::prepareDirectStart(world, mode, next, scenes::levelNumbers(mode).first, error);
        if (scene.empty()) continue;
        world.loadScene(scene);
        return true;
    }
    return false;
}

}  // namespace

LevelOutcome playToResult(platform::World& world, AutoplayBot& bot, double fps, double timeoutSeconds) {
    // A team match has a result screen of its own.
    if (auto* h = progress::MMStatsHolder::Instance.get(); h && words::gameMode(h->selectedMode) == words::GameMode::TeamMatch)
        return playTeamMatch(world, bot, fps, timeoutSeconds);
    LevelOutcome o;
    if (auto* holder = progress::MMStatsHolder::Instance.get())
        o.mode = holder->selectedMode, o.map = holder->selectedEnvID, o.level = holder->selectedLevelID;
    auto coins = [&] { return world.service<platform::PreferenceStore>().getInt(progress::keys::haveCoins); };
    const double frameTime = 1.0 / fps;
    auto step = [&] {
        bot.update();
        world.step(frameTime);
    };
    const int coinsBefore = coins();
    const double startTime = world.time().timeExact();
    const auto wallStart = std::chrono::steady_clock::now();
    const bool pressed = bot.pressResultButtons;
    bot.pressResultButtons = false;
    RunReport state;
    for (bool first = true;; first = false) {
        step();
        if (first) world.forEachObject([&](GameObject& obj) { o.objectsAtStart += obj.isDestroyPending() ? 0 : 1; });
        state = RunReport{};
        readLevelState(world, state);
        if (state.levelState == "mission complete" || state.levelState == "mission failed") break;
        // A reward level shows its weapon or mode first; the player goes on to the results.
        if (state.levelState == "reward")
            if (auto* gm = levelplay::GameManagerScript::Instance.get(); gm && gm->rewardScreen)
                if (platform::Transform* go = gm->rewardScreen->transform().find("RewardContent/BtnRewardContinue");
                    go && tappable(&go->gameObject()))
                    platform::tap(go->gameObject());
        if (world.time().timeExact() - startTime > timeoutSeconds) break;
    }
    if (state.levelState == "mission complete") {
        o.result = "won";
        // The screen counts up and pays before it offers Next.
        const scenes::GamePlayParts parts = scenes::findGamePlayParts(world);
        for (int i = 0;
             i < 6000 && !tappable(screenButton(parts, levelplay::UIManagerScript::kMissionCompleteScreen, "BtnNext")); ++i)
            step();
    } else {
        o.result = state.levelState == "mission failed" ? "failed" : "timeout";
    }
    bot.pressResultButtons = pressed;
    o.kills = state.kills;
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) o.headshots = gm->totalHeadshot;
    o.coins = coins() - coinsBefore;
    o.gameSeconds = world.time().timeExact() - startTime;
    o.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return o;
}

std::vector<LevelOutcome> autoplay(platform::World& world, int levels, double fps,
                                   const std::function<void(const LevelOutcome&)>& onLevel, double timeoutSeconds,
                                   std::string* stopped) {
    auto stop = [&](const std::string& why) {
        if (stopped) *stopped = why;
    };
    std::vector<LevelOutcome> out;
    AutoplayBot bot(world);
    const double frameTime = 1.0 / fps;
    auto step = [&] {
        bot.update();
        world.step(frameTime);
    };
    for (int n = 0; n < levels; ++n) {
        bot.pressResultButtons = false;
        LevelOutcome o = playToResult(world, bot, fps, timeoutSeconds);
        // A team match ends in the menu, with nothing to go on to.
        if (auto* h = progress::MMStatsHolder::Instance.get(); h && words::gameMode(h->selectedMode) == words::GameMode::TeamMatch) {
            if (o.result != "timeout") leaveTeamMatchResult(world, fps, o);
            out.push_back(o);
            if (onLevel) onLevel(out.back());
            break;
        }
        out.push_back(o);
        if (onLevel) onLevel(o);
        if (n + 1 == levels) break;

        // On to the next level: Next or Restart on the screen; a timed-out level is started again.
        if (o.result == "timeout") {
            std::string error;
            const std::string scene = scenes::prepareDirectStart(world, o.mode, o.map, o.level, error);
            if (scene.empty()) {
                stop("level " + std::to_string(o.level) + " could not be started again: " + error);
                break;
            }
            world.loadScene(scene);
            continue;
        }
        // The last level of the ladder has no Next: the next map's first level follows.
        const scenes::GamePlayParts parts = scenes::findGamePlayParts(world);
        if (o.result == "won" && !tappable(screenButton(parts, levelplay::UIManagerScript::kMissionCompleteScreen,
                                                         "BtnNext"))) {
            if (startOnNextMap(world, o.mode, o.map)) continue;
            stop("level " + std::to_string(o.level) + " is the last of mode " + std::to_string(o.mode) +
                 " on map " + std::to_string(o.map) + ", and no later map has levels");
            break;
        }
        bot.pressResultButtons = true;
        bool started = false;
        for (int i = 0; i < 6000 && !started; ++i) {
            step();
            RunReport now;
            readLevelState(world, now);
            started = now.levelActive && (now.levelState == "countdown" || now.levelState == "playing") && now.kills == 0;
        }
        if (!started) {
            stop("the level after level " + std::to_string(o.level) + " did not start");
            break;
        }
    }
    bot.pressResultButtons = true;
    return out;
}

}  // namespace app
