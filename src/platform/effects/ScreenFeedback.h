// What the player's screen tells of the fight: the marker on the crosshair when a shot lands (a hit,
// a headshot, a kill), arcs on the screen edge toward whoever hurt the player, the brief red edge of
// a hurt and the low-health vignette's strength. The game writes it; the front end draws it; tests
// read it. Markers and arcs age in scaled time and expire.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/Transform.h"

namespace platform {

// Stronger kinds replace weaker ones still showing; a weaker one never hides a stronger.
enum class HitMarkerKind { Hit = 0, Headshot = 1, Kill = 2 };

struct HitMarker {
    HitMarkerKind kind = HitMarkerKind::Hit;
    double age = 0.0;
    float lifetime = 0.0f;
};

struct DamageArc {
    Vec3 from{0.0f};  // where the hurt came from
    double age = 0.0;
    float lifetime = 0.0f;
};

class ScreenFeedback : public Service {
public:
    explicit ScreenFeedback(World& world) : Service(world) {}

    float markerLifetime = 0.15f;  // seconds a hit or headshot marker shows
    float killLifetime = 0.4f;     // the kill confirmation stays a little longer
    float arcLifetime = 1.0f;      // seconds a damage arc takes to fade
    float painLifetime = 0.3f;     // the red edge of a hurt
    size_t maxArcs = 8;            // the oldest goes first when more come

    void showHitMarker(HitMarkerKind kind);
    void showDamageFrom(Vec3 from);
    void showPain();
    // 0 leaves the screen clear; 1 is the deepest low-health vignette.
    void setLowHealth(float strength);

    const std::optional<HitMarker>& marker() const { return marker_; }
    const std::vector<DamageArc>& arcs() const { return arcs_; }
    // 1 just after a hurt, falling to 0 over painLifetime.
    float pain() const;
    float lowHealth() const { return lowHealth_; }

    // The way to `from` on the screen of a view at `eye` turned by `rotation`, as an angle in
    // radians about the screen's centre: 0 straight up (ahead), positive clockwise (to the right),
    // ±pi behind. Height is left out, so an attacker above still reads as ahead.
    static float arcAngle(Vec3 eye, Quat rotation, Vec3 from);

    void onFrame(float dt) override;
    void onBeforeSceneUnload() override;

private:
    std::optional<HitMarker> marker_;
    std::vector<DamageArc> arcs_;
    double painAge_ = -1.0;
    float lowHealth_ = 0.0f;
};

}  // namespace platform
