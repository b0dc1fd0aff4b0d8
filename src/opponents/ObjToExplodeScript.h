// Scenery shattered on demand: level scripting or an animation calls ExplodeObjMesh() to break its
// object into pieces; what it shows when switched on comes with it.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace opponents {

class ObjToExplodeScript : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> objToExplode;
    std::vector<platform::Ref<platform::GameObject>> objToEnableOnStart;

    void ExplodeObjMesh();

private:
    void onEnable() override;
};

}  // namespace opponents
