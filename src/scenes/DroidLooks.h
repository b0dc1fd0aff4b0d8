// What the droids look like: machines in grey with the enemy's red and glowing sensor eyes. The
// wheeled droid is a boxy body between two spoked wheels (the spokes show them turning) under a
// gatling turret; the hover drone a ball with a rotor disc, fins and one big lens; the turret a
// squat post on a wide foot whose head, with its eye and laser tube, turns on top. Parts hang from
// the droid's own pieces (its hit volume, its wheels, its turning head), so they move with them.
#pragma once

#include "platform/core/World.h"

namespace scenes {

// The wheeled droid's body box (0.8 x 0.7 x 1.0 m, also the wreck's shell).
void dressWheelerBody(platform::World& w, platform::GameObject& body);
// A wheel turned about its own x axis: a tyre across it, a hub and spokes.
void dressWheel(platform::World& w, platform::GameObject& wheel);
// The gatling's barrel, spun about its own z as it fires: a cluster of tubes along it.
void dressGatlingBarrel(platform::World& w, platform::GameObject& barrel);
// The wheeled droid's gun turret box (0.4 x 0.25 x 0.5 m).
void dressGunTurret(platform::World& w, platform::GameObject& turret);
// The hover drone's ball (0.7 m), shattered with everything on it.
void dressHoverBall(platform::World& w, platform::GameObject& ball);
// The turret's post (a 0.9 x 1.2 m cylinder) and its turning head (0.6 x 0.4 x 0.7 m).
void dressTurretPost(platform::World& w, platform::GameObject& post);
void dressTurretHead(platform::World& w, platform::GameObject& head);
// The laser's muzzle: a tube along the head's aim ending in a glowing tip.
void dressLaserMuzzle(platform::World& w, platform::GameObject& muzzle);

}  // namespace scenes
