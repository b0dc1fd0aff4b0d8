// A slider: a value between a minimum and a maximum (whole numbers only, if asked), set by code or
// by pressing and dragging along it from left to right, with listeners for the new value.
#pragma once

#include "platform/ui/Selectable.h"

namespace platform {

class Slider : public Selectable {
public:
    Event<float> onValueChanged;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    // Where the value lies between the minimum (0) and the maximum (1).
    float normalizedValue() const;

    // The value is kept within the bounds and rounded when whole numbers are on; the listeners run
    // when it changed. A value that is not a number is ignored.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    void setNormalizedValue(float t);
    // Changing a bound or the rounding keeps the value valid, with listeners when it moved.
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

private:
    void pressedAt(Vec2 at) override { setNormalizedValue(at.x); }
    void draggedTo(Vec2 at) override { setNormalizedValue(at.x); }
    float valid(float v) const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

}  // namespace platform
