// The first map's team-match data.
#include "scenes/Map1TeamMatch.h"

#include <string>

#include "progress/MMStatsHolder.h"
#include "scenes/GamePlayData.h"
#include "scenes/TeamMatchTemplates.h"
#include "teammatch/TDMGamePlayHnadlerScript.h"

namespace scenes {

using namespace platform;

namespace {

// Team A by the south gate facing north, team B along the north wall facing south.
constexpr Vec3 kTeamAPoints[] = {{0, 0.1f, -14}, {-6, 0.1f, -12}, {4, 0.1f, -16}, {-14, 0.1f, -10}, {14, 0.1f, -14}};
constexpr Vec3 kTeamBPoints[] = {{-30, 0.1f, 34}, {0, 0.1f, 34}, {30, 0.1f, 34}, {-12, 0.1f, 26}, {12, 0.1f, 30}};

void points(World& w, GameObject& parent, const char* name, const Vec3* at, size_t n, float yaw) {
    GameObject& holder = w.createObject(name, &parent.transform());
    for (size_t i = 0; i < n; ++i) {
        GameObject& p = w.createObject(std::string(name) + std::to_string(i), &holder.transform());
        p.transform().setPosition(at[i]);
        p.transform().setRotation(glm::angleAxis(glm::radians(yaw), Vec3(0.0f, 1.0f, 0.0f)));
    }
}

}  // namespace

void buildMap1TeamMatch(World& w, const MapLayout& map) {
    if (!map.root) return;
    points(w, *map.root, kTeamASpawnsName, kTeamAPoints, std::size(kTeamAPoints), 0.0f);
    points(w, *map.root, kTeamBSpawnsName, kTeamBPoints, std::size(kTeamBPoints), 180.0f);
}

void wireMap1TeamMatch(World& w, GameObject& copy) {
    // The map data object of the map being played: the level manager wakes the one of its map.
    const auto* holder = progress::MMStatsHolder::Instance.get();
    Transform* env = copy.transform().find("TDMEnv" + std::to_string(holder ? holder->selectedEnvID : 0));
    GameObject* teamA = w.find(kTeamASpawnsName);
    GameObject* teamB = w.find(kTeamBSpawnsName);
    if (!env || !teamA || !teamB) return;
    auto& data = env->gameObject().addComponent<teammatch::TDMGamePlayHnadlerScript>();
    for (Transform* p : teamA->transform().children()) data.teamAPlayerPos.emplace_back(&p->gameObject());
    for (Transform* p : teamB->transform().children()) data.teamBPlayerPos.emplace_back(&p->gameObject());
    for (int id : kTeamMatchMateIDs) data.playerCompanion.push_back(teamMatchMateTemplate(id));
    data.teamBCompanion = teamMatchBotTemplates();
}

}  // namespace scenes
