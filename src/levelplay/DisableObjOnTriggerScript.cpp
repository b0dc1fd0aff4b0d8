// The self-switching triggers.
#include "levelplay/DisableObjOnTriggerScript.h"

namespace levelplay {

// Both components deactivate their whole object, one on the player's entry, the other when it is
// disabled itself.
void DisableObjOnTriggerScript::OnPlayerEnter() { gameObject().setActive(false); }

void DisableObjOnDisableScript::onDisable() { gameObject().setActive(false); }

}  // namespace levelplay
