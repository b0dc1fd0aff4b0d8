// The player's movement and health: walking, running, crouching, jumping, falling and climbing from
// the touch controls, the camera height of the stance, the footstep sounds; hit points with
// regeneration and their read-out, hurt feedback, health kits and syringes, and the player's death.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace player {

class playerrotate;
class weaponselector;
class raycastfire;

class playercontroller : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;
    using Vec3 = platform::Vec3;

    playercontroller();

    // ---- Movement ---------------------------------------------------------------------------------
    bool respondstoInput = true;  // false while the weapon wheel is open
    Object mycamera;              // the view whose heading steers the movement

private:
    Object reference;  // holds the heading with pitch and roll removed

public:
    float jumpHeight = 2.0f;    // vertical speed given by a jump, units per second
    float jumpinterval = 1.5f;  // seconds between jumps, counted from the last airborne frame
    float nextjump = 1.2f;      // level time before which no jump starts
    float gravity = 20.0f;
    float speed = 4.0f;
    float normalspeed = 4.0f;
    float runspeed = 8.0f;
    float crouchspeed = 1.0f;
    float crouchHeight = 1.0f;
    bool crouching = false;
    float normalHeight = 2.0f;
    float camerahighposition = 1.75f;
    float cameralowposition = 0.9f;
    float cameranewpositionY = 0.0f;
    Vec3 cameranewposition{0.0f};
    float cameranextposition = 1.75f;
    float dampTime = 2.0f;
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 moveDirection{0.0f};  // units per second, handed to the mover each frame
    Vec3 localvelocity{0.0f};
    bool climbladder = false;  // written by a ladder volume
    Vec3 ladderposition{0.0f};
    Vec3 ladderforward{0.0f, 0.0f, 1.0f};
    Vec3 climbdirection{0.0f, 1.0f, 0.0f};
    float climbspeed = 2.0f;
    bool canclimb = true;  // cleared while crouching or reloading
    Vec3 addVector{0.0f};
    bool running = false;  // read by the firearms
    bool canrun = true;
    platform::Ref<platform::AudioSource> myAudioSource;   // movement loops and the jump sound
    platform::Ref<platform::AudioSource> myAudioSource2;  // leave-ground, landing and hurt sounds
    platform::AudioClip walkloop, runloop, crouchloop, climbloop;
    platform::AudioClip jumpclip, landclip;
    Vec3 targetDirection{0.0f};
    bool canrun2 = true;
    Vec3 targetVelocity{0.0f};
    float falldamage = 0.0f;  // a hurting landing deals airTime x falldamage x 2
    float airTime = 0.0f;
    float falltreshold = 2.0f;  // airborne seconds a landing must exceed to hurt
    bool prevGrounded = false;
    Object weaponroot;
    platform::Ref<platform::Animator> weaponanimator;
    Object head;
    platform::Ref<platform::Animator> headanimator;
    int mask = 0;  // layers that block standing up or crouching
    platform::Ref<platform::CharacterController> controller;
    platform::Ref<playerrotate> rotatescript;
    platform::Ref<weaponselector> inventory;
    float nextcheck = 0.0f;  // level time before which no landing sound plays
    platform::Ref<platform::Animator> crossHairAnimator;

    // ---- Health -----------------------------------------------------------------------------------
    float maxhitpoints = 1000.0f;
    float hitpoints = 1000.0f;  // may go below 0
    float regen = 100.0f;       // per second while below the maximum
    platform::Ref<platform::Text> healthtext;
    std::vector<platform::AudioClip> hurtsounds;  // slot 0 holds the clip played last
    platform::Ref<platform::Image> painflashtexture;
    Object recoilCamera;  // the camera object with the vertical look
    platform::Ref<raycastfire> rFire;
    std::string Deadplayer;      // template left where the player dies in a solo-style level
    std::string TDM_Deadplayer;  // template left where the player dies in a team match
    int healthKitAmount = 0;
    platform::Ref<platform::RichText> healthKitAmountText;
    int syringeAmount = 0;
    platform::Ref<platform::RichText> syringeAmountText;
    platform::Ref<platform::Image> healthBar;
    float playerHealthDiveder = 100.0f;

    // Hurts the player (also the answer to the "Damage" message).
    void Damage(float damage);
    void UseHealthKit();
    void IncrementHealthKit();
    // Heals a fifth of the maximum.
    void updateHealth();
    void AddSyringe();
    void SubtractSyringe();
    void useSyringe();
    // Starts the camera shake as a routine of this behaviour.
    void camerShaker();

    // Below this share of the maximum hit points the screen's edge darkens red.
    static constexpr float kLowHealthShare = 0.3f;
    // The vignette's strength (0 clear, 1 deepest) at a share of the maximum hit points.
    static float lowHealthVignette(float share);

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

    void GroundAndAirStep(float h, float v, bool run);
    void LadderStep(float v);
    void CrouchCheck();
    void GroundTransitions(bool grounded);
    // Returns false when the player object was switched off (a team-match death).
    bool DeathCheck();
    void Regenerate();
    // The read-out; returns the percentage shown.
    int RefreshHealthText();
    int ShownPercentage() const;
    // The low-health vignette follows the hit points: it shows below kLowHealthShare of the maximum.
    void ShowLowHealth();

    bool grounded() const;
    void SetLoop(const platform::AudioClip& clip);
    void SetAnimators(const char* name, bool value);
    platform::Routine LastManStandingHealth();
    platform::Routine CrossFadePainFlash(float alpha, float seconds);

    platform::RoutineId painFade = 0;
};

}  // namespace player
