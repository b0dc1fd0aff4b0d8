// Scenery shattered on demand.
#include "opponents/ObjToExplodeScript.h"

#include "platform/core/World.h"
#include "platform/effects/MeshShatter.h"

namespace opponents {

// Switches on the listed objects each time the component is enabled, and hands objToExplode to the
// mesh shatter service on request, skipping empty references.
void ObjToExplodeScript::onEnable() {
    for (auto& o : objToEnableOnStart)
        if (platform::GameObject* shown = o.get()) shown->setActive(true);
}

void ObjToExplodeScript::ExplodeObjMesh() {
    if (platform::GameObject* o = objToExplode.get()) world().service<platform::MeshShatter>().shatter(*o);
}

}  // namespace opponents
