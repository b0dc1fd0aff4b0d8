// An image widget: a picture, a tint colour and a fill amount (progress bars, cool-down rings).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    // How a filled image shows a fraction of itself.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Kept between 0 and 1; a value that is not a number leaves the fill as it was.
    void setFillAmount(float f) {
        if (!std::isnan(f)) fillAmount_ = std::clamp(f, 0.0f, 1.0f);
    }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform
