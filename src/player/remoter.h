// The remote detonator, weapon 31 of the carrier: the fire button places a charge, the next press
// sets it off, and a reload takes the next charge into the hand. Handed out for a mission (with a
// mission message), its first reload brings back the weapon carried before, shatters the mission
// target and ends the level with success, once. It shares the firearm kinds' draw step, carrier
// messages, grenade and melee moves, clips and sounds.
#pragma once

#include <string>

#include "player/FirearmVariant.h"

namespace player {

class PlayerControllerWrapperScript;

class remoter : public FirearmVariant {
public:
    Clip placeSound;
    std::string placeAnim;
    int mask = 0;                // surfaces a charge sticks to
    Object handbomb;             // the charge shown in the hand
    std::string bombprefab;      // template of the charge (a remotebomb)
    Object bombposition;         // where a thrown charge appears
    Object bombInstance;         // the charge placed last
    bool bombready = false;      // a charge is placed and waits for the signal
    std::string messageOnRemoteThrow;  // non-empty marks the mission detonator
    platform::Ref<PlayerControllerWrapperScript> PCWS;
    bool isOnce = false;         // the mission end has happened

    static constexpr float kStickReach = 2.0f;  // how far along the view a charge finds a surface

    remoter();

    // Sets off the placed charge; refused while a clip plays.
    void fire() override;
    // Places a charge; refused while a clip plays or with no charge in the hand.
    void placebomb();

private:
    void onUpdate() override;

    void DrawModels() override;
    void StartReload() override;
    // A reload may always start but while one runs; the mission end sits at its head.
    bool ReloadAllowed() const override { return !isreloading; }
    void MissionEnd();
    void HoldPose(float d);

    platform::Routine PlaceSequence(float t);
    platform::Routine FireSequence();
    platform::Routine ReloadSequence(float t);
};

}  // namespace player
