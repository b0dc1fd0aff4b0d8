// The first map's team-match data.
#include "scenes/Map1TeamMatch.h"

#include <algorithm>
#include <string>

#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/TeamMatchTemplates.h"
#include "teammatch/TDMGamePlayHnadlerScript.h"

namespace scenes {

using namespace platform;

namespace {

// Team A by the south gate facing north, team B along the north wall facing south.
constexpr Vec3 kTeamAPoints[] = {{0, 0.1f, -14}, {-6, 0.1f, -12}, {4, 0.1f, -16}, {-14, 0.1f, -10}, {14, 0.1f, -14}};
// These five are also enemy spawning places in buildMap1Layout, so a wall or container moved onto
// one affects both lists.
constexpr Vec3 kTeamBPoints[] = {{-30, 0.1f, 34}, {0, 0.1f, 34}, {30, 0.1f, 34}, {-12, 0.1f, 26}, {12, 0.1f, 30}};

void points(World& w, GameObject& parent, const char* name, std::span<const Vec3> at, float yaw) {
    // wireMapTeamMatch later finds the holder by this name and takes its children as the spawn
    // places, so nothing else should be parented to it.
    GameObject& holder = w.createObject(name, &parent.transform());
    for (size_t i = 0; i < at.size(); ++i) {
        GameObject& p = w.createObject(std::string(name) + std::to_string(i), &holder.transform());
        p.transform().setPosition(at[i]);
        // A turn about the vertical axis: yaw 0 looks along +z, 180 along -z.
        p.transform().setRotation(glm::angleAxis(glm::radians(yaw), Vec3(0.0f, 1.0f, 0.0f)));
    }
}

// The map number of the level scene now loaded; 0 for a scene that is no map's.
size_t loadedMap(const World& w) {
    // The map number is the scene's index in this list, so reordering the list changes which map
    // data gets wired. A name at the front and a name not found both give 0.
    const auto& scenes = levelSceneNames();
    const auto found = std::find(scenes.begin(), scenes.end(), w.activeSceneName());
    return found == scenes.end() ? 0 : static_cast<size_t>(found - scenes.begin());
}

}  // namespace

void buildMap1TeamMatch(World& w, const MapLayout& map) { buildMapTeamMatch(w, map, kTeamAPoints, kTeamBPoints); }

void buildMapTeamMatch(World& w, const MapLayout& map, std::span<const Vec3> teamA, std::span<const Vec3> teamB) {
    // Without a root no holders are made, and wireMapTeamMatch then leaves the map data untouched.
    if (!map.root) return;
    points(w, *map.root, kTeamASpawnsName, teamA, 0.0f);
    points(w, *map.root, kTeamBSpawnsName, teamB, 180.0f);
}

void wireMapTeamMatch(World& w, GameObject& copy) {
    // Map 1, for example, looks for the child "TDMEnv1" of the copy.
    Transform* env = copy.transform().find("TDMEnv" + std::to_string(loadedMap(w)));
    GameObject* teamA = w.find(kTeamASpawnsName);
    GameObject* teamB = w.find(kTeamBSpawnsName);
    // Checked before the component is added, so the map data gets either the whole wiring or none
    // of it. The level scene's spawn holders must therefore exist before this is called.
    if (!env || !teamA || !teamB) return;
    auto& data = env->gameObject().addComponent<teammatch::TDMGamePlayHnadlerScript>();
    for (Transform* p : teamA->transform().children()) data.teamAPlayerPos.emplace_back(&p->gameObject());
    for (Transform* p : teamB->transform().children()) data.teamBPlayerPos.emplace_back(&p->gameObject());
    // The companions are templates, whereas the spawn places above are objects living in the level
    // scene.
    for (int id : kTeamMatchMateIDs) data.playerCompanion.push_back(teamMatchMateTemplate(id));
    data.teamBCompanion = teamMatchBotTemplates();
}

}  // namespace scenes
