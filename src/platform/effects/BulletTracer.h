// The bullet-tracer effect of a weapon: each shot asks for one tracer line from an origin along a
// direction, with an air length and an underwater length; a tracer lives for a short time (scaled
// time). The front end draws the live ones; tests read them and the record of every request.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

struct Tracer {
    Vec3 from{0.0f};
    Vec3 to{0.0f};          // from + the unit direction × the air length
    Vec3 direction{0.0f};   // unit length
    float airLength = 0.0f;
    float underwaterLength = 0.0f;
    bool isPlayer = false;
    double age = 0.0;
    float lifetime = 0.0f;
};

class BulletTracer : public Component {
public:
    float lifetime = 0.05f;  // seconds a tracer stays

    // Draws one tracer. The direction need not be of unit length; a zero direction draws nothing
    // (and logs).
    void shoot(Vec3 origin, Vec3 direction, float airLength, float underwaterLength, bool isPlayer);

    const std::vector<Tracer>& live() const { return live_; }
    // Every request (the last kHistory), oldest first, and the count of all ever made.
    const std::deque<Tracer>& requests() const { return requests_; }
    size_t requestCount() const { return requestCount_; }

    static constexpr size_t kHistory = 256;

private:
    void onUpdate() override;
    void onDisable() override { live_.clear(); }

    std::vector<Tracer> live_;
    std::deque<Tracer> requests_;
    size_t requestCount_ = 0;
};

}  // namespace platform
