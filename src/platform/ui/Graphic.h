// What images and text labels share: a colour, and whether the widget catches pointers (a picture
// that catches them blocks the widgets under it). Its enabled flag shows or hides it.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Graphic : public Component {
public:
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA, 0 to 1
    bool raycastTarget = true;
};

}  // namespace platform
