// One frame of a team match on the first map with its eight members fighting (three mates, four
// bots and the player), headless at 60 Hz. The split comes from the same frame with parts of the
// members switched off: Arg 0 all of it; 1 without the soldier AI (controller, eyes, gun, aim,
// animation driver); 2 also without the navigation agents; 3 also without the physics bodies and
// colliders of the members. The differences are the AI, navigation and the members' physics; what
// is left in 3 is the rest (the level's own behaviours, the static world, the scheduler).
#include <benchmark/benchmark.h>

#include <string>

#include "opponents/HealthScript.h"
#include "platform/ai/AIAimRotator.h"
#include "platform/ai/AIAnimationDriver.h"
#include "platform/ai/AIController.h"
#include "platform/ai/AIGun.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/TestWorld.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

namespace {

template <class... T>
void switchOff(platform::GameObject& member) {
    (
        [&] {
            for (auto* c : member.getComponentsInChildren<T>(true)) c->setEnabled(false);
        }(),
        ...);
}

void BM_TeamMatchFrame(benchmark::State& state) {
    platform::testing::TestWorld t;
    t.world.log().setEcho(false);
    scenes::registerAll(t.world);
    std::string error;
    t.world.loadScene(scenes::prepareDirectStart(t.world, 1, 0, 0, error));
    t.seconds(3.0);  // the first wave is out and the teams have met
    const int without = static_cast<int>(state.range(0));
    int members = 0;
    for (auto* soldier : t.world.findObjectsOfType<opponents::HealthScript>()) {
        platform::GameObject& m = soldier->gameObject();
        ++members;
        if (without >= 1)
            switchOff<platform::AIController, platform::AITargetFinder, platform::AIGun, platform::AIAimRotator,
                      platform::AIAnimationDriver>(m);
        if (without >= 2) switchOff<platform::NavMeshAgent>(m);
        if (without >= 3) switchOff<platform::Collider>(m);
    }
    for (auto _ : state) t.frame();
    state.counters["soldiers"] = members;
}
BENCHMARK(BM_TeamMatchFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
