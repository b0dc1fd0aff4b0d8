// Switches its objects on `timeInSeconds` after it is enabled; the timed spawner of a single
// object, which copies its template each time it is enabled; and the set-piece loader that copies
// its template once at start.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace levelplay {

class AutoEnabler : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> objectList;
    float timeInSeconds = 0.0f;

private:
    void onEnable() override;
    void EnableObjects();
};

class ObjectSpawnerScript : public platform::Behaviour {
public:
    std::string obj;  // template

private:
    void onEnable() override;
};

class TestHandler : public platform::Behaviour {
public:
    std::string env;  // template

private:
    void onStart() override;
};

}  // namespace levelplay
