// The menus' tutorial marker.
#include "menuscene/MMTutorial.h"

namespace menuscene {

platform::InstanceSlot<MMTutorial> MMTutorial::Instance;

void MMTutorial::onAwake() { Instance.take(this); }

}  // namespace menuscene
