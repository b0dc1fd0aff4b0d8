// The frame loop shared by every runner (window, headless, tests, bots). One call of
// World::step(dt) runs one frame, in this order:
//
//   1. time       real and scaled frame time, frame count; input takes what was written since
//                 the last frame
//   2. starts     start hooks of behaviours created or enabled since the last pass
//   3. fixed      zero or more physics steps of the fixed step (at most a few per frame):
//                 starts, fixed-step hooks, then the services' fixed step (physics, contacts)
//   4. update     starts, then the frame hooks of every active, enabled, started behaviour
//   5. services   per-frame services (navigation agents, audio)
//   6. scheduled  scheduled calls that are due, in the order they fall due
//   7. routines   routines whose wait is over, in the order they were started
//   8. late       the after-frame hooks
//   9. end        deferred destruction, then a scene load asked for during the frame, then the
//                 services' end of frame (the preference store commits here)
//
// Within one phase, hooks run in hierarchy order (scene roots in order, depth first), then by
// the order of components on the object, so every run repeats exactly.
#pragma once

#include "platform/core/World.h"
