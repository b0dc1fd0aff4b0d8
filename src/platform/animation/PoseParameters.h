// The animator parameters that say how a figure stands, for whoever draws it: the behaviours set
// them, the front end poses the figure from them. A figure's animator carries those it uses.
#pragma once

namespace platform::pose {

inline constexpr const char* kSpeed = "Speed";        // float: metres per second of its walk
inline constexpr const char* kEngaging = "Engaging";  // bool: it knows of a target, the gun is up
inline constexpr const char* kCrouch = "Crouch";      // bool: it crouches (in cover)
inline constexpr const char* kFiredAt = "FiredAt";    // float: game time of its last shot
inline constexpr const char* kHitAt = "HitAt";        // float: game time it was last hit

}  // namespace platform::pose
