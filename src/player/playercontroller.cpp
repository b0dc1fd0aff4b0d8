// The player's movement and health.
#include "player/playercontroller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/SoundHandlerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/Physics.h"
#include "platform/core/World.h"
#include "platform/effects/ScreenFeedback.h"
#include "player/CamersShaker.h"
#include "player/playerrotate.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "progress/MMStatsHolder.h"
#include "teammatch/DTMManagerScript.h"
#include "words/GameMode.h"
#include "words/Tags.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;
namespace math = platform::math;

namespace {
constexpr int kSyringeWeapon = 33;  // the weapon shown while a syringe is used
}  // namespace

playercontroller::playercontroller() { answer("Damage", &playercontroller::Damage); }

// ---- Creation, enable, start ---------------------------------------------------------------------

void playercontroller::onAwake() {
    // A separate object carries the flattened heading, so onUpdate can turn it without turning the
    // view or the player.
    reference = world().createObject("reference");
    if (GameObject* root = weaponroot.get()) weaponanimator = root->getComponent<platform::Animator>();
    if (GameObject* h = head.get()) headanimator = h->getComponent<platform::Animator>();
    controller = getComponent<platform::CharacterController>();
    rotatescript = getComponent<playerrotate>();
    inventory = getComponent<weaponselector>();
}

void playercontroller::onEnable() {
    running = false;
    speed = normalspeed;
}

// A fallen player (switched off until the match brings him back, or gone) leaves a clear screen.
void playercontroller::onDisable() { world().service<platform::ScreenFeedback>().setLowHealth(0.0f); }

void playercontroller::onStart() {
    speed = normalspeed;
    cameranextposition = camerahighposition;
    // The healing items of a new level.
    syringeAmount = 0;
    if (auto* label = syringeAmountText.get()) label->text = std::to_string(syringeAmount);
    // The fade is stopped before the overlay is cleared; a fade still running would write its own
    // alpha over the 0 on a later frame.
    stopRoutine(painFade);
    painFade = 0;
    if (auto* overlay = painflashtexture.get()) overlay->color.w = 0.0f;
    startRoutine(LastManStandingHealth());
}

platform::Routine playercontroller::LastManStandingHealth() {
    co_await platform::waitSeconds(2.0);
    auto* flow = world().findObjectOfType<levelplay::SoloModeHandlerScript>();
    // Raises the maximum and refills the hit points together, so the read-out stands at 100
    // percent. Other modes keep their values.
    if (flow && flow->isLastManStanding) maxhitpoints = hitpoints = 1000.0f;
}

// ---- The frame -----------------------------------------------------------------------------------

bool playercontroller::grounded() const {
    auto* mover = controller.get();
    // Without a mover the player counts as airborne.
    return mover && mover->isGrounded();
}

// The order matters: the steps work out moveDirection from the velocity of the last move, the
// mover then applies it, and only after that is the ground tested again for take-off and landing.
// A death that switches the player off ends the frame before any of the later steps.
void playercontroller::onUpdate() {
    const float dt = time().deltaTime();
    const platform::Input& in = world().input();

    // 1. Heading: the camera's yaw alone.
    if (GameObject* ref = reference.get()) {
        if (GameObject* view = mycamera.get()) {
            // Dropping the pitch keeps forward level, so looking up or down neither slows the walk
            // nor pushes the player off the ground plane. If either object is gone, the last
            // heading stays.
            ref->transform().setRotation(math::quatFromEuler({0.0f, view->transform().eulerAngles().y, 0.0f}));
            forward = ref->transform().forward();
        }
    }
    // A quarter turn in the level plane: forward (0, 0, 1) gives right (1, 0, 0), and forward (1,
    // 0, 0) gives (0, 0, -1).
    right = Vec3(forward.z, 0.0f, -forward.x);

    // 2. Input.
    const float h = in.getAxis(InputGroup::Touch, "Horizontal");
    float v = in.getAxis(InputGroup::Touch, "Vertical");
    const bool run = in.getButton(InputGroup::Touch, "Run1");
    auto* mover = controller.get();
    // The velocity of the last move in the player's own axes, z being forward. The crosshair, the
    // movement loops, the run test and the animators all read it.
    localvelocity = mover ? transform().inverseTransformDirection(mover->velocity()) : Vec3(0.0f);
    if (auto* crosshair = crossHairAnimator.get()) crosshair->setBool("isWalk", localvelocity.z > 0.5f);
    if (run) v = 1.0f;  // holding run walks forward without the stick

    // 3. Climbing, or walking and falling.
    if (climbladder && !grounded() && canclimb)
        LadderStep(v);
    else
        GroundAndAirStep(h, v, run);

    // 4. Death.
    if (!DeathCheck()) return;

    // 5. Camera height toward the stance's.
    platform::Camera* camera = world().mainCamera();
    // At a 0.02 s frame the camera covers 8 percent of the way: crouching from 1.75 toward 0.9
    // lowers it to about 1.68 in the first frame.
    if (camera)
        cameranewpositionY = math::lerp(camera->transform().localPosition().y, cameranextposition, dt * 4.0f);

    // 6. Animators.
    const bool isGrounded = grounded();
    // The length includes the vertical part, so a falling player also reports speed to the
    // animators.
    const float moving = glm::length(localvelocity);
    for (auto* animator : {weaponanimator.get(), headanimator.get()}) {
        if (!animator) continue;
        animator->setBool("grounded", isGrounded);
        animator->setFloat("speed", moving, dampTime, 0.1f);
    }

    // 7. Camera position.
    if (camera) {
        // Position is read again and only its height replaced, so x and z stay as they are.
        Vec3 p = camera->transform().localPosition();
        cameranewposition = Vec3(p.x, cameranewpositionY, p.z);
        camera->transform().setLocalPosition(cameranewposition);
    }

    // 8. Move.
    if (mover) mover->move(moveDirection * dt);

    // 9-10. Leaving the ground and landing.
    const bool groundedNow = grounded();
    // Needs the ground state from before and after the move, so prevGrounded may only be updated
    // after this call.
    GroundTransitions(groundedNow);
    prevGrounded = groundedNow;

    // 11. Regeneration and the read-out.
    Regenerate();
}

void playercontroller::SetAnimators(const char* name, bool value) {
    if (auto* a = weaponanimator.get()) a->setBool(name, value);
    if (auto* a = headanimator.get()) a->setBool(name, value);
}

// Returning early for the clip already set lets callers ask each frame without cutting the loop.
// After a change the callers see a stopped source through isPlaying and start it.
void playercontroller::SetLoop(const platform::AudioClip& clip) {
    auto* source = myAudioSource.get();
    if (!source || source->clip == clip) return;
    // A source given another clip stops; the caller starts it again.
    source->clip = clip;
    source->stop();
}

void playercontroller::GroundAndAirStep(float h, float v, bool run) {
    const platform::Input& in = world().input();
    const float dt = time().deltaTime();
    const float now = time().timeSinceLevelLoad();

    // 1.
    if (auto* carrier = inventory.get()) carrier->hideweapons = false;
    // Cleared on each frame off the ladder, so leaving one needs no exit step of its own.
    if (auto* turn = rotatescript.get()) turn->climbing = false;

    // 2. Any stick input gives full speed.
    targetVelocity = math::normalized(h * right + v * forward);

    if (grounded()) {
        // 3. On the ground.
        airTime = 0.0f;
        // Handled before the height is applied, so a change of stance resizes the body in the same
        // frame.
        if (in.getButtonDown(InputGroup::CrossPlatform, "Crouch")) CrouchCheck();

        const float height = crouching ? crouchHeight : normalHeight;
        if (auto* mover = controller.get()) {
            mover->setHeight(height);
            // The centre sits at half the height, 1.0 standing and 0.5 crouched, which keeps the
            // bottom of the body at the player's origin while its height changes.
            mover->setCenter(Vec3(0.0f, height / 2.0f, 0.0f));
        }
        // Written only on the ground, while the ladder test needs the player airborne; that test
        // therefore sees the value of the last grounded frame unless something else has changed
        // it.
        canrun = canrun2 = canclimb = !crouching;
        cameranextposition = crouching ? cameralowposition : camerahighposition;

        // A held button counts, so the player jumps again once the interval has passed.
        if (in.getButton(InputGroup::CrossPlatform, "Jump") && now > nextjump) {
            nextjump = now + jumpinterval;
            // This is a speed, not a height: with the defaults, 2 units per second against a
            // gravity of 20 rises only about 0.1 units.
            moveDirection.y = jumpHeight;
            if (auto* source = myAudioSource.get()) source->playOneShot(jumpclip);
            SetAnimators("jump", true);
            if (crouching) CrouchCheck();  // stands up when there is room
        } else {
            SetAnimators("jump", false);
        }

        // Movement loop, by the speed of the previous frame.
        if (auto* source = myAudioSource.get()) {
            // The loop plays from a tenth of the current speed upward: at 4 units per second, from
            // 0.4. The speed field still holds last frame's choice, since step 5 sets it later.
            if (glm::length(localvelocity) / speed >= 0.1f) {
                // Exact float comparison works because step 5 copies speed straight from runspeed,
                // crouchspeed or normalspeed. Blending or scaling speed would break the choice of
                // loop.
                if (speed == runspeed) {
                    if (source->clip == walkloop || source->clip == crouchloop) SetLoop(runloop);
                } else if (speed == crouchspeed) {
                    if (source->clip == walkloop || source->clip == runloop) SetLoop(crouchloop);
                } else {
                    SetLoop(walkloop);
                }
                if (!source->isPlaying()) {
                    source->loop = true;
                    source->play();
                }
            } else {
                source->stop();
            }
        }
    } else {
        // 4. In the air.
        airTime += dt;
        moveDirection.y -= gravity * dt;
        // Moved along on each airborne frame, so the wait for the next jump is counted from the
        // landing and not from the take-off.
        nextjump = now + jumpinterval;
        if (auto* source = myAudioSource.get()) source->stop();
    }

    // 5. Running needs the standing stance and some forward speed already.
    const bool mayRun = run && canrun && canrun2;
    // The speed test looks at the last move, so a run from standstill begins with walking frames,
    // and a player held by a wall does not count as running. Since run forces v to 1, holding the
    // button is enough to get there.
    running = mayRun && localvelocity.z > 0.5f;
    speed = running ? runspeed : (crouching ? crouchspeed : normalspeed);

    // 6. The stick steers on the ground and in the air.
    if (respondstoInput) {
        // The direction has length 1 before scaling, so a half-pushed stick moves at full speed
        // and a diagonal is no faster than straight ahead.
        targetVelocity *= speed;
        moveDirection.x = targetVelocity.x;
        moveDirection.z = targetVelocity.z;
    } else {
        // Only the level part is stopped; the vertical speed remains, so a player in the air goes
        // on falling while input is off.
        moveDirection.x = 0.0f;
        moveDirection.z = 0.0f;
    }
}

// Replaces GroundAndAirStep for the frame and writes all of moveDirection, so any falling speed
// gathered before the ladder is dropped.
void playercontroller::LadderStep(float v) {
    // 1.
    if (auto* carrier = inventory.get()) carrier->hideweapons = true;
    // Kept at 0 while climbing, so a drop from the ladder is timed from the moment of letting go.
    airTime = 0.0f;
    crouching = false;

    // 2. Climbing sound.
    if (auto* source = myAudioSource.get()) {
        if (glm::length(localvelocity) / speed >= 0.1f) {
            SetLoop(climbloop);
            if (!source->isPlaying()) {
                source->loop = true;
                source->play();
            }
        } else {
            source->stop();
        }
    }

    // 3. Pull toward the ladder line.
    const Vec3 toLadder = ladderposition - transform().position();
    // Within 0.05 units there is no pull. This stops the player from swinging back and forth
    // across the point, and it keeps a zero vector away from glm::normalize, which would divide by
    // zero.
    addVector = glm::length(toLadder) > 0.05f ? glm::normalize(toLadder) : Vec3(0.0f);

    // 4. Face the ladder.
    if (auto* turn = rotatescript.get()) {
        turn->climbing = true;
        turn->ladderforward = ladderforward;
    }

    // 5. Along the ladder; no gravity.
    targetDirection = math::normalized(v * climbdirection) + addVector;
    // Two directions of up to length 1 are added, so the speed is not fixed at climbspeed: with
    // the default 2, climbing with a pull at right angles gives about 2.8 units per second.
    moveDirection = targetDirection * climbspeed;
}

void playercontroller::CrouchCheck() {
    auto& physics = world().service<platform::Physics>();
    // The 2.2 ray reaches a little above the standing height of 2.0. A hit leaves the stance as it
    // is, so a crouched player under a low ceiling stays down, even when he jumps.
    if (!physics.raycast(transform().position(), Vec3(0.0f, 1.0f, 0.0f), 2.2f, mask)) crouching = !crouching;
}

void playercontroller::GroundTransitions(bool groundedNow) {
    const float now = time().timeSinceLevelLoad();
    // Any loss of ground counts, so walking off an edge sounds the same as a jump.
    if (prevGrounded && !groundedNow) {
        if (auto* source2 = myAudioSource2.get()) source2->playOneShot(jumpclip);
    } else if (!prevGrounded && groundedNow) {
        // airTime still holds the whole flight here, because GroundAndAirStep clears it only on
        // the next grounded frame. With falldamage 10, a landing after 2.5 s costs 50 points; one
        // after exactly 2 s costs nothing.
        if (airTime > falltreshold) Damage(airTime * falldamage * 2.0f);
        auto* source = myAudioSource.get();
        if (!(source && source->isPlaying()) && now > nextcheck)
            if (auto* source2 = myAudioSource2.get()) source2->playOneShot(landclip);
        // Pushed on by each landing, heard or not, so a series of quick small landings stays quiet
        // until 0.8 s pass without one.
        nextcheck = now + 0.8f;
    }
}

// ---- Death -----------------------------------------------------------------------------------------

bool playercontroller::DeathCheck() {
    // The one place where death is decided: Damage merely lowers the hit points, and the check in
    // the player's frame acts on them.
    if (hitpoints > 0.0f) return true;
    GameObject& self = gameObject();
    const Vec3 position = transform().position();
    const platform::Quat rotation = transform().rotation();
    auto* holder = progress::MMStatsHolder::Instance.get();

    // Without a stats holder the death is handled as a solo one.
    if (holder && words::gameMode(holder->selectedMode) == words::GameMode::TeamMatch) {
        world().log().info("TDM Die!");
        // Switching off clears the low-health edge through onDisable. The false returned below
        // keeps Regenerate from running afterwards and drawing that edge again.
        self.setActive(false);
        if (auto* ui = levelplay::UIManagerScript::Insatnce.get()) ui->ToSetTDMPlayerUI(false);
        auto* match = teammatch::DTMManagerScript::Instance.get();
        if (match)
            if (auto* shots = rFire.get()) match->IncreamntInTeamADeathsCounter(shots->playerID);
        if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>()) director->TriggerPlayerDieTDMSFX();
        if (!TDM_Deadplayer.empty()) world().instantiate(TDM_Deadplayer, position, rotation);
        if (match) match->RespawnPlayer();
        // The player is switched off until the match brings it back: the rest of its frame is over.
        return false;
    }

    world().log().info("Solo Die!");
    if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>()) director->TriggerDieSFX();
    if (!Deadplayer.empty()) world().instantiate(Deadplayer, position, rotation);
    // The true returned next lets onUpdate finish its frame on this object, which relies on
    // destroy taking effect only later.
    world().destroy(self);
    return true;
}

// ---- Health ------------------------------------------------------------------------------------------

int playercontroller::ShownPercentage() const { return math::roundToInt(hitpoints / (maxhitpoints / 100.0f)); }

// 250 of 1000 points shows 25 and fills the bar to 0.25. The bar takes the rounded figure, so text
// and bar agree.
int playercontroller::RefreshHealthText() {
    const int shown = ShownPercentage();
    if (auto* label = healthtext.get()) label->text = std::to_string(shown);
    if (auto* bar = healthBar.get()) bar->setFillAmount(static_cast<float>(shown) / 100.0f);
    ShowLowHealth();
    return shown;
}

float playercontroller::lowHealthVignette(float share) {
    // Written as a negated test so that a share that is not a number also gives a clear screen.
    if (!(share < kLowHealthShare)) return 0.0f;
    // Faint just under the line, full at no health left.
    const float depth = 1.0f - std::max(share, 0.0f) / kLowHealthShare;
    // At a share of 0.15 the depth is 0.5 and the strength 0.675; just below 0.3 it starts near
    // 0.35, and at 0 or less it is 1.
    return 0.35f + 0.65f * depth;
}

void playercontroller::ShowLowHealth() {
    // A maximum of 0 counts as no health left and avoids the division.
    const float share = maxhitpoints > 0.0f ? hitpoints / maxhitpoints : 0.0f;
    world().service<platform::ScreenFeedback>().setLowHealth(lowHealthVignette(share));
}

void playercontroller::Regenerate() {
    // The gain is not capped, so the last step can pass the maximum by less than one frame's
    // worth, 2 points at 100 per second and 0.02 s.
    if (hitpoints < maxhitpoints) hitpoints += regen * time().deltaTime();
    RefreshHealthText();
}

void playercontroller::Damage(float damage) {
    // 1. Nothing hurts while a boss cutscene plays.
    if (GameObject* cutscene = world().findWithTag(words::kBossCutsceneTag)) {
        // What counts is whether the first child is active, not the tagged object itself, so a
        // tagged object whose first child is switched off does not shield the player.
        platform::Transform* first = cutscene->transform().child(0);
        if (first && first->gameObject().activeInHierarchy()) return;
    }
    platform::Random& random = world().random();

    // 2. Now and then the pain flash and the camera shake.
    if (random.range(1, 50) % 5 == 0) {
        stopRoutine(painFade);
        painFade = startRoutine(CrossFadePainFlash(10.0f, 0.5f));
        camerShaker();
        stopRoutine(painFade);
        painFade = startRoutine(CrossFadePainFlash(0.0f, 0.7f));
    }

    // 3. Recoil request to the camera.
    if (GameObject* cam = recoilCamera.get()) platform::sendMessage(*cam, "dorecoil", damage / 3.0f);

    // 4. A hurt sound unless the footsteps are playing; never the same clip twice in a row.
    auto* source = myAudioSource.get();
    auto* source2 = myAudioSource2.get();
    const bool busy = source && source->isPlaying();
    if (!busy && hitpoints >= 0.0f && source2 && hurtsounds.size() >= 2) {
        // Starting at 1 leaves out slot 0, the clip played last, which is why at least two clips
        // are required.
        const int i = random.range(1, static_cast<int>(hurtsounds.size()));
        source2->clip = hurtsounds[static_cast<size_t>(i)];
        source2->pitch = 0.9f + random.value() * 0.1f;
        source2->volume *= 0.5f;
        source2->play();
        // The chosen clip moves into slot 0: picking index 2 of a, b, c leaves c, b, a, so c is
        // out of the next draw.
        std::swap(hurtsounds[static_cast<size_t>(i)], hurtsounds[0]);
    }

    // 5-6. The loss, the red edge of the hurt and the read-out.
    hitpoints -= damage;
    world().service<platform::ScreenFeedback>().showPain();
    // Refreshed after the loss, so the test sees the new percentage: 190 of 1000 shows 19 and asks
    // for the low-health voice.
    if (RefreshHealthText() < 20)
        if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->TriggerAtLowHealthVO();
}

// Fades from whatever alpha the overlay has at the start. A duration of 0 or less skips the loop
// and leaves the alpha unchanged.
platform::Routine playercontroller::CrossFadePainFlash(float alpha, float seconds) {
    auto* overlay = painflashtexture.get();
    if (!overlay) co_return;
    const float from = overlay->color.w;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await platform::nextFrame();
        // Fetched again after each wait, since the overlay can disappear between frames.
        overlay = painflashtexture.get();
        if (!overlay) co_return;
        // Unscaled time lets the fade go on while the game's time is slowed or stopped.
        elapsed += time().unscaledDeltaTime();
        overlay->color.w = math::lerp(from, alpha, elapsed / seconds);
    }
}

void playercontroller::camerShaker() {
    if (CamersShaker* shaker = CamersShaker::Insatnce.get()) startRoutine(shaker->Shake());
}

void playercontroller::updateHealth() {
    // Capped at the maximum: 500 of 1000 becomes 700, while 850 becomes 1000 and not 1050.
    hitpoints = std::min(maxhitpoints, hitpoints + 0.2f * maxhitpoints);
    const int shown = ShownPercentage();
    if (auto* label = healthtext.get()) label->text = std::to_string(shown);
    // The divider has to stay at 100 to match RefreshHealthText, which redraws the same bar each
    // frame; any other value would make it jump.
    if (auto* bar = healthBar.get()) bar->setFillAmount(static_cast<float>(shown) / playerHealthDiveder);
    ShowLowHealth();
}

void playercontroller::UseHealthKit() {
    // At full health the kit is kept, not wasted.
    if (healthKitAmount > 0 && hitpoints < maxhitpoints) {
        healthKitAmount -= 1;
        updateHealth();
        if (auto* label = healthKitAmountText.get()) label->text = std::to_string(healthKitAmount);
    }
}

void playercontroller::IncrementHealthKit() {
    healthKitAmount += 1;
    if (auto* label = healthKitAmountText.get()) label->text = std::to_string(healthKitAmount);
}

void playercontroller::AddSyringe() {
    syringeAmount += 1;
    if (auto* label = syringeAmountText.get()) label->text = std::to_string(syringeAmount);
}

void playercontroller::SubtractSyringe() {
    // The guard keeps the count from going below 0 when none are left.
    if (syringeAmount > 0) {
        syringeAmount -= 1;
        if (auto* label = syringeAmountText.get()) label->text = std::to_string(syringeAmount);
    }
}

void playercontroller::useSyringe() {
    weaponselector* carrier = inventory.get();
    // The stock is tested before SubtractSyringe lowers it, so the last syringe still gets its
    // animation. No hit points are added here; this method only starts the selector's routine, and
    // not while the syringe is already the current weapon.
    if (carrier && carrier->currentweapon != kSyringeWeapon && syringeAmount > 0 && hitpoints < maxhitpoints)
        if (auto* found = world().findObjectOfType<weaponselector>()) startRoutine(found->StartSyringeAnimation());
    // The syringe is used up in every case.
    SubtractSyringe();
}

}  // namespace player
