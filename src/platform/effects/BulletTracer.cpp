// The bullet-tracer effect.
#include "platform/effects/BulletTracer.h"

#include <algorithm>

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

// Records each shot twice: in a bounded request history whose copies never age, and in the live
// list, which onUpdate ages and prunes. A direction that normalizes to zero reaches neither.
void BulletTracer::shoot(Vec3 origin, Vec3 direction, float airLength, float underwaterLength, bool isPlayer) {
    Vec3 unit = math::normalized(direction);
    if (unit == Vec3(0.0f)) {
        world().log().warning("BulletTracer on '" + gameObject().path() + "': tracer with a zero direction skipped");
        return;
    }
    Tracer t;
    t.from = origin;
    t.direction = unit;
    t.to = origin + unit * airLength;
    t.airLength = airLength;
    t.underwaterLength = underwaterLength;
    t.isPlayer = isPlayer;
    // Copied per shot, so a later change of the field affects only new tracers.
    t.lifetime = lifetime;
    requests_.push_back(t);
    // After 257 shots the history holds 256 entries, while requestCount_ reads 257.
    if (requests_.size() > kHistory) requests_.pop_front();
    ++requestCount_;
    live_.push_back(t);
}

void BulletTracer::onUpdate() {
    double dt = time().deltaTime();
    for (auto& t : live_) t.age += dt;
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [](const Tracer& t) { return Time::reached(t.age, t.lifetime); }),
                live_.end());
}

}  // namespace platform
