// The first map's team-match data.
#include "scenes/Map1TeamMatch.h"

#include <string>

#include "scenes/GamePlayData.h"
#include "scenes/TeamMatchTemplates.h"
#include "teammatch/TDMGamePlayHnadlerScript.h"

namespace scenes {

using namespace platform;

namespace {

// Team A by the south gate facing north, team B along the north wall facing south.
constexpr Vec3 kTeamAPoints[] = {{0, 0.1f, -14}, {-6, 0.1f, -12}, {4, 0.1f, -16}, {-14, 0.1f, -10}, {14, 0.1f, -14}};
constexpr Vec3 kTeamBPoints[] = {{-30, 0.1f, 34}, {0, 0.1f, 34}, {30, 0.1f, 34}, {-12, 0.1f, 26}, {12, 0.1f, 30}};

std::vector<Ref<GameObject>> points(World& w, GameObject& parent, const char* name, const Vec3* at, size_t n, float yaw) {
    GameObject& holder = w.createObject(name, &parent.transform());
    std::vector<Ref<GameObject>> list;
    for (size_t i = 0; i < n; ++i) {
        GameObject& p = w.createObject(std::string(name) + std::to_string(i), &holder.transform());
        p.transform().setPosition(at[i]);
        p.transform().setRotation(glm::angleAxis(glm::radians(yaw), Vec3(0.0f, 1.0f, 0.0f)));
        list.emplace_back(&p);
    }
    return list;
}

}  // namespace

void buildMap1TeamMatch(World& w, const MapLayout& map) {
    GameObject* copy = w.find(std::string(kGamePlayDataTemplate) + "(Clone)");
    Transform* env = copy ? copy->transform().find("TDMEnv0") : nullptr;
    if (!env || !map.root) return;
    auto& data = env->gameObject().addComponent<teammatch::TDMGamePlayHnadlerScript>();
    data.teamAPlayerPos = points(w, *map.root, "TeamASpawns", kTeamAPoints, std::size(kTeamAPoints), 0.0f);
    data.teamBPlayerPos = points(w, *map.root, "TeamBSpawns", kTeamBPoints, std::size(kTeamBPoints), 180.0f);
    for (int id : kTeamMatchMateIDs) data.playerCompanion.push_back(teamMatchMateTemplate(id));
    data.teamBCompanion = teamMatchBotTemplates();
}

}  // namespace scenes
