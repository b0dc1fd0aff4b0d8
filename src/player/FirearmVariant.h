// What the further firearm kinds share beyond the firearm cycle: no pause check, the team-match
// reserve unless the kind opts out, a draw step that plays the ready sound at full volume and leaves
// the crosshair to the next trigger step, the empty-magazine step, and the standard reload with its
// magazine model. Each kind derives from it and tells only its shot, its reload and its moving parts.
#pragma once

#include <string>

#include "player/Firearm.h"

namespace player {

class FirearmVariant : public Firearm {
public:
    Object clipShell;                  // the magazine model, hidden in the first half of a reload
    platform::Ref<raycastfire> rFire;  // auto-fire kinds: the first shot resolution of the scene
    float smoothdamping = 2.0f;        // no use
    int ammoToReload = 0;              // no use

protected:
    // How a kind's frame differs from the others'.
    struct VariantStyle {
        bool autoFire = false;           // fires again while the shot resolution's auto-fire flag is set
        bool teamMatchRule = true;       // a team match gives the endless reserve
        bool emptyBash = true;           // an empty weapon bashes with "out of ammo"; else only the empty click
        bool emptyRearms = true;         // frames without the empty click allow reloading again
        bool handsNumbers = true;        // the ray kinds hand their numbers to the shot resolution
    };
    VariantStyle variant;

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void DrawStep() override;
    // The kind's own models at the end of the draw step.
    virtual void DrawModels() {}
    // After the rotation step: the kind's moving parts.
    virtual void MovingParts() {}

    // The empty-magazine step: a reload from the reserve, or with none the bash and the empty click.
    void EmptyStep();
    // The reload clip, its sound and the voice line, with the magazine model hidden for half of it.
    // Returns the clip's length.
    float PlayReload(const std::string& anim, const Clip& sound, bool voice = true);
    float ClipLength(const std::string& anim) const;
    void PlayClip(const std::string& anim, float clipSpeed = 0.0f);  // speed 0 leaves it as it is
    void PlayShotSound(platform::AudioSource* source);
    // A copy of a projectile template at `at`, with its position and rotation.
    void Launch(const std::string& projectile, const Object& at);
    // The weapon jumps back by `kick` and the view is asked to recoil.
    void Kick(float kick);
    // A full magazine's worth from the reserve; what the old magazine held is dropped.
    void TakeMagazine();
    // The reload that drops what the old magazine held and takes a full magazine from the reserve.
    platform::Routine StandardReload(float t);
    // Spent cases dropped at `shellPos` after the eject delay, without a push.
    platform::Routine DropCases(int count);
    platform::Routine HideMagazine(float s);
    // A shot that works the action after the fire clip: a pump or a bolt with its sound and a case,
    // after every shot when `everyShot`, else only while the magazine held two or more.
    platform::Routine CycledShot(float kick, Clip actionSound, std::string actionAnim, bool everyShot);

    void StartReload() override;

    // A shot that works its action holds the trigger and the reload until the action has ended,
    // also in the frame between the fire clip's end and the action clip's start.
    bool ShotBlocked() const override { return cycling || Firearm::ShotBlocked(); }
    bool ReloadAllowed() const override { return !cycling && Firearm::ReloadAllowed(); }
    void onDisable() override;

private:
    bool cycling = false;
};

}  // namespace player
