// A shooting-range board that notes in the log whatever strikes it.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class ShootingBillBoardScript : public platform::Behaviour {
private:
    void onCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace levelplay
