// Sliders.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathUtil.h"

namespace platform {

float Slider::valid(float v) const {
    // Bounds given the wrong way round still bound the value.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) {
        // Halves go to the even neighbour, as everywhere in the game; a rounded value that left the
        // bounds moves to the nearest whole number inside them (if there is one).
        float r = math::round(v);
        if (r < lo) r = std::ceil(lo);
        if (r > hi) r = std::floor(hi);
        if (r >= lo && r <= hi) v = r;
    }
    return v;
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setValue(float v) {
    if (std::isnan(v)) return;
    float next = valid(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(next);
}

void Slider::setValueWithoutNotify(float v) {
    if (!std::isnan(v)) value_ = valid(v);
}

void Slider::setNormalizedValue(float t) {
    if (std::isnan(t)) return;
    setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::setMinValue(float v) {
    if (std::isnan(v) || v == min_) return;
    min_ = v;
    setValue(value_);
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v) || v == max_) return;
    max_ = v;
    setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
    if (on == whole_) return;
    whole_ = on;
    setValue(value_);
}

}  // namespace platform
