// The mesh-shattering effect: breaks one scene object into flying pieces. The object itself is
// switched off (its pieces take its place); the request is recorded where it stood, with its force,
// for the front end to draw the pieces and for tests to read.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace platform {

struct ShatterRequest {
    Ref<GameObject> object;
    std::string name;     // the object's name, kept after it is gone
    Vec3 position{0.0f};  // where it stood
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    float force = 0.0f;
    float time = 0.0f;    // game time of the request
};

class MeshShatter : public Service {
public:
    explicit MeshShatter(World& world) : Service(world) {}

    float defaultForce = 300.0f;
    float piecesLifetime = 3.0f;  // seconds the front end shows the pieces

    void shatter(GameObject& object);
    void shatter(GameObject& object, float force);

    // Every request (the last kHistory), oldest first, and the count of all ever made.
    const std::deque<ShatterRequest>& requests() const { return requests_; }
    size_t requestCount() const { return requestCount_; }

    static constexpr size_t kHistory = 256;

private:
    std::deque<ShatterRequest> requests_;
    size_t requestCount_ = 0;
};

}  // namespace platform
