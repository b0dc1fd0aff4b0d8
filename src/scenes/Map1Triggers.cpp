// The first map's scripted pieces.
#include "scenes/Map1Triggers.h"

#include <string>

#include "levelplay/AutoDestroy.h"
#include "levelplay/AutoEnabler.h"
#include "levelplay/DisableObjOnTriggerScript.h"
#include "levelplay/ObjectEnableOnTriggerScript.h"
#include "levelplay/ShootingBillBoardScript.h"
#include "levelplay/ToEnableOrDisableInteractionScript.h"
#include "levelplay/TrafficVehicleRotatorScript.h"
#include "levelplay/TriggerDialogueScript.h"
#include "levelplay/TriggerPopUpOnTriggerScript.h"
#include "platform/core/Light.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "player/InGameAmmoPickup.h"
#include "progress/MMStatsHolder.h"
#include "scenes/LevelGeometry.h"
#include "scenes/LevelPickUps.h"
#include "scenes/LevelWidgets.h"
#include "words/GameMode.h"

namespace scenes {

using namespace platform;

namespace {

const Vec4 kLamp{1.0f, 0.85f, 0.5f, 1.0f};
const Vec4 kSteel{0.45f, 0.47f, 0.5f, 1.0f};
const Vec4 kBeacon{1.0f, 0.25f, 0.15f, 1.0f};

// Draws a shape at a point but gives it no collider; the shooting board, which has to be struck,
// adds its own.
GameObject& shapeAt(World& w, GameObject& parent, std::string name, Vec3 at, Vec3 size, Vec4 color,
                    Shape kind = Shape::Box) {
    GameObject& o = addPoint(w, parent, std::move(name), at);
    auto& look = o.addComponent<ShapeRenderer>();
    look.shape = kind;
    look.size = size;
    look.color = color;
    return o;
}

// The unseen counterpart of shapeAt: a sphere that reports who enters it and blocks nobody.
GameObject& volumeAt(World& w, GameObject& parent, std::string name, Vec3 at, float radius) {
    GameObject& o = addPoint(w, parent, std::move(name), at);
    auto& sphere = o.addComponent<SphereCollider>();
    sphere.setRadius(radius);
    sphere.setTrigger(true);
    return o;
}

GameObject& flickeringLamp(World& w, GameObject& parent, std::string name, Vec3 at) {
    GameObject& lamp = shapeAt(w, parent, std::move(name), at, Vec3(0.3f), kLamp, Shape::Sphere);
    // The light sits at the centre of this sphere, which could shut it in if it cast shadows.
    lamp.getComponent<ShapeRenderer>()->castShadows = false;
    lamp.addComponent<Light>().range = 12.0f;
    lamp.addComponent<levelplay::Lightflicker>();
    return lamp;
}

// A crate the helicopter drops by the dock: a weapon on it 3 times in 10, else a magazine; gone in a
// minute.
GameObject& buildSupplyDrop(World& w) {
    GameObject& drop = w.createObject(kSupplyDrop);
    // The landing place is built into the template, because the spawner in buildExtraction is
    // given just the template's name.
    drop.transform().setPosition(kExtractionPoint + Vec3(4.0f, 0.0f, 1.0f));
    shapeAt(w, drop, "Crate", {0.0f, 0.4f, 0.0f}, Vec3(0.8f), {0.3f, 0.4f, 0.25f, 1.0f});
    GameObject& weapon = hud::child(w, drop, "WeaponPickup", false);
    weapon.transform().setLocalPosition({0.0f, 0.8f, 0.0f});
    buildWeaponPickUp(w, weapon);
    GameObject& magazine = volumeAt(w, drop, "MagazinePickup", {0.0f, 0.8f, 0.0f}, 0.9f);
    shapeAt(w, magazine, "Model", {0.0f, 0.1f, 0.0f}, {0.3f, 0.2f, 0.4f}, {0.6f, 0.5f, 0.2f, 1.0f});
    magazine.addComponent<player::InGameAmmoPickup>().pickupObject = &magazine;
    // volumeAt returns an active object, so the magazine is switched off here to match the weapon,
    // which was created inactive. Both must start hidden, or the crate would offer more than the
    // one that AutoDestroy picks.
    magazine.setActive(false);
    auto& timed = drop.addComponent<levelplay::AutoDestroy>();
    timed.seconds = 60.0f;
    timed.weaponPickupHolder = &weapon;
    timed.magazinePickupHolder = &magazine;
    return drop;
}

// The extraction of a solo mission, copied in on the dock once it opens.
GameObject& buildExtraction(World& w) {
    // The positions below are map coordinates, such as the arrow over the ramp at x 4, so the root
    // has to stay at the origin. Opening calls the supply drop and shows the arrow, the ramp's top
    // swaps the arrow for the lamp, and the landing spot ends the mission.
    GameObject& root = w.createObject(kMap1Extraction);
    GameObject& extraction = hud::child(w, root, "Extraction");

    // Opening, it calls in the supply drop and raises the arrow over the ramp.
    hud::child(w, extraction, "SupplyCall").addComponent<levelplay::ObjectSpawnerScript>().obj = kSupplyDrop;
    GameObject& arrow = shapeAt(w, extraction, "ExtractionArrow", {4.0f, 3.5f, -24.0f}, {0.4f, 0.8f, 0.4f}, kBeacon);
    arrow.addComponent<levelplay::DisableObjOnDisableScript>();
    // Walking up the ramp lights the dock's lamp and takes the arrow away.
    GameObject& rampTop = volumeAt(w, extraction, "RampTop", {4.0f, 3.0f, -27.5f}, 1.6f);
    GameObject& dockLamp = flickeringLamp(w, extraction, "DockLamp", kExtractionPoint + Vec3(-3.0f, 2.5f, -2.0f));
    // Dark until RampTop switches it on.
    dockLamp.setActive(false);
    rampTop.addComponent<levelplay::ObjectEnableOnTriggerScript>().objectToEnable = {&dockLamp};
    rampTop.addComponent<levelplay::DisableObjOnTriggerScript>();
    // One such script has a single toSet for its whole list, so lighting the lamp and hiding the
    // arrow take two volumes. They share place and radius so that both happen at the same step of
    // the player's.
    auto& arrowOff = volumeAt(w, extraction, "ArrowOff", {4.0f, 3.0f, -27.5f}, 1.6f)
                         .addComponent<levelplay::ObjectEnableOnTriggerScript>();
    arrowOff.objectToEnable = {&arrow};
    arrowOff.toSet = false;

    // The landing spot: the beacon comes on, the weapons go quiet and the mission is over.
    GameObject& beacon = shapeAt(w, extraction, "Beacon", kExtractionPoint + Vec3(0.0f, 0.1f, 0.0f),
                                 {1.6f, 0.05f, 1.6f}, kBeacon, Shape::Cylinder);
    // The beacon and StandDown both start inactive and wait for LandingCall to enable them.
    beacon.setActive(false);
    GameObject& standDown = hud::child(w, extraction, "StandDown", false);
    auto& quiet = standDown.addComponent<levelplay::ToEnableOrDisableInteractionScript>();
    // The buttons are looked up by name when this builder runs. If the controls or one of the
    // buttons are missing, the list is just shorter and the rest of the extraction is still built.
    if (GameObject* controls = w.find("TouchControls/Controls"))
        for (const char* b : {"BtnGrenade", "BtnReload"})
            if (Transform* button = controls->transform().find(b)) quiet.objToDisable.emplace_back(&button->gameObject());
    // LandingCall and ExtractionPoint below are the same sphere twice, one for the pop-up with its
    // switches and one for the ending, so entering the spot sets off both.
    GameObject& landing = volumeAt(w, extraction, "LandingCall", kExtractionPoint, 1.5f);
    auto& popUp = landing.addComponent<levelplay::TriggerPopUpOnTriggerScript>();
    popUp.message = "Hold here, the helicopter is landing";
    popUp.objToEnable = {&beacon, &standDown};
    // The arrow is listed here as well because a player can reach the dock without crossing
    // ArrowOff: the ladder stands at x -6, about 10 m away from it.
    popUp.objToDisable = {&arrow};
    auto& end = volumeAt(w, extraction, "ExtractionPoint", kExtractionPoint, 1.5f)
                    .addComponent<levelplay::TriggerDialogueScript>();
    end.message = "Extraction reached. The yard is ours!";
    // This flag marks the message as the mission's end and not just a line of dialogue.
    end.IsMissionComplete = true;
    return root;
}

// With no stats holder this is false and the extraction is left out. buildMapPlacedLevels does the
// opposite and builds its levels when there is no holder.
bool soloMission() {
    const progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
    return holder && words::gameMode(holder->selectedMode) == words::GameMode::Solo;
}

}  // namespace

// Called from registerMap1Level and not from registerMapLevel, so other maps don't get these
// templates through the shared registration. The names must match those given to the spawner and
// the loader.
void registerMap1Triggers(World& world) {
    world.registerTemplate(kSupplyDrop, buildSupplyDrop);
    world.registerTemplate(kMap1Extraction, buildExtraction);
}

void placeMap1Triggers(World& w, GameObject& root) {
    // The radar and the board are placed in every mode, ahead of the check for a solo mission; the
    // extraction's pieces come after it.
    GameObject& pieces = w.createObject("Scripted", &root.transform());
    // The radar on the second warehouse turns a little every frame.
    GameObject& radar = shapeAt(w, pieces, "Radar", {22.0f, 7.6f, 22.0f}, {1.6f, 0.2f, 0.6f}, kSteel);
    radar.addComponent<levelplay::TrafficVehicleRotatorScript>().rotations = {0.0f, 1.5f, 0.0f};
    // The shooting board by the west wall notes what strikes it.
    GameObject& board = shapeAt(w, pieces, "ShootingBoard", {-39.0f, 1.5f, -10.0f}, {0.2f, 2.0f, 2.0f},
                                {0.9f, 0.9f, 0.85f, 1.0f});
    // Shots need a collider to strike, which the radar above does without. The size repeats the
    // drawn one.
    board.addComponent<BoxCollider>().setSize({0.2f, 2.0f, 2.0f});
    board.addComponent<levelplay::ShootingBillBoardScript>();
    // Solo missions get the extraction, copied in when it opens a while into the mission.
    if (!soloMission()) return;
    // The loader names the extraction's template and starts inactive, since being switched on is
    // what brings the copy in; an active one would open the extraction at the very start.
    GameObject& loader = hud::child(w, pieces, "ExtractionLoader", false);
    loader.addComponent<levelplay::TestHandler>().env = kMap1Extraction;
    // The timer sits on an active object of its own, because it has to run while the loader is
    // still off. After kExtractionDelay seconds it enables the loader.
    auto& opener = hud::child(w, pieces, "ExtractionTimer").addComponent<levelplay::AutoEnabler>();
    opener.objectList = {&loader};
    opener.timeInSeconds = kExtractionDelay;
}

}  // namespace scenes
