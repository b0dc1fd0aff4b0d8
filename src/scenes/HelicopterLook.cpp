// The police helicopter's look.
#include "scenes/HelicopterLook.h"

#include "levelplay/TrafficVehicleRotatorScript.h"
#include "scenes/LookParts.h"

namespace scenes {

using namespace platform;

namespace {

// Assembles a helicopter from simple coloured shapes hung under an object the caller already has.
// The fixed body parts go straight onto that object, while the blades go onto two joints whose
// rotator scripts turn them. All positions are local to the parent part, so moving or turning the
// helicopter object carries the whole look along.
const Vec4 kNavy{0.1f, 0.14f, 0.26f, 1.0f};
const Vec4 kWhite{0.9f, 0.9f, 0.88f, 1.0f};
const Vec4 kDark{0.12f, 0.12f, 0.13f, 1.0f};
const Vec4 kCanopy{0.45f, 0.6f, 0.7f, 0.7f};

}  // namespace

void dressHelicopter(World& w, GameObject& heli) {
    // The 90 degree pitch lays the capsule's long y axis along z, the flight direction; the boom
    // below is turned the same way.
    lookPart(w, heli, "HullCabin", Shape::Capsule, {0, 0, 0.4f}, {2.6f, 6.0f, 2.6f}, kNavy, {90, 0, 0});
    lookPart(w, heli, "HullBand", Shape::Box, {0, -0.1f, 0.4f}, {2.66f, 0.5f, 3.6f}, kWhite);
    lookPart(w, heli, "Canopy", Shape::Sphere, {0, 0.25f, 2.6f}, {2.0f, 1.7f, 2.2f}, kCanopy);
    lookPart(w, heli, "HullBoom", Shape::Cylinder, {0, 0.35f, -4.6f}, {0.55f, 5.5f, 0.55f}, kNavy, {90, 0, 0});
    lookPart(w, heli, "HullFin", Shape::Box, {0, 1.1f, -7.1f}, {0.12f, 1.6f, 1.0f}, kWhite);
    lookPart(w, heli, "HullStabiliser", Shape::Box, {0, 0.4f, -6.6f}, {2.0f, 0.1f, 0.6f}, kNavy);
    lookPart(w, heli, "LampBeacon", Shape::Sphere, {0, 1.45f, 0.2f}, Vec3(0.25f), {1.0f, 0.25f, 0.15f, 1.0f});
    // Each pass builds one side. The struts reach from y -1.15 down to -1.95, which is the skid's
    // centre height, so legs and skid meet.
    for (float side : {-1.0f, 1.0f}) {
        lookPart(w, heli, side < 0 ? "StrutFrontL" : "StrutFrontR", Shape::Box, {side * 0.9f, -1.55f, 1.4f},
                 {0.1f, 0.8f, 0.1f}, kDark);
        lookPart(w, heli, side < 0 ? "StrutBackL" : "StrutBackR", Shape::Box, {side * 0.9f, -1.55f, -0.8f},
                 {0.1f, 0.8f, 0.1f}, kDark);
        lookPart(w, heli, side < 0 ? "SkidL" : "SkidR", Shape::Box, {side * 0.95f, -1.95f, 0.4f}, {0.14f, 0.12f, 4.2f},
                 kDark);
    }
    // The rotors turn a set angle every frame.
    GameObject& mast = lookPart(w, heli, "HullMast", Shape::Cylinder, {0, 1.45f, 0.4f}, {0.3f, 0.5f, 0.3f}, kDark);
    // The blades are children of the joint and centred on it, so turning the joint spins them
    // about their middles. Two crossed boxes look like four blades.
    GameObject& rotor = lookJoint(w, mast, "Rotor", {0, 0.3f, 0});
    rotor.addComponent<levelplay::TrafficVehicleRotatorScript>().rotations = {0.0f, 23.0f, 0.0f};
    lookPart(w, rotor, "BladeMainA", Shape::Box, Vec3(0.0f), {10.0f, 0.06f, 0.35f}, kDark);
    lookPart(w, rotor, "BladeMainB", Shape::Box, Vec3(0.0f), {0.35f, 0.06f, 10.0f}, kDark);
    GameObject& tail = lookJoint(w, heli, "TailRotor", {0.35f, 0.9f, -7.2f});
    // The tail rotor turns about x, its sideways axis, where the main rotor turns about y.
    tail.addComponent<levelplay::TrafficVehicleRotatorScript>().rotations = {31.0f, 0.0f, 0.0f};
    lookPart(w, tail, "BladeTail", Shape::Box, Vec3(0.0f), {0.05f, 1.8f, 0.2f}, kDark);
}

}  // namespace scenes
