// The fade-out image.
#include "levelplay/Fade.h"

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace levelplay {

// Once the hold is over, each frame adds its time to t and lowers the image's alpha: with
// fadeLength 1, t at 0.25 leaves 0.75.
void Fade::onEnable() { t = 0.0f; }

void Fade::onUpdate() {
    platform::Image* image = fadeImage.get();
    if (!image) return;
    if (t >= fadeLength) {
        image->transform().root()->gameObject().setActive(false);
        return;
    }
    if (time().timeSinceLevelLoad() <= kHoldAfterLoad) return;
    t += time().deltaTime();
    image->color.w = platform::math::clamp01(1.0f - t / fadeLength);
}

}  // namespace levelplay
